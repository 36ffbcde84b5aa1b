// Runs the text baker on small sources and reads what it writes with the game's own store.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "TextTestFiles.h"
#include "game/text/Languages.h"
#include "game/text/LocalizationManager.h"

namespace game {
namespace {

using test::ScratchFolder;

// An exit code of 1 means that the baker refused its input; -1 means that it did not exit by
// itself, for example because a signal ended it.
struct BakeResult {
  int exitCode;
  std::string errors;
};

struct Source {
  std::string path;  // below the scratch folder's "src/"
  std::string text;
};

// Runs the baker through the shell and keeps what it wrote to stderr. The program is expected
// beside the content folder, and the quotes keep paths with blanks whole. The error file is
// written anew by each run, so a result holds the messages of its own run only.
BakeResult Run(const ScratchFolder& folder, std::string command) {
  const std::filesystem::path bake = std::filesystem::path(LOOSE_ENDS_CONTENT).parent_path() / "bake";
  command = "'" + bake.string() + "' " + command;
  const std::filesystem::path errors = folder.path() / "errors.txt";
  const int status = std::system((command + " 2> '" + errors.string() + "'").c_str());
  std::ostringstream text;
  text << std::ifstream(errors).rdbuf();
  // std::system gives a wait status and not the exit code itself, so it has to be unpacked first.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// Each path gets a blank in front and quotes around it, so the list can be put straight after the
// rest of a command; an empty list adds nothing.
std::string Paths(const ScratchFolder& folder, const std::vector<std::string>& paths) {
  std::string list;
  for (const std::string& path : paths) list += " '" + (folder.path() / "src" / path).string() + "'";
  return list;
}

// Bakes the sources written so far, below "src/".
BakeResult BakeWritten(const ScratchFolder& folder, bool allLanguages = false) {
  // Collects what lies on disk and not a list from the caller, so a test can change or add one
  // file and bake the whole folder again.
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path() / "src")) {
    if (entry.is_regular_file()) written.push_back(std::filesystem::relative(entry.path(), folder.path() / "src"));
  }
  // The folder walk has no fixed order. Sorted, en/a comes before en/b, so a repeated key is
  // reported at the later file each time, as the fault cases expect.
  std::ranges::sort(written);
  return Run(folder, std::string("texts ") + (allLanguages ? "--all-languages " : "") + "'" +
                         (folder.path() / "out").string() + "'" + Paths(folder, written));
}

// Writes the sources and bakes them without the demand for every language. Files from an earlier
// call in the same folder are baked again too.
BakeResult Bake(const ScratchFolder& folder, const std::vector<Source>& sources) {
  for (const Source& source : sources) folder.Write("src/" + source.path, source.text);
  return BakeWritten(folder);
}

// Stamping takes the sources alone, with no output folder, because it writes the fingerprints into
// those same files.
BakeResult Stamp(const ScratchFolder& folder, const std::vector<std::string>& paths) {
  return Run(folder, "stamp-texts" + Paths(folder, paths));
}

// A file that cannot be opened reads as empty text, so a wrong path shows up as a failed
// comparison and not as an error here.
std::string Read(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// The text of a source with its fingerprints taken out again.
std::string Unstamped(std::string text) {
  // There are two forms of stamp: " @" and six hex digits before the " =" of a table line, and " |
  // from=" at the end of a script block's heading. The lookahead keeps the " =", so "door @1a2b3c
  // = Tür" becomes "door = Tür".
  static const std::regex kPrint(R"( @[0-9a-f]{6}(?= =)| \| from=[0-9a-f]{6})");
  return std::regex_replace(text, kPrint, "");
}

// One bake with all the kinds of source and nearly every attribute, read back through
// LocalizationManager, so the writer and the reader are held to the same format.
TEST(BakeTexts, WritesWhatTheStoreReads) {
  ScratchFolder folder;
  const BakeResult result =
      Bake(folder,
           {{"en/interface.table", "# words\nuse_in = Use {0} on…\ngreeting = Good evening\\nfriend\nGuard = Guard\n"},
            {"ru/interface.table", "\xEF\xBB\xBFgreeting @d3f647 = Добрый вечер\n"},
            {"en/lab.script", "mission Lab\nshout does.not.work\n  Nothing.\n  Still nothing. | time=4\n"},
            {"en/lab-guard.script",
             "mission Lab\n"
             "dialog dialog.guard | color=#33CCFF | bye=dialog.guard.bye | method=GuardRoom:Turn\n"
             "  Guard: Evening: lost? | key=hello | color=FF0000\n"
             "  You: Just passing. | trigger=GuardRoom:Nod | animate=talk\n"
             "  > menu.guard\n"
             "dialog dialog.guard.bye\n"
             "  Guard: Mind the stairs.\n"
             "  ! GameController:OpenGate | close=false\n"
             "  You: Thanks. | close\n"
             "menu menu.guard | bye=dialog.guard.bye | parent=menu.guard\n"
             "  dialog.guard: Ask again.\n"
             "  dialog.guard.bye: Leave. | loop=true\n"}});
  // The checks below read the output folder, so there is no point in going on after a failed bake.
  ASSERT_EQ(result.exitCode, 0) << result.errors;

  LocalizationManager store(folder.path() / "out");
  store.LoadLocalizedText("ru");
  EXPECT_EQ(store.GetLocalizedValue("greeting"), "Добрый вечер");
  // The Russian table has no use_in, so the English text stands in for it.
  EXPECT_EQ(store.GetLocalizedValue("use_in"), "Use {0} on…");
  store.LoadLocalizedText("en");
  // The source holds a backslash and an n, which the store gives back as a real line break.
  EXPECT_EQ(store.GetLocalizedValue("greeting"), "Good evening\nfriend");
  store.LoadLocalizedJsonDialogs("ru", "Lab");  // Russian has no script: English

  const Shout* shout = store.GetShout("does.not.work");
  ASSERT_NE(shout, nullptr);
  ASSERT_EQ(shout->lines.size(), 2u);
  // Only the line with a time attribute forces its time; the value itself stays text, "4" and not
  // a number.
  EXPECT_FALSE(shout->lines[0]->forceTime);
  EXPECT_TRUE(shout->lines[1]->forceTime);
  EXPECT_EQ(shout->lines[1]->time, "4");

  const std::optional<Dialog> guard = store.GetDialog("dialog.guard");
  ASSERT_TRUE(guard);
  EXPECT_EQ(guard->color, "#33CCFF");
  EXPECT_EQ(guard->byeKey, "dialog.guard.bye");
  EXPECT_EQ(guard->method, "GuardRoom:Turn");
  ASSERT_EQ(guard->lines.size(), 3u);
  EXPECT_EQ(guard->lines[0]->actor, "Guard");
  // Only the first colon parts the actor from the text, so a spoken line may hold colons of its
  // own.
  EXPECT_EQ(guard->lines[0]->value, "Evening: lost?");
  EXPECT_EQ(guard->lines[0]->key, "hello");
  // Colours are passed on as written: this one has no #, while the dialog's own colour above keeps
  // its #.
  EXPECT_EQ(guard->lines[0]->color, "FF0000");
  EXPECT_EQ(guard->lines[1]->trigger, "GuardRoom:Nod");
  EXPECT_EQ(guard->lines[1]->animate, "talk");
  // A line that starts with > has no actor; it carries only the key of the menu that it leads to.
  EXPECT_FALSE(guard->lines[2]->actor);
  EXPECT_EQ(guard->lines[2]->optionDialogKey, "menu.guard");

  const std::optional<Dialog> bye = store.GetDialog("dialog.guard.bye");
  ASSERT_EQ(bye->lines.size(), 3u);
  // A line that starts with ! takes its place among the spoken ones as a line with a trigger, so
  // the order of speech and action is kept.
  EXPECT_EQ(bye->lines[1]->trigger, "GameController:OpenGate");
  EXPECT_EQ(bye->lines[1]->close, "false");
  // A bare "close" on the last line is what lets this dialog end; without a closing line or a menu
  // the baker refuses it.
  EXPECT_TRUE(bye->lines[2]->IsCloseable());

  const std::optional<OptionDialog> menu = store.GetOptionDialog("menu.guard");
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->byeKey, "dialog.guard.bye");
  EXPECT_EQ(menu->parent, "menu.guard");
  ASSERT_EQ(menu->optionLines.size(), 2u);
  EXPECT_EQ(menu->optionLines[0]->dialogKey, "dialog.guard");
  // A choice without the attribute is written out as "false", so the reader finds a value on every
  // choice.
  EXPECT_EQ(menu->optionLines[0]->loop, "false");
  EXPECT_EQ(menu->optionLines[1]->value, "Leave.");
  EXPECT_EQ(menu->optionLines[1]->loop, "true");
}

TEST(BakeTexts, FaultsFailWithFileAndLineAndWriteNothing) {
  const std::string lab = "mission Lab\n";
  struct Case {
    std::vector<Source> sources;
    std::string error;  // after the scratch folder's "src/"
  };
  const Case cases[]{
      {{{"en/a.table", "a = A\n"}, {"en/b.table", "\nb = B\na = again\n"}}, "en/b.table:3: \"a\" is already at"},
      {{{"en/a.table", "just words\n"}}, "en/a.table:1: a table line is \"key = text\""},
      {{{"en/a.table", "a key = A\n"}}, "en/a.table:1: a table line is \"key = text\""},
      {{{"en/a.table", "a =\n"}}, "en/a.table:1: \"a\" has no text"},
      {{{"en/a.table", "a = {0 items\n"}}, "en/a.table:1: a single \"{\""},
      {{{"en/a.table", "a = one } two\n"}}, "en/a.table:1: a single \"}\""},
      {{{"xx/a.table", "a = A\n"}}, "xx/a.table:1: lies in \"xx/\""},
      {{{"en/a.txt", "a = A\n"}}, "en/a.txt:1: a text source ends in"},
      {{{"en/a.script", "shout a\n  A\n"}}, "en/a.script:1: a script starts with \"mission NAME\""},
      {{{"en/a.script", "mission Atlantis\n"}}, "en/a.script:1: \"Atlantis\" is not one of the 13 missions"},
      {{{"en/a.script", lab + "  Stray line.\n"}}, "en/a.script:2: an indented line belongs under"},
      {{{"en/a.script", lab + "speech a\n"}}, "en/a.script:2: a block starts with"},
      {{{"en/a.script", lab + "shout two words\n  A\n"}}, "en/a.script:2: \"shout\" needs one key without blanks"},
      {{{"en/a.script", lab + "shout a\n"}}, "en/a.script:2: shout \"a\" has no line"},
      {{{"en/a.script", lab + "shout a\n  A | time=soon\n"}}, "en/a.script:3: attribute \"time\" has a wrong value"},
      {{{"en/a.script", lab + "shout a\n  A | loud\n"}}, "en/a.script:3: unknown attribute \"loud\""},
      {{{"en/a.script", lab + "shout a\n  A\n"}, {"en/b.script", lab + "\nshout a\n  B\n"}},
       "en/b.script:3: shout \"a\" is already at"},
      {{{"en/a.script", lab + "dialog d\n  Just words.\n"}}, "en/a.script:3: a dialog line is \"Actor: text\""},
      {{{"en/a.script", lab + "dialog d\n  You: Hello.\n"}}, "en/a.script:3: dialog \"d\" cannot end"},
      {{{"en/a.script", lab + "dialog d\n  Guard: Hello. | close\n"}},
       "en/a.script:3: the actor \"Guard\" has no name in this language's tables"},
      {{{"en/a.script", lab + "dialog d\n  You: Hello. | trigger=Room:Wave\n"}},
       "en/a.script:3: dialog \"d\" cannot end"},
      {{{"en/a.script", lab + "dialog d\n  ! Room:Wave | close=false\n"}}, "en/a.script:3: dialog \"d\" cannot end"},
      {{{"en/a.script", lab + "dialog d\n  ! Room\n"}}, "en/a.script:3: a trigger is \"Object:Method\""},
      {{{"en/a.script", lab + "dialog d\n  You: Hi. | close=maybe\n"}},
       "en/a.script:3: attribute \"close\" has a wrong value"},
      {{{"en/a.script", lab + "dialog d\n  > m\n"}}, "en/a.script:3: no menu \"m\" in mission Lab"},
      {{{"en/a.script", lab + "dialog d\n  You: Hi. | close\nmenu m\n  d: Again.\n"}},
       "en/a.script:4: menu \"m\" needs \"| bye=KEY\""},
      {{{"en/a.script", lab + "dialog d\n  You: Hi. | close\nmenu m | bye=d\n  d: Again.\n"}},
       "en/a.script:4: menu \"m\" needs \"| bye=KEY\""},
      {{{"en/a.script", lab + "dialog d.bye\n  You: Bye. | close\nmenu m | bye=d.bye\n  x: Ask.\n"}},
       "en/a.script:5: no dialog \"x\" in mission Lab"},
      {{{"en/a.script", lab + "dialog d.bye\n  You: Bye. | close\nmenu m | bye=d.bye\n  d.bye Leave.\n"}},
       "en/a.script:5: a menu line is \"dialog.key: text\""},
      {{{"en/a.script", lab + "dialog d | bye=gone.bye\n  You: Hi. | close\n"}},
       "en/a.script:2: no dialog \"gone.bye\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // A new folder for each case, so that an output folder could only have come from this bake.
    ScratchFolder folder;
    const BakeResult result = Bake(folder, c.sources);
    EXPECT_EQ(result.exitCode, 1);
    // Joining with / puts the folder in front of the expected text, so the whole path, the line
    // number and the message are compared as one piece.
    EXPECT_NE(result.errors.find((folder.path() / "src" / c.error).string()), std::string::npos) << result.errors;
    // The output is all or nothing: in the first case a.table is sound by itself, and still
    // nothing is written.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "out"));
  }
}

const std::string kEnglishTable = "# the front door\ndoor = The door is locked.\nbell = Ring {0} times.\n";
const std::string kEnglishScript =
    "mission Lab\n"
    "shout door.stuck\n"
    "  It won't budge.\n"
    "dialog dialog.guard | bye=dialog.guard.bye\n"
    "  Guard: Evening, {0}. | key=hello\n"
    "  > menu.guard\n"
    "dialog dialog.guard.bye\n"
    "  Guard: Mind the stairs.\n"
    "  ! GuardRoom:Nod\n"
    "menu menu.guard | bye=dialog.guard.bye\n"
    "  dialog.guard.bye: Leave.\n";
// As a translator hands them in: the same keys and lines, no fingerprints yet.
const std::string kGermanTable = "door = Die Tür ist zu.\n\nbell = {0}-mal klingeln.\n";
const std::string kGermanScript =
    "mission Lab\n"
    "shout door.stuck\n"
    "  Sie rührt sich nicht.\n"
    "dialog dialog.guard | bye=dialog.guard.bye\n"
    "  Guard: Guten Abend, {0}. | key=hello\n"
    "  > menu.guard\n"
    "dialog dialog.guard.bye\n"
    "  Guard: Vorsicht, Stufen.\n"
    "  ! GuardRoom:Nod\n"
    "menu menu.guard | bye=dialog.guard.bye\n"
    "  dialog.guard.bye: Gehen.\n";
// French has a table and no script, which a bake accepts as long as not every language is
// required.
const std::string kFrenchTable = "door = La porte est fermée.\nbell = Sonner {0} fois.\n";

// Gives the starting point of the translation tests: sound English, and German and French that
// still lack their stamps. The names tables are needed because an actor must have a name in the
// tables of the script's own language.
void WriteTranslated(const ScratchFolder& folder) {
  folder.Write("src/en/front.table", kEnglishTable);
  folder.Write("src/en/lab.script", kEnglishScript);
  folder.Write("src/de/front.table", kGermanTable);
  folder.Write("src/de/lab.script", kGermanScript);
  folder.Write("src/fr/front.table", kFrenchTable);
  // The name over the guard's lines, already checked and stamped.
  folder.Write("src/en/names.table", "Guard = Guard\n");
  // It comes with its stamp, so the tests leave this file out of the lists that they hand to the
  // stamping tool.
  folder.Write("src/de/names.table", "Guard @f51932 = Wachmann\n");
}

// A translation names the English it was made from; stamping writes that and nothing else, and once English moves
// on the bake names each language still made from the older text, by file and line.
TEST(BakeTexts, StampedTranslationsGoStaleWhenTheirEnglishChanges) {
  ScratchFolder folder;
  WriteTranslated(folder);
  const BakeResult unstamped = BakeWritten(folder);
  EXPECT_EQ(unstamped.exitCode, 1);
  // A table text is named at its own line, a script block at its heading, since a block carries
  // one stamp for all its lines.
  EXPECT_NE(unstamped.errors.find("de/front.table:1: de: text \"door\" has no fingerprint"), std::string::npos)
      << unstamped.errors;
  EXPECT_NE(unstamped.errors.find("de/lab.script:4: de: dialog \"dialog.guard\" has no fingerprint"), std::string::npos)
      << unstamped.errors;

  const std::vector<std::string> translated{"de/front.table", "de/lab.script", "fr/front.table"};
  ASSERT_EQ(Stamp(folder, translated).exitCode, 0);
  const std::string germanTable = Read(folder.path() / "src/de/front.table");
  // With the stamps taken out the file must equal what the translator handed in, blank line
  // included.
  EXPECT_EQ(Unstamped(germanTable), kGermanTable);
  EXPECT_EQ(Unstamped(Read(folder.path() / "src/de/lab.script")), kGermanScript);
  EXPECT_EQ(std::ranges::count(germanTable, '@'), 2) << germanTable;
  // Three bars of its own and a stamp on each of the four blocks.
  EXPECT_EQ(std::ranges::count(Read(folder.path() / "src/de/lab.script"), '|'), 7);
  // The second bake belongs to the failure message and runs only when the first one fails.
  ASSERT_EQ(BakeWritten(folder).exitCode, 0) << BakeWritten(folder).errors;
  ASSERT_EQ(Stamp(folder, translated).exitCode, 0);
  EXPECT_EQ(Read(folder.path() / "src/de/front.table"), germanTable) << "stamping twice changes nothing";

  // English changes one table text and one dialog line; the menu's choice text stays.
  folder.Write("src/en/front.table", "# the front door\ndoor = The door is bolted.\nbell = Ring {0} times.\n");
  std::string script = kEnglishScript;
  // The 16 is the length of "Mind the stairs." with its full stop, so just that sentence is
  // exchanged and the line count stays the same.
  script.replace(script.find("Mind the stairs."), 16, "Mind the third stair.");
  folder.Write("src/en/lab.script", script);
  const BakeResult stale = BakeWritten(folder);
  EXPECT_EQ(stale.exitCode, 1);
  for (const char* named : {"de/front.table:1: de: text \"door\" was made from an older English text",
                            "fr/front.table:1: fr: text \"door\" was made from an older English text",
                            "de/lab.script:7: de: dialog \"dialog.guard.bye\" was made from an older English text"}) {
    EXPECT_NE(stale.errors.find((folder.path() / "src" / named).string()), std::string::npos) << named << stale.errors;
  }
  EXPECT_NE(stale.errors.find("en/front.table:2"), std::string::npos) << "and where English now is";
  // A stamp covers its own block and not what the block points to: the menu leads to the changed
  // dialog and still counts as current, because its own words are the same.
  for (const char* current : {"\"bell\"", "\"door.stuck\"", "\"dialog.guard\" was", "\"menu.guard\""}) {
    EXPECT_EQ(stale.errors.find(current), std::string::npos) << current << " is still current";
  }

  // The German and French words have not changed, yet the bake passes after this. Stamping records
  // which English a translation stands beside; it does not judge whether the meaning still fits.
  ASSERT_EQ(Stamp(folder, translated).exitCode, 0);
  EXPECT_EQ(BakeWritten(folder).exitCode, 0) << BakeWritten(folder).errors;
}

TEST(BakeTexts, TranslationsHaveEnglishsKeysAndShape) {
  struct Case {
    std::string file;   // below "src/", replacing the German sources
    std::string text;   // stamped before baking
    bool allLanguages;  // every language required
    std::string error;  // after "src/"; empty: the bake passes
  };
  // Changes the first match in a copy. The text to replace must be there: if it is not, find gives
  // npos and replace throws, so a case that no longer fits the scripts fails loudly.
  const auto swap = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  // The first two cases use the same text and differ only in the flag: a missing bell is accepted
  // unless every language is required, and then it is reported at the English line. A line too few
  // is reported at the block's heading, a wrong detail at its own line.
  const Case cases[]{
      {"de/front.table", "door = Die Tür ist zu.\n", false, ""},
      {"de/front.table", "door = Die Tür ist zu.\n", true, "en/front.table:3: de: text \"bell\" has no de text"},
      {"de/front.table", kGermanTable + "gong = Gong.\n", false,
       "de/front.table:4: de: text \"gong\" is not in English"},
      {"de/front.table", "door = Die Tür ist zu.\nbell = Klingeln.\n", false,
       "de/front.table:2: de: the placeholders are none where English has {0}"},
      {"de/lab.script", swap(kGermanScript, "  Guard: Vorsicht, Stufen.\n", ""), false,
       "de/lab.script:7: de: 1 line where English has 2"},
      {"de/lab.script", swap(kGermanScript, "Guard: Guten", "Wache: Guten"), false,
       "de/lab.script:5: de: the actor is \"Wache\" where English has \"Guard\""},
      {"de/lab.script", swap(kGermanScript, "! GuardRoom:Nod", "! GuardRoom:Wave"), false,
       "de/lab.script:9: de: the trigger is \"GuardRoom:Wave\""},
      {"de/lab.script", swap(kGermanScript, " | key=hello", ""), false,
       "de/lab.script:5: de: \"key\" is nothing where English has \"hello\""},
      {"de/lab.script", swap(kGermanScript, "Abend, {0}.", "Abend."), false,
       "de/lab.script:5: de: the placeholders are none where English has {0}"},
      {"de/lab.script", swap(kGermanScript, "shout door.stuck", "shout door.jammed"), false,
       "de/lab.script:2: de: shout \"door.jammed\" is not in English (mission Lab)"},
      {"de/lab.script", swap(kGermanScript, "shout door.stuck\n  Sie rührt sich nicht.\n", ""), true,
       "en/lab.script:2: de: shout \"door.stuck\" has no de text"},
      {"en/front.table", "door @000000 = The door is locked.\nbell = Ring {0} times.\n", false,
       "en/front.table:1: English is the original"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + ": " + c.text);
    ScratchFolder folder;
    WriteTranslated(folder);
    // Overwrites one of the files just written, so the rest of the sources stay sound and the
    // fault is the case's own.
    folder.Write("src/" + c.file, c.text);
    // The result is not checked, because some cases hold keys that English lacks and the tool
    // refuses those files. Such a file stays without stamps, so the bake may report more than the
    // one message looked for below.
    Stamp(folder, {"de/front.table", "de/lab.script", "fr/front.table"});
    const BakeResult result = BakeWritten(folder, c.allLanguages);
    if (c.error.empty()) {
      EXPECT_EQ(result.exitCode, 0) << result.errors;
      continue;
    }
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.errors.find((folder.path() / "src" / c.error).string()), std::string::npos) << result.errors;
  }
}

// With every language required, a language without any texts is named once for each of a few keys, then summed up.
TEST(BakeTexts, EveryLanguageIsRequiredForEveryKey) {
  ScratchFolder folder;
  std::string table;
  // 20 keys, more than the baker names one by one, so that the summing-up line is reached.
  for (int i = 0; i < 20; ++i) table += "key" + std::to_string(i) + " = Text " + std::to_string(i) + ".\n";
  folder.Write("src/en/front.table", table);
  const BakeResult result = BakeWritten(folder, true);
  EXPECT_EQ(result.exitCode, 1);
  for (const game::Language& language : kLanguages) {
    if (language.code == "en") continue;
    const std::string code(language.code);
    EXPECT_NE(result.errors.find("en/front.table:1: " + code + ": text \"key0\" has no " + code + " text"),
              std::string::npos)
        << code;
    // 20 missing texts with 8 left for the last line means that 12 are named for each language
    // before the rest are only counted.
    EXPECT_NE(result.errors.find(code + ": and 8 more English texts that have no " + code + " text"), std::string::npos)
        << result.errors;
  }
  // The same sources pass without the flag, so the missing languages were the only fault.
  EXPECT_EQ(BakeWritten(folder, false).exitCode, 0);
}

// A job still being built may lack the translations of the English that the list names, and nothing else; a
// translation that it has must still be sound.
TEST(BakeTexts, AJobAwaitingTranslationMayLackOnlyWhatTheListNames) {
  ScratchFolder folder;
  folder.Write("src/church/texts/en/church.table", "pew = A pew.\n");
  folder.Write("src/front/texts/en/front.table", "title = The Church\nother = Other.\n");
  // Writes the list anew for each call and bakes with every language required. The sources are
  // taken by value because the two English files, which each bake needs, are put in front of them.
  const auto bake = [&](const std::string& list, std::vector<std::string> sources = {}) {
    folder.Write("awaiting.txt", list);
    sources.insert(sources.begin(), {"church/texts/en/church.table", "front/texts/en/front.table"});
    // The qualifier is needed: a test body is a member of a class derived from testing::Test,
    // whose own Run would be found first.
    return game::Run(folder, "texts --all-languages --awaiting-translation '" +
                                 (folder.path() / "awaiting.txt").string() + "' '" + (folder.path() / "out").string() +
                                 "'" + Paths(folder, sources));
  };
  // A line of the list names either a folder, which excuses all the English texts in it, or a file
  // and one key. Here the church is covered whole and the front table only for title, so other is
  // still demanded.
  const std::string covered = "# the church\nchurch/texts/en\nfront/texts/en/front.table title\n";
  const BakeResult partly = bake(covered);
  EXPECT_EQ(partly.exitCode, 1);
  EXPECT_NE(partly.errors.find("front.table:2: de: text \"other\" has no de text"), std::string::npos) << partly.errors;
  EXPECT_EQ(partly.errors.find("\"pew\""), std::string::npos) << partly.errors;
  EXPECT_EQ(partly.errors.find("\"title\""), std::string::npos) << partly.errors;

  // With the last key listed too, nothing is left to demand and the bake passes although no
  // language but English has a text.
  EXPECT_EQ(bake(covered + "front/texts/en/front.table other\n").exitCode, 0);

  // The list still covers pew, but now a German text exists and lacks its stamp. Being listed
  // excuses a missing translation and not an unstamped one.
  folder.Write("src/church/texts/de/church.table", "pew = Eine Bank.\n");
  const BakeResult unstamped = bake(covered + "front/texts/en/front.table other\n", {"church/texts/de/church.table"});
  EXPECT_EQ(unstamped.exitCode, 1);
  EXPECT_NE(unstamped.errors.find("de: text \"pew\" has no fingerprint"), std::string::npos) << unstamped.errors;

  // A path that starts with a slash and a line with three words are both refused, and both are
  // named, so one run shows every bad line of the list.
  const BakeResult malformed = bake("/church/texts/en\nchurch/texts/en a b\n");
  EXPECT_EQ(malformed.exitCode, 1);
  EXPECT_NE(malformed.errors.find("awaiting.txt:1:"), std::string::npos) << malformed.errors;
  EXPECT_NE(malformed.errors.find("awaiting.txt:2:"), std::string::npos) << malformed.errors;
}

// The stamping tool refuses what it cannot stamp and leaves the file as it was.
TEST(BakeTexts, StampingRefusesKeysEnglishLacksAndFilesWithoutEnglish) {
  ScratchFolder folder;
  WriteTranslated(folder);
  // One key that English has and one that it lacks, to see whether the good line is stamped in
  // spite of the bad one.
  const std::string odd = "door = Die Tür.\ngong = Gong.\n";
  folder.Write("src/de/front.table", odd);
  folder.Write("src/it/extra.table", "door = La porta.\n");
  // Three different refusals in one call: a key unknown to English, a file with no English
  // partner, and an English file. The tool goes on after the first, so all three are reported.
  const BakeResult result = Stamp(folder, {"de/front.table", "it/extra.table", "en/front.table"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.errors.find("de/front.table:2: \"gong\" is not in"), std::string::npos) << result.errors;
  EXPECT_NE(result.errors.find("it/extra.table:1: has no English file"), std::string::npos) << result.errors;
  EXPECT_NE(result.errors.find("en/front.table:1: lies in \"en/\""), std::string::npos) << result.errors;
  // Even door, which could have been stamped, is untouched: one bad key keeps the whole file as it
  // was.
  EXPECT_EQ(Read(folder.path() / "src/de/front.table"), odd);
}

}  // namespace
}  // namespace game
