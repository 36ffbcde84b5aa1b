// Runs the text baker on small sources and reads what it writes with the game's own store.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TextTestFiles.h"
#include "game/text/LocalizationManager.h"

namespace game {
namespace {

using test::ScratchFolder;

struct BakeResult {
  int exitCode;
  std::string errors;
};

struct Source {
  std::string path;  // below the scratch folder's "src/"
  std::string text;
};

BakeResult Bake(const ScratchFolder& folder, const std::vector<Source>& sources) {
  const std::filesystem::path bake = std::filesystem::path(LOOSE_ENDS_CONTENT).parent_path() / "bake";
  std::string command = "'" + bake.string() + "' texts '" + (folder.path() / "out").string() + "'";
  for (const Source& source : sources) command += " '" + folder.Write("src/" + source.path, source.text).string() + "'";
  const std::filesystem::path errors = folder.path() / "errors.txt";
  const int status = std::system((command + " 2> '" + errors.string() + "'").c_str());
  std::ostringstream text;
  text << std::ifstream(errors).rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(BakeTexts, WritesWhatTheStoreReads) {
  ScratchFolder folder;
  const BakeResult result =
      Bake(folder, {{"en/interface.table", "# words\nuse_in = Use {0} on…\ngreeting = Good evening\\nfriend\n"},
                    {"ru/interface.table", "\xEF\xBB\xBFgreeting = Добрый вечер\n"},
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
  ASSERT_EQ(result.exitCode, 0) << result.errors;

  LocalizationManager store(folder.path() / "out");
  store.LoadLocalizedText("ru");
  EXPECT_EQ(store.GetLocalizedValue("greeting"), "Добрый вечер");
  EXPECT_EQ(store.GetLocalizedValue("use_in"), "Use {0} on…");
  store.LoadLocalizedText("en");
  EXPECT_EQ(store.GetLocalizedValue("greeting"), "Good evening\nfriend");
  store.LoadLocalizedJsonDialogs("ru", "Lab");  // Russian has no script: English

  const Shout* shout = store.GetShout("does.not.work");
  ASSERT_NE(shout, nullptr);
  ASSERT_EQ(shout->lines.size(), 2u);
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
  EXPECT_EQ(guard->lines[0]->value, "Evening: lost?");
  EXPECT_EQ(guard->lines[0]->key, "hello");
  EXPECT_EQ(guard->lines[0]->color, "FF0000");
  EXPECT_EQ(guard->lines[1]->trigger, "GuardRoom:Nod");
  EXPECT_EQ(guard->lines[1]->animate, "talk");
  EXPECT_FALSE(guard->lines[2]->actor);
  EXPECT_EQ(guard->lines[2]->optionDialogKey, "menu.guard");

  const std::optional<Dialog> bye = store.GetDialog("dialog.guard.bye");
  ASSERT_EQ(bye->lines.size(), 3u);
  EXPECT_EQ(bye->lines[1]->trigger, "GameController:OpenGate");
  EXPECT_EQ(bye->lines[1]->close, "false");
  EXPECT_TRUE(bye->lines[2]->IsCloseable());

  const std::optional<OptionDialog> menu = store.GetOptionDialog("menu.guard");
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->byeKey, "dialog.guard.bye");
  EXPECT_EQ(menu->parent, "menu.guard");
  ASSERT_EQ(menu->optionLines.size(), 2u);
  EXPECT_EQ(menu->optionLines[0]->dialogKey, "dialog.guard");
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
    ScratchFolder folder;
    const BakeResult result = Bake(folder, c.sources);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.errors.find((folder.path() / "src" / c.error).string()), std::string::npos) << result.errors;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "out"));
  }
}

}  // namespace
}  // namespace game
