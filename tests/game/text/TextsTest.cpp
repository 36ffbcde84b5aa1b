/*
 * Checks the shared text store that Texts keeps for Tools and for labels. Every test starts from
 * the small files written in SetUp. A new language preference has no effect on a store that
 * already exists: it counts only once the store is reloaded, or dropped and made again by the next
 * lookup.
 */
#include "game/text/Texts.h"

#include <gtest/gtest.h>

#include "../support/GameFixture.h"
#include "engine/Label.h"
#include "game/Constants.h"
#include "game/state/Tools.h"
#include "game/text/TextFile.h"

namespace game {
namespace {

class TextsTest : public test::GameFixture {
 protected:
  void SetUp() override {
    Write("texts/en/localizedText_en.json", R"({"items": [{"key": "greeting", "value": "Good evening"},
      {"key": "count", "value": "{0} left"}]})");
    // The Russian table has no "count" on purpose, so that key has to come from the English one.
    // The byte order mark is a literal of its own because escapes are not read inside a raw
    // string.
    Write("texts/ru/localizedText_ru.json",
          "\xEF\xBB\xBF"
          R"({"items": [{"key": "greeting", "value": "Добрый вечер"}]})");
    Write("texts/en/construction_dialogs_en.json", R"({"shout": [{"@key": "hello", "line": {"@value": "Hi."}}]})");
  }
};

TEST_F(TextsTest, TheStoredLanguageWinsAndALanguageWithoutFilesReadsEnglish) {
  struct Case {
    const char* stored;
    const char* greeting;
  };
  for (const Case& c : {Case{"ru", "Добрый вечер"}, Case{"de", "Good evening"}, Case{"../ru", "Good evening"}}) {
    SCOPED_TRACE(c.stored);
    Tools::SetPrefGlobalString(PREFS_LANGUAGE, c.stored);
    Texts::ReloadLocalizedText();
    EXPECT_EQ(Tools::GetString("greeting"), c.greeting);
    EXPECT_EQ(Tools::GetString("count", std::vector<std::string>{"3"}), "3 left");  // English behind the table
    // A key that no table holds comes back as itself.
    EXPECT_EQ(Tools::GetString("use_in"), "use_in");
  }
}

TEST_F(TextsTest, TheDeviceLanguageIsTheDefaultAndTheStoreKeepsItsLanguageUntilReloaded) {
  InstallTexts({world().Content(), "Russian", ""});
  EXPECT_EQ(Tools::GetNaturalString("greeting"), "Добрый вечер");
  Tools::SetPrefGlobalString(PREFS_LANGUAGE, "en");
  // The preference already says English, but the store was made in Russian and has not been
  // reloaded.
  EXPECT_EQ(Tools::GetString("greeting"), "Добрый вечер");
  Texts::Reload("Construction");
  EXPECT_EQ(Tools::GetString("greeting"), "Good evening");
  EXPECT_TRUE(Texts::Instance()->HasScript());
  // Reload reads the mission's script along with the table, whereas this call reads the table
  // only, so the script is gone afterwards.
  Texts::ReloadLocalizedText();
  EXPECT_FALSE(Texts::Instance()->HasScript());
  Texts::Drop();
  EXPECT_FALSE(Texts::Instance());
  // The lookup makes a new store after Drop, this time in the stored language and without a
  // script.
  EXPECT_EQ(Tools::GetString("greeting"), "Good evening");
  EXPECT_FALSE(Texts::Instance()->HasScript());
}

TEST_F(TextsTest, LabelsLookTheirKeysUpInTheStore) {
  auto& label = world().SceneRoot().AddChild("Sign").Add<engine::Label>();
  label.SetKey("greeting");
  EXPECT_EQ(label.Text(), "Good evening");
}

// A change of language reaches the labels already on screen at once, and Korean, Chinese and Japanese draw no bold.
TEST_F(TextsTest, AChangeOfLanguageRelabelsWhatIsOnScreen) {
  auto& label = world().SceneRoot().AddChild("Sign").Add<engine::Label>();
  label.style.bold = true;
  label.SetKey("greeting");
  struct Case {
    const char* language;
    const char* shown;
    bool bold;
  };
  // Japanese has no table here, so the greeting is English and yet not bold: the weight follows
  // the chosen language, not the one the text came from. Going back to English restores it, since
  // the label's own style was never changed.
  for (const Case& c :
       {Case{"ru", "Добрый вечер", true}, Case{"jp", "Good evening", false}, Case{"en", "Good evening", true}}) {
    SCOPED_TRACE(c.language);
    Tools::SetPrefGlobalString(PREFS_LANGUAGE, c.language);
    Texts::ReloadLocalizedText();
    EXPECT_EQ(label.Text(), c.shown);
    EXPECT_EQ(label.ShownStyle().bold, c.bold);
  }
}

TEST_F(TextsTest, AMalformedTableIsReportedOnceAndItsKeysShowAsThemselves) {
  // The second entry repeats "greeting" and has no value. The first still counts, so the key reads
  // "Hi", while "count" is simply not in this table.
  Write("texts/en/localizedText_en.json", R"({"items": [{"key": "greeting", "value": "Hi"}, {"key": "greeting"}]})");
  // Asking for the store directly passes the error on, but the lookups below must go on working
  // without one.
  EXPECT_THROW(Texts::GetInstance(), TextFileError);
  EXPECT_EQ(Tools::GetString("greeting"), "Hi");
  EXPECT_EQ(Tools::GetString("count"), "count");
  Texts::Drop();
  EXPECT_EQ(Tools::GetString("count"), "count");
  EXPECT_TRUE(Logged("repeated"));
}

}  // namespace
}  // namespace game
