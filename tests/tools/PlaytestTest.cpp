// playtest must fail where a player would be stuck or the game is broken, naming the line: a covered hotspot, a
// binding that calls nothing, a false expectation, a text key shown for want of its text, an exception in a
// handler, and a briefcase asked for where there is none. The fixture room's few components stand in for the
// framework's hotspots and a room's rules.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "FrameworkProbe.h"
#include "PlayLanguage.h"
#include "Runner.h"
#include "Session.h"
#include "engine/Handlers.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/text/Languages.h"
#include "game/text/Texts.h"

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(LOOSE_ENDS_TEST_DATA) / "playtest";

// A hotspot as the framework makes it: a tap calls its binding.
class FixtureHotspot : public engine::Component {
 public:
  uint32_t PointerKinds() const override { return engine::Bit(engine::PointerKind::Click); }
  void OnPointer(const engine::PointerEvent& event) override {
    if (event.kind != engine::PointerKind::Click) return;
    for (const engine::Call& call : GetObject().attributes.click) GetWorld().Dispatch(call, &GetObject());
  }
};

class YardRules : public engine::Component {
 public:
  const engine::HandlerTable* Handlers() const override;
  void OpenGate() { GetWorld().LoadScene("Shed"); }
  void Ring(float times) { game::Game::Current().GetStore().Set("bellRung", times); }
  void ShowNotice() { GetWorld().SceneRoot().FindDeep("Notice")->SetActive(true); }
  void Blow() { throw std::runtime_error("the fuse blew"); }
};
LOOSE_ENDS_HANDLERS(YardRules, engine::Component, OpenGate, Ring, ShowNotice, Blow)

struct Played {
  bool held = false;
  std::string output;
};

playtest::SessionOptions YardOptions() {
  playtest::SessionOptions options;
  options.content = kFixtures / "content";
  options.firstScene = "Yard";
  options.prepare = [](app::Application& game) {
    game.World().RegisterComponent("Interactable", [] { return std::make_unique<FixtureHotspot>(); });
    game.World().RegisterComponent("YardRules", [] { return std::make_unique<YardRules>(); });
  };
  return options;
}

Played Play(const std::string& script) {
  playtest::Session session(YardOptions());
  playtest::FrameworkProbe probe;
  std::ostringstream out;
  playtest::Runner runner(session, probe, {}, out);
  const bool held = runner.RunFile((kFixtures / script).string());
  return {held, out.str()};
}

TEST(Playtest, FixtureScriptHolds) {
  const Played played = Play("yard-passes.play");
  EXPECT_TRUE(played.held) << played.output;
  EXPECT_NE(played.output.find("Gate at "), std::string::npos) << "list names reachable objects\n" << played.output;
  EXPECT_NE(played.output.find("passed, 13 lines held"), std::string::npos) << played.output;
}

TEST(Playtest, FailsNamingTheLine) {
  struct Case {
    const char* script;
    int line;
    const char* found;
  };
  const auto cases = std::to_array<Case>({
      {"covered.play", 3, "expected to tap Shed, found Shed covered by Tarp, scene Yard"},
      {"unbound.play", 2, "expected the binding of Broken to call Vanish, found nothing that answers it"},
      {"false-expectation.play", 3, "expected global bellRung to be 3, found 2.0, scene Yard"},
      {"missing-text.play", 2, "the text key \"yard_notice\" shown on Notice for want of a text"},
      {"exception.play", 2, "Blow failed: the fuse blew"},
      {"no-briefcase.play", 2, "expected the briefcase, found none showing"},
  });
  for (const Case& c : cases) {
    const Played played = Play(c.script);
    EXPECT_FALSE(played.held) << c.script;
    const std::string where = (kFixtures / c.script).string() + ":" + std::to_string(c.line) + ": ";
    const size_t at = played.output.find(where);
    ASSERT_NE(at, std::string::npos) << c.script << " names no line " << c.line << ":\n" << played.output;
    EXPECT_NE(played.output.find(c.found, at), std::string::npos) << c.script << ":\n" << played.output;
    EXPECT_NE(played.output.find("FAILED"), std::string::npos) << played.output;
  }
}

// How the framework plugs in: a probe that reports a fade for the first two seconds and has no prompt to pass after
// a relaunch. Actions wait for the fade; a relaunch keeps the saved game.
class FadingProbe final : public playtest::FrameworkProbe {
 public:
  std::string Busy(app::Application& game) override { return game.World().Time() < 2 ? "a fade" : ""; }
  playtest::Answer<engine::Object*> NextContinueStep(app::Application&) override { return nullptr; }
};

TEST(Playtest, SettlesThroughTheProbeAndRelaunchesOnTheSameStore) {
  const auto script = std::filesystem::temp_directory_path() / "playtest-relaunch.play";
  std::ofstream(script) << "launch\nclick Ring 5\nrelaunch\nexpect scene Yard\nexpect global bellRung 5\n";
  playtest::Session session(YardOptions());
  FadingProbe probe;
  std::ostringstream out;
  playtest::Runner runner(session, probe, {}, out);
  EXPECT_TRUE(runner.RunFile(script.string())) << out.str();
  EXPECT_GE(session.Time(), 2.0) << "the tap waited for the fade";
  std::filesystem::remove(script);
}

// The program itself, as ctest and a developer run it: a covered target makes it exit 1 with the line.
TEST(Playtest, ProgramExitsNonZeroOnAFailingLine) {
  const auto program = std::filesystem::path(LOOSE_ENDS_CONTENT).parent_path() / "playtest";
  const std::string command = program.string() + " --content " + (kFixtures / "content").string() +
                              " --first-scene Stage " + (kFixtures / "splash-covered.play").string() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 1) << output;
  EXPECT_NE(output.find("splash-covered.play:2: expected to tap Safe, found Safe covered by Crate, scene Stage"),
            std::string::npos)
      << output;
}

// --lang plays as a device whose locale makes the first start choose that language, for each of the thirteen.
TEST(Playtest, EachLanguageCodeIsPlayedUnderALocaleThatChoosesIt) {
  for (const game::Language& language : game::kLanguages) {
    const auto locale = playtest::LocaleFor(language.code);
    ASSERT_TRUE(locale) << language.code;
    EXPECT_EQ(game::DefaultLanguage(locale->language, locale->region), language.code);
  }
  EXPECT_FALSE(playtest::LocaleFor("xx"));
  EXPECT_FALSE(playtest::LocaleFor("ar"));

  playtest::SessionOptions options = YardOptions();
  options.locale = playtest::LocaleFor("ru");
  playtest::Session session(std::move(options));
  session.Launch(session.FreshStore());
  EXPECT_EQ(game::Texts::CurrentLanguage(), "ru");
}

}  // namespace
