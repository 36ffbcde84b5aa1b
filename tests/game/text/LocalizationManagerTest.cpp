/*
 * Loads text tables from fixture and scratch folders and checks what a lookup then returns. The
 * chosen language answers first, English fills its gaps, and a key found in neither comes back as
 * itself. Placeholders are filled at lookup, and a bad pattern throws TextFormatError. A failed
 * load throws TextFileError and leaves the store not ready, yet the entries read before the fault
 * can still be looked up.
 */
#include "game/text/LocalizationManager.h"

#include <gtest/gtest.h>

#include "TextTestFiles.h"
#include "game/text/TextFile.h"
#include "game/text/TextFormat.h"

namespace game {
namespace {

using test::kFixture;
using test::ScratchFolder;

// Builds a new store for each call, so nothing loaded for one case can answer for the next.
LocalizationManager TableOf(std::string_view language) {
  LocalizationManager store(kFixture);
  store.LoadLocalizedText(language);
  return store;
}

TEST(LocalizationManagerTable, ChosenLanguageWithEnglishBehindAndKeysForGaps) {
  struct Case {
    std::string language;
    // The language whose file was really loaded. "kr" has no file and reports "en", while "jp"
    // stays "jp" even though one of its entries comes from English.
    std::string tableLanguage;
    std::string greeting;
    std::string useIn;
  };
  const Case cases[]{
      {"en", "en", "Good evening", "Use {0} on…"},
      {"ru", "ru", "Добрый вечер", "Использовать {0} на…"},  // no byte-order mark
      {"jp", "jp", "こんばんは", "Use {0} on…"},             // entry missing: English
      {"kr", "en", "Good evening", "Use {0} on…"},           // no file: English
      {"xx", "en", "Good evening", "Use {0} on…"},           // not a language
      {"../ru", "en", "Good evening", "Use {0} on…"},        // never a path
      {"ar", "en", "Good evening", "Use {0} on…"},
      {"RU", "en", "Good evening", "Use {0} on…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const LocalizationManager store = TableOf(c.language);
    EXPECT_TRUE(store.GetIsReady());
    EXPECT_EQ(store.TableLanguage(), c.tableLanguage);
    EXPECT_EQ(store.GetLocalizedValue("greeting"), c.greeting);
    EXPECT_EQ(store.GetLocalizedValue("use_in"), c.useIn);
    EXPECT_EQ(store.GetLocalizedValue("only_english"), "English only");
    EXPECT_EQ(store.GetLocalizedValue("no_such_key"), "no_such_key");
  }
}

TEST(LocalizationManagerTable, FormatsPlaceholdersAndBraces) {
  const LocalizationManager store = TableOf("ru");
  const std::vector<std::string> one{"3"};
  const std::vector<std::string> two{"7", "9"};
  EXPECT_EQ(store.GetLocalizedValue("use_in", one), "Использовать 3 на…");
  EXPECT_EQ(store.GetLocalizedValue("braces", two), "{7} of 9");
  // The entry uses two arguments, so giving one throws instead of leaving a gap in the text. An
  // unknown key is returned without an error, whatever arguments come with it.
  EXPECT_THROW(store.GetLocalizedValue("braces", one), TextFormatError);
  EXPECT_EQ(store.GetLocalizedValue("no_such_key", one), "no_such_key");
}

TEST(TextFormat, RejectsStrayBracesAndMissingArguments) {
  const std::vector<std::string> args{"a"};
  // An argument may be used more than once, and doubled braces print as single ones, so the x
  // inside them is not read as an index.
  EXPECT_EQ(FormatText("{0}{0} {{x}}", args), "aa {x}");
  // With one argument only index 0 exists, so "{1}" fails although it is well formed.
  for (const char* bad : {"{1}", "{", "}", "{x}", "{0", "a } b", "{}"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(FormatText(bad, args), TextFormatError);
  }
}

TEST(LocalizationManagerTable, MalformedFileNamesFileAndEntryAndKeepsWhatCameBefore) {
  struct Case {
    const char* text;
    const char* message;
    // True if item 1 was read before the fault. Looking up "a" then gives "A", otherwise the key
    // "a".
    bool firstKept;
  };
  // Items are counted from 1, and the message adds the key once it is known. In the repeated-key
  // case the first value "A" stays and "again" is dropped.
  const Case cases[]{
      {"{\"items\": [", "ru/localizedText_ru.json: not JSON", false},
      {"[]", "ru/localizedText_ru.json: \"items\" is absent or not an array", false},
      {"{\"items\": {}}", "\"items\" is absent or not an array", false},
      {R"({"items": [{"key": "a", "value": "A"}, {"value": "B"}]})",
       "ru/localizedText_ru.json: item 2: has no text \"key\"", true},
      {R"({"items": [{"key": "a", "value": "A"}, {"key": 5}]})", "item 2: has no text \"key\"", true},
      {R"({"items": [{"key": "a", "value": "A"}, {"key": "b", "value": 3}]})",
       "item 2 (\"b\"): \"value\" is not a text", true},
      {R"({"items": [{"key": "a", "value": "A"}, {"key": "a", "value": "again"}, {"key": "c", "value": "C"}]})",
       "ru/localizedText_ru.json: item 2 (\"a\"): the key is repeated", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScratchFolder folder;
    // Each text starts with a UTF-8 byte-order mark, so the expected messages also prove that the
    // mark itself is not reported as bad JSON.
    folder.Write("texts/ru/localizedText_ru.json", std::string("\xEF\xBB\xBF") + c.text);
    LocalizationManager store(folder.path());
    try {
      store.LoadLocalizedText("ru");
      ADD_FAILURE() << "no error";
    } catch (const TextFileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    EXPECT_FALSE(store.GetIsReady());
    EXPECT_EQ(store.GetLocalizedValue("a"), c.firstKept ? "A" : "a");
    // Loading stops at the fault: in the last case "c" follows the repeated key, so its text "C"
    // is never stored.
    EXPECT_EQ(store.GetLocalizedValue("c"), "c");
  }
}

TEST(LocalizationManagerTable, NoEnglishFileIsAnError) {
  ScratchFolder folder;
  LocalizationManager store(folder.path());
  // "kr" falls back to English, which the empty folder lacks as well, so there is nothing left to
  // load.
  EXPECT_THROW(store.LoadLocalizedText("kr"), TextFileError);
  EXPECT_EQ(store.GetLocalizedValue("greeting"), "greeting");
}

}  // namespace
}  // namespace game
