// The stored names and values below were computed once with the openssl command line, not with our code:
//   K=test-store-key16; KH=$(printf %s "$K" | xxd -p)
//   name=$(printf %s "KEY$K" | openssl md5 -r | cut -d' ' -f1)
//   cipher=$(printf %s 'PAYLOAD' | openssl enc -aes-128-ecb -K "$KH" -base64 -A)
//   tag=$(printf %s "$name$cipher$K" | openssl md5 -r | cut -d' ' -f1); echo "$name $cipher.$tag"
#include <gtest/gtest.h>

#include "TestStore.h"
#include "vosk/Prefs.h"
#include "vosk/PrefsNew.h"
#include "vosk/Settings.h"

namespace vosk {

struct Account {
  std::string name;
  int level = 0;
  std::vector<int> missions;
};
template <>
struct Record<Account> {
  static constexpr auto members = std::make_tuple(Member("name", &Account::name), Member("level", &Account::level),
                                                  Member("missions", &Account::missions));
};

namespace {

constexpr const char* kKey = "test-store-key16";

// "volumeMusic" with the payload 0.5.
constexpr const char* kVolumeName = "fdb19875861b8e4df9059af411b4c87b";
constexpr const char* kVolumeValue = "zTkxK4Erj6qkGcpWIvkgxQ==.8c40eff77465b48f99cc02363c625809";

class PrefsTest : public testing::Test {
 protected:
  test::MemoryPreferences store;
  Prefs prefs{store, PrefsEntry(kKey)};
  PrefsNew records{store, PrefsEntry(kKey)};
};

TEST_F(PrefsTest, EntriesAreByteForByteTheReference) {
  prefs.Set("volumeMusic", 0.5f);
  EXPECT_EQ(store.entries, (std::map<std::string, std::string>{{kVolumeName, kVolumeValue}}));
  EXPECT_EQ(prefs.Get("volumeMusic").AsFloat(1), 0.5f);

  prefs.Set("Hotel", {"a", "b"}, true);  // payload {"a":{"b":true}}
  EXPECT_EQ(store.entries.at("2c79cb125bb55f30e55817f059a6fdb7"),
            "I6UNgBlT7dJuLli5/mTxGZr3KnECwsBeSnR+cAuftHg=.224d91e598d013a37abb3a21c182b877");
  EXPECT_EQ(store.saves, 0);  // writes do not save
}

TEST_F(PrefsTest, TheDefaultStoreKeyReadsOldSaves) {
  // Written under "fixer.loose.ends": changing the default would lose every player's saved game.
  store.entries["b7329d9a2ac9e324b851f071507c6129"] = "4so1X+0KlqF9OHkBi9YFmg==.e326897b670b72abfb9654a934a9fdad";
  const Prefs defaults(store, PrefsEntry(std::string(Settings::kDefaultStoreKey)));
  EXPECT_EQ(defaults.Get("volumeMusic").AsFloat(1), 0.5f);
}

TEST_F(PrefsTest, ForgedCutOrForeignEntriesReadAsTheDefault) {
  const std::string good = kVolumeValue;
  const struct {
    const char* what;
    std::string name;
    std::string value;
    const char* warning;  // of the record store; the document store stays silent on these
  } cases[] = {
      {"tag changed", kVolumeName, good.substr(0, good.size() - 1) + "0", "[Pref.GetString/valid] / Hash AE"},
      {"cipher changed", kVolumeName, "y" + good.substr(1), "[Pref.GetString/valid] / Hash AE"},
      {"cut", kVolumeName, good.substr(0, 20), "[Pref.GetString/valid] / Hash AE"},
      {"no dot", kVolumeName, "zTkxK4Erj6qkGcpWIvkgxQ==", "[Pref.GetString/valid] / Hash AE"},
      {"copied from another entry", kVolumeName,
       "I6UNgBlT7dJuLli5/mTxGZr3KnECwsBeSnR+cAuftHg=.224d91e598d013a37abb3a21c182b877",
       "[Pref.GetString/valid] / Hash AE"},
      // Correct tags over a cipher text that is not a whole block, one under another key, and one that is no JSON.
      {"not whole blocks", "304fcda75ca3678efbe978d55635e59f", "QUJD.714ce1506287ac1888f041c756637d15",
       "[Pref.GetString/catch] / AES.Decrypt"},
      {"wrong key", "e704826c7a42aed74bae38ee34a4e7fd", "ePUrQ6TWcks/E/1cQu0dEw==.2833e774367a93c435d185ca062d4177",
       "[Pref.GetString/catch] / AES.Decrypt"},
      {"no JSON", "a58af0c092d228f77f3c5721bf825df3", "oMlmwnJkdFVuwOtLahUKYg==.c3907863ec2955bd2305fa5411d536e0",
       "[Pref.Get/json] / no JSON"},
  };
  const std::map<std::string, std::string> keys = {{kVolumeName, "volumeMusic"},
                                                   {"304fcda75ca3678efbe978d55635e59f", "cut"},
                                                   {"e704826c7a42aed74bae38ee34a4e7fd", "wrongkey"},
                                                   {"a58af0c092d228f77f3c5721bf825df3", "broken"}};
  for (const auto& c : cases) {
    store.entries = {{c.name, c.value}};
    const std::string& key = keys.at(c.name);
    const bool noJson = std::string(c.what) == "no JSON";
    {
      test::LogCapture capture;
      EXPECT_EQ(prefs.Get(key).AsFloat(1), 1) << c.what;
      EXPECT_TRUE(prefs.HasKey(key)) << c.what;
      EXPECT_EQ(capture.Lines().size(), noJson ? 1u : 0u) << c.what;
    }
    test::LogCapture capture;
    EXPECT_FALSE(records.Get(key)) << c.what;
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{std::string("warning [PREFS] ") + c.warning}) << c.what;
  }
}

TEST_F(PrefsTest, DocumentsAreEditedByPath) {
  prefs.Set("Hotel", {"a", "b"}, true);
  prefs.Set("Hotel", {"a", "c"}, 1);
  prefs.UnSet("Hotel", {"a", "b"});
  EXPECT_EQ(prefs.Get("Hotel").AsJson(""), R"({"a":{"c":1}})");
  prefs.UnSet("Lab", {"a"});
  EXPECT_FALSE(prefs.HasKey("Lab"));  // nothing written for a key without an entry
  prefs.UnSet("Hotel");
  EXPECT_FALSE(prefs.HasKey("Hotel"));
  EXPECT_TRUE(store.entries.empty());

  EXPECT_EQ(prefs.Get("hid:1", {"hid"}).AsString("dflt"), "dflt");
  EXPECT_EQ(prefs.GetAny<std::string>("hid:1", "hid", ""), "");
  prefs.Set("hid:1", {"hid"}, "p7");
  EXPECT_EQ(prefs.GetAny<std::string>("hid:1", "hid", ""), "p7");

  // A well-formed entry {"a":5} read as if "a" held an object: the default and one line, no failure.
  store.entries["f6b0ccb77bee3e18a6c8d59a35e78fc2"] = "HWJCuVUAIpY180g+2mB3Pw==.01227f42a2aca8692b90a7d54c302c9d";
  test::LogCapture capture;
  EXPECT_EQ(prefs.Get("shape", {"a", "b"}).AsInt(-1), -1);
  EXPECT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(prefs.Get("shape", {"a"}).AsInt(-1), 5);
}

TEST_F(PrefsTest, TheWriteCacheKeepsEntriesInOneDocumentUntilSave) {
  prefs.Set("volumeMusic", 0.5f);
  prefs.InitCache("bundle");
  prefs.Set("Hotel", {"a"}, 1);
  EXPECT_EQ(prefs.Get("Hotel").AsJson(""), R"({"a":1})");
  EXPECT_FALSE(prefs.HasKey("volumeMusic"));  // the file's own entries are out of sight meanwhile
  EXPECT_EQ(store.entries.size(), 1u);
  prefs.Save();
  EXPECT_EQ(store.saves, 1);
  EXPECT_TRUE(prefs.Cached());
  EXPECT_EQ(store.entries.size(), 2u);

  // In the file, "bundle" is one entry whose members are the hashed names; another store turns the cache on to
  // read them.
  Prefs plain{store, PrefsEntry(kKey)};
  EXPECT_EQ(plain.Get("bundle").AsKeys(), std::vector<std::string>{prefs.Hash("Hotel")});
  EXPECT_FALSE(plain.HasKey("Hotel"));
  plain.InitCache("bundle");
  EXPECT_EQ(plain.Get("Hotel").AsJson(""), R"({"a":1})");
  plain.UnSet("Hotel");
  EXPECT_FALSE(plain.HasKey("Hotel"));
  EXPECT_TRUE(prefs.HasKey("Hotel"));  // each cache is its own until saved
}

TEST_F(PrefsTest, RecordsKeepAnIndexWrittenFirst) {
  records.Set("R", std::make_shared<Account>(Account{"fixer", 3, {1, 2}}));
  const std::string index = records.Hash("_keys");
  const std::string record = records.Hash("R");
  EXPECT_EQ(store.order, (std::vector<std::string>{index, record}));
  EXPECT_EQ(records.GetString("_keys"), "[\"" + record + "\"]");
  EXPECT_EQ(records.GetString("R"), R"({"name":"fixer","level":3,"missions":[1,2]})");

  records.UnSet("R");
  EXPECT_EQ(records.GetString("_keys"), "[]");
  EXPECT_FALSE(store.Has(record));
}

TEST_F(PrefsTest, RecordsAreCachedAsTheVeryObject) {
  const auto account = std::make_shared<Account>(Account{"fixer", 3, {}});
  records.Set("Account", account);
  EXPECT_EQ(records.Get<Account>("Account", true), account);
  EXPECT_THROW(records.Get<int>("Account", true), std::bad_any_cast);

  PrefsNew restarted(store, PrefsEntry(kKey));
  const auto tree = restarted.Get("Account");
  ASSERT_TRUE(tree);
  EXPECT_EQ(DumpJson(*tree), R"({"name":"fixer","level":3,"missions":[]})");
  EXPECT_EQ(restarted.Get<Account>("Account", false)->name, "fixer");
  EXPECT_EQ(restarted.Get<int>("Account", "level", 0), 3);
}

TEST_F(PrefsTest, BothStoresShareEntriesAndTheLaterWriteWins) {
  prefs.Set("shared", 1);
  records.Set("shared", std::make_shared<Json>(2));
  EXPECT_EQ(prefs.Get("shared").AsInt(0), 2);
  prefs.Set("shared", 3);
  EXPECT_EQ(PrefsNew(store, PrefsEntry(kKey)).Get<int>("shared", false).operator*(), 3);
}

TEST_F(PrefsTest, ExportAndImportMoveTheIndexedEntries) {
  records.Set("A", std::make_shared<Json>(Json{{"x", 1}}));
  const std::string exported = records.Export();
  test::MemoryPreferences other;
  PrefsNew elsewhere(other, PrefsEntry(kKey));
  elsewhere.Import(exported);
  EXPECT_EQ(DumpJson(*elsewhere.Get("A")), R"({"x":1})");
  EXPECT_EQ(elsewhere.Keys(), (std::set<std::string>{records.Hash("A")}));
}

}  // namespace
}  // namespace vosk
