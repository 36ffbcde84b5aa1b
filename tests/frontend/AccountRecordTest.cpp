// The account record as the saved game keeps it: one entry through the record store, listed in its "_keys" index;
// a save written before the index existed still reads; a forged or undecryptable entry reads as absent and the
// store says why.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../vosk/TestStore.h"
#include "app/MissionList.h"
#include "engine/World.h"
#include "frontend/account/KestruneUser.h"
#include "game/Game.h"
#include "game/state/PrefsStore.h"
#include "vosk/Json.h"
#include "vosk/PrefsEntry.h"
#include "vosk/PrefsNew.h"

namespace frontend {
namespace {

// Used by both the store and the entry below; the hashed names and the encrypted values match only
// under the same key.
constexpr const char* kStoreKey = "the tests' key16";

// Builds a real game over preferences held in memory. The order of the members matters, since each
// one uses those above it.
struct AccountRecordTest : ::testing::Test {
  engine::World world{engine::WorldSetup{.content = LOOSE_ENDS_CONTENT}};
  // Points into the memory that the store owns. It must be declared before the store, whose
  // initialiser sets it; declared after it, its own null initialiser would wipe the pointer.
  vosk::test::MemoryPreferences* file = nullptr;
  std::shared_ptr<game::PrefsStore> store = [this] {
    auto memory = std::make_unique<vosk::test::MemoryPreferences>();
    file = memory.get();
    return std::make_shared<game::PrefsStore>(std::move(memory), kStoreKey);
  }();
  game::Game game{{world, store, app::Missions()}};
  vosk::PrefsEntry entry{kStoreKey};

  std::shared_ptr<KestruneUser> Loaded() {
    auto user = std::make_shared<KestruneUser>();
    // A marker: if the load finds no usable record, the email still reads "unchanged" afterwards.
    user->email = "unchanged";
    user->LoadFromPrefs();
    return user;
  }
};

TEST_F(AccountRecordTest, TheRecordIsIndexedAndReadBack) {
  KestruneUser::AddItemBrevaunt(4);
  // Reads the index through a second store over the same file, so the result does not depend on
  // anything the game's store keeps in memory.
  EXPECT_TRUE(vosk::PrefsNew(*file, vosk::PrefsEntry(kStoreKey)).Keys().contains(entry.Hash("KestruneUser")));
  EXPECT_TRUE(KestruneUser::HasItemBrevaunt(4));

  Loaded()->DelFromPrefs();
  EXPECT_FALSE(file->Has(entry.Hash("KestruneUser")));
  EXPECT_EQ(Loaded()->email, "unchanged");
}

TEST_F(AccountRecordTest, ASaveFromBeforeTheIndexStillReads) {
  // Written straight through the store and not through KestruneUser.
  store->Set("KestruneUser", {{"email", "fixer@night.example"}, {"brevaunt", {2}}});
  const auto user = Loaded();
  EXPECT_EQ(user->email, "fixer@night.example");
  EXPECT_EQ(user->brevaunt, std::vector<int>{2});
}

TEST_F(AccountRecordTest, AForgedOrUndecryptableEntryReadsAsAbsentWithTheStoresWarning) {
  const std::string name = entry.Hash("KestruneUser");
  const vosk::PrefsEntry::Stored genuine = entry.Write("KestruneUser", R"({"email":"fixer@night.example"})");
  // A complete, well-formed entry under the right name, but made with another key.
  const vosk::PrefsEntry::Stored other = vosk::PrefsEntry("another-key-16ch").Write("KestruneUser", "{}");
  struct Case {
    const char* what;
    std::string stored;
    const char* warning;
  };
  // One value is whole but made with the wrong key, the other is genuine but cut to half its
  // length, so the two fail for different reasons.
  const Case cases[] = {
      {"forged", other.value, "[PREFS]"},
      {"undecryptable", genuine.value.substr(0, genuine.value.size() / 2), "[PREFS]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    file->Set(name, c.stored);
    // Created anew for each case, so that a warning from the first case cannot satisfy the second.
    vosk::test::LogCapture log;
    EXPECT_EQ(Loaded()->email, "unchanged");
    const auto lines = log.Lines();
    // One and the same line must be a warning and carry the tag.
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& l) {
      return l.starts_with("warning") && l.find(c.warning) != std::string::npos;
    })) << (lines.empty() ? "no log line" : lines.front());
  }
}

}  // namespace
}  // namespace frontend
