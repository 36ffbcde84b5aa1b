/*
 * Loads dialogs, shouts and option menus from JSON through LocalizationManager and checks what the
 * lookups give back. Tests on good data read the fixture content, where a store takes its text
 * table first and then one mission's script in the same language. Tests on broken or minimal data
 * write their own files into a ScratchFolder. A lookup that finds nothing answers with an empty
 * optional or a null pointer, while a script that cannot be loaded throws TextFileError and leaves
 * the store without a script.
 */
#include <gtest/gtest.h>

#include "TextTestFiles.h"
#include "game/text/LocalizationManager.h"
#include "game/text/TextFile.h"

namespace game {
namespace {

using test::kFixture;
using test::ScratchFolder;

// Runs both loads with one language and hands the store back by value, so each caller may change
// its own. A TextFileError from either load passes straight to the caller, which is why the tests
// that expect one build the store themselves.
LocalizationManager MissionStore(std::string_view language, std::string_view mission = "Construction") {
  LocalizationManager store(kFixture);
  store.LoadLocalizedText(language);
  store.LoadLocalizedJsonDialogs(language, mission);
  return store;
}

TEST(Script, LookupsTakeTheLastDialogAndShoutAndTheFirstMenu) {
  LocalizationManager store = MissionStore("en");
  // The pointer is asserted first because the next line dereferences it, and a missing key gives
  // null.
  ASSERT_NE(store.GetShout("twice"), nullptr);
  EXPECT_EQ(store.GetShout("twice")->lines.at(0)->value, "second");

  const std::optional<Dialog> dialog = store.GetDialog("dialog.twice");
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->lines.size(), 3u);
  EXPECT_EQ(dialog->byeKey, "dialog.bye");
  EXPECT_EQ(dialog->lines[0]->key, "hello");
  EXPECT_EQ(dialog->lines[1]->time, "5");  // a number reads as its digits
  EXPECT_FALSE(dialog->lines[1]->forceTime);
  // This line leads on to a menu: the value is the key that GetOptionDialog is asked for below.
  EXPECT_EQ(dialog->lines[2]->optionDialogKey, "menu.guard");
  EXPECT_FALSE(dialog->lines[2]->actor);

  const std::optional<OptionDialog> menu = store.GetOptionDialog("menu.guard");
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->byeKey, "dialog.bye");
  ASSERT_EQ(menu->optionLines.size(), 2u);
  // The loop setting is compared as text here, unlike forceTime, which is tested as a truth value.
  EXPECT_EQ(menu->optionLines[0]->loop, "false");
  EXPECT_EQ(menu->optionLines[1]->loop, "true");

  // Dialogs and menus are returned as optionals and shouts as pointers, so the same miss shows in
  // two forms.
  EXPECT_FALSE(store.GetDialog("no.such.dialog"));
  EXPECT_FALSE(store.GetOptionDialog("no.such.menu"));
  EXPECT_EQ(store.GetShout("no.such.shout"), nullptr);
}

TEST(Script, ReadsSingleLinesBooleansAndCloseAsWritten) {
  LocalizationManager store = MissionStore("en");
  const std::optional<Dialog> single = store.GetDialog("dialog.single");
  ASSERT_TRUE(single);
  ASSERT_EQ(single->lines.size(), 1u);
  EXPECT_EQ(single->color, "33CCFF");
  EXPECT_EQ(single->lines[0]->close, "True");  // the JSON literal, not the text "true"
  // The stored spelling "True" does not count as closeable, so a JSON true in the file leaves
  // IsCloseable false.
  EXPECT_FALSE(single->lines[0]->IsCloseable());

  const Shout* shout = store.GetShout("does.not.work");
  ASSERT_NE(shout, nullptr);
  ASSERT_EQ(shout->lines.size(), 2u);
  EXPECT_FALSE(shout->lines[0]->forceTime);
  // Spaces and capitals around the word do not matter when forceTime is read from text.
  EXPECT_TRUE(shout->lines[1]->forceTime);  // " TRUE " as text
  EXPECT_EQ(shout->lines[1]->time, "3");
}

// A returned Dialog has a line list of its own, but the entries point at records that the script
// keeps. Removing an entry therefore stays local, while changing a field of a record shows in
// later lookups.
TEST(Script, CopiesShareTheirLineRecordsWithTheScript) {
  LocalizationManager store = MissionStore("en");
  std::optional<Dialog> first = store.GetDialog("dialog.twice");
  first->lines.erase(first->lines.begin());
  // After the erase, index 0 of this copy is the record that stands at index 1 in the script. The
  // second lookup must therefore have three lines again and show "eleven" at index 1.
  first->lines[0]->parameters = {"eleven"};
  const std::optional<Dialog> second = store.GetDialog("dialog.twice");
  ASSERT_EQ(second->lines.size(), 3u);
  EXPECT_EQ(second->lines[1]->parameters, std::vector<std::string>{"eleven"});

  std::optional<OptionDialog> menu = store.GetOptionDialog("menu.guard");
  menu->optionLines.pop_back();
  EXPECT_EQ(store.GetOptionDialog("menu.guard")->optionLines.size(), 2u);
  // Two calls give the same address, so a change made through a shout would reach the script
  // itself.
  EXPECT_EQ(store.GetShout("twice"), store.GetShout("twice"));  // the script's own record
}

// The fallback works at two levels: a key that the Russian script lacks is taken from the English
// one, and a language with no usable script gets the English script whole.
TEST(Script, AnotherLanguageFallsBackToEnglishPerEntryAndPerFile) {
  LocalizationManager russian = MissionStore("ru");
  EXPECT_EQ(russian.GetShout("does.not.work")->lines.at(0)->value, "Ничего не выходит.");
  EXPECT_EQ(russian.GetShout("only.english")->lines.at(0)->value, "Only in English");
  EXPECT_TRUE(russian.GetDialog("dialog.twice"));
  const std::optional<OptionDialog> single = russian.GetOptionDialog("menu.single");  // one object, not an array
  ASSERT_TRUE(single);
  EXPECT_EQ(single->optionLines.at(0)->value, "Спросить");
  EXPECT_EQ(russian.GetOptionDialog("menu.guard")->byeKey, "dialog.bye");

  // The last two are no languages of the game, and "../en" even has the form of a path. Both must
  // end at the English lines like the others, without an error.
  for (const char* language : {"jp", "kr", "xx", "../en"}) {
    SCOPED_TRACE(language);
    LocalizationManager store = MissionStore(language);
    EXPECT_TRUE(store.HasScript());
    EXPECT_EQ(store.GetShout("does.not.work")->lines.at(0)->value, "That does nothing.");
  }
}

TEST(Script, MissionNamesAreMatchedWithoutCaseAndNothingElseReachesAPath) {
  EXPECT_TRUE(MissionStore("en", "construction").HasScript());
  EXPECT_TRUE(MissionStore("en", "CONSTRUCTION").HasScript());
  // Unlike an unknown language, an unknown mission has no fallback: each of these names must
  // throw.
  for (const char* mission : {"Atlantis", "../en/construction", "", "Lab"}) {
    SCOPED_TRACE(mission);
    // Built by hand, not by MissionStore, because the store has to outlive the exception to be
    // examined.
    LocalizationManager store(kFixture);
    store.LoadLocalizedText("en");
    EXPECT_THROW(store.LoadLocalizedJsonDialogs("en", mission), TextFileError);
    EXPECT_FALSE(store.HasScript());
    EXPECT_EQ(store.GetShout("does.not.work"), nullptr);
    // The failed script load leaves the text table that was loaded before it in use.
    EXPECT_EQ(store.GetLocalizedValue("greeting"), "Good evening");
  }
}

// Asking for script entries before any script is loaded is allowed and gives the same answers as
// an unknown key.
TEST(Script, TextOnlyStoreAnswersNothing) {
  LocalizationManager store(kFixture);
  store.LoadLocalizedText("en");
  EXPECT_FALSE(store.GetDialog("dialog.twice"));
  EXPECT_FALSE(store.GetOptionDialog("menu.guard"));
  EXPECT_EQ(store.GetShout("twice"), nullptr);
}

// The Arabic values replace those of matching keys, and a key without an Arabic value keeps its
// English line, as "does.not.work" shows.
TEST(Script, ArabicOverridesItsKeysInTheSharedLines) {
  LocalizationManager store = MissionStore("ar");
  EXPECT_EQ(store.GetShout("view.item.cargo")->lines.at(0)->value, "إنها الحمولة رقم #{0}");
  const std::optional<Dialog> mike = store.GetDialog("dialog.office.leprechaun.mike");
  ASSERT_EQ(mike->lines.size(), 3u);
  EXPECT_EQ(mike->lines[0]->value, "اليوم عيد ميلاد مايك ! سيصبح عمره {0}");
  EXPECT_EQ(mike->lines[2]->value, "لأنني أعمل ، أليس هذا واضحاً ؟");
  EXPECT_EQ(store.GetShout("does.not.work")->lines.at(0)->value, "That does nothing.");

  // A store loaded afterwards in English still has its own wording, so the Arabic values stay
  // within the store that loaded them.
  LocalizationManager english = MissionStore("en");
  EXPECT_EQ(english.GetShout("view.item.cargo")->lines.at(0)->value, "Cargo number {0}.");
}

// Each case breaks one rule of the script format. Entries and lines are counted from 1 in the
// messages, and the key is added when the entry has one: in the list with a good shout "a"
// followed by 3, the fault is reported as "shout 2".
TEST(Script, MalformedScriptNamesFileAndEntryAndLeavesNoScript) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The cases also mark what is optional. "shout" must be present and an array, while "dialog" and
  // "optionDialog" may be absent. A "line" may be a single object, and so may "optionDialog",
  // which then counts as entry 1, but "optionLine" must be an array.
  const Case cases[]{
      {"not json", "ru/construction_dialogs_ru.json: not JSON"},
      {"[]", "the text is not a JSON object"},
      {R"({"dialog": []})", "\"shout\" is absent or not an array"},
      {R"({"shout": {}})", "\"shout\" is absent or not an array"},
      {R"({"shout": [{"@key": "a", "line": {}}, 3]})", "shout 2: is not an object"},
      {R"({"shout": [{"@key": "a"}]})", "shout 1 (\"a\"): has no \"line\""},
      {R"({"shout": [{"@key": "a", "line": [{}, "text"]}]})", "shout 1 (\"a\") line 2: a line is not an object"},
      {R"({"shout": [{"@key": "a", "line": "text"}]})", "shout 1 (\"a\"): a line is not an object"},
      {R"({"shout": [], "dialog": [{"@key": "d", "line": [{"@forceTime": "yes"}]}]})",
       "dialog 1 (\"d\") line 1: \"@forceTime\" is not true or false"},
      {R"({"shout": [], "dialog": [{"@key": "d", "line": {"@forceTime": 1}}]})", "\"@forceTime\" is not true or false"},
      {R"({"shout": [], "dialog": ["d"]})", "dialog 1: is not an object"},
      {R"({"shout": [], "dialog": {}})", "\"dialog\" is not an array"},
      {R"({"shout": [], "optionDialog": [{"@key": "m"}]})", "optionDialog 1 (\"m\"): has no \"optionLine\""},
      {R"({"shout": [], "optionDialog": {"@key": "m", "optionLine": {"@value": "x"}}})",
       "optionDialog 1 (\"m\"): \"optionLine\" is not an array"},
      {R"({"shout": [], "optionDialog": [{"@key": "m", "optionLine": [7]}]})",
       "optionDialog 1 (\"m\") choice 1: is not an object"},
      {R"({"shout": [], "optionDialog": [3]})", "optionDialog 1: is not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScratchFolder folder;
    // An empty English table is enough for the Russian text load to succeed, so the script file is
    // the only thing that can fail in this folder.
    folder.Write("texts/en/localizedText_en.json", R"({"items": []})");
    folder.Write("texts/ru/construction_dialogs_ru.json", c.text);
    LocalizationManager store(folder.path());
    store.LoadLocalizedText("ru");
    try {
      store.LoadLocalizedJsonDialogs("ru", "Construction");
      // Non-fatal, so the check for a leftover script below still runs for this case.
      ADD_FAILURE() << "no error";
    } catch (const TextFileError& error) {
      // A search, not a comparison, because most cases give only the part of the message that
      // matters to them.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    EXPECT_FALSE(store.HasScript());
  }
}

TEST(Script, EmptyShoutListLoadsAnEmptyScript) {
  ScratchFolder folder;
  // The text starts with a UTF-8 byte order mark, which the reader must skip. The brace may follow
  // directly because it is no hex digit and so ends the last escape.
  folder.Write("texts/en/construction_dialogs_en.json", "\xEF\xBB\xBF{\"shout\": []}");
  LocalizationManager store(folder.path());
  // No text table is loaded first: the script alone makes the store ready, even with no entries in
  // it.
  store.LoadLocalizedJsonDialogs("en", "Construction");
  EXPECT_TRUE(store.HasScript());
  EXPECT_TRUE(store.GetIsReady());
}

}  // namespace
}  // namespace game
