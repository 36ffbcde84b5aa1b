// A headless run of the films: the baked film scenes in a content folder of their own, with an empty menu and an
// empty briefing to arrive at, the English texts, a saved game in memory, and hooks that write down every call.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "frontend/films/FilmHooks.h"
#include "frontend/films/Films.h"
#include "game/Game.h"
#include "game/text/LocalizationManager.h"

namespace frontend::testing {

// Builds the content folder afresh and returns its path. The process id keeps test programs that
// run side by side apart; within one process every fixture gets the same path, which is why the
// old folder is removed first.
inline std::filesystem::path FilmContent() {
  namespace fs = std::filesystem;
  const fs::path baked = LOOSE_ENDS_CONTENT;
  const fs::path dir = fs::temp_directory_path() / ("films-test-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "scenes");
  // Links instead of copies: the films under test are the baked ones, and a later remove_all
  // deletes the links without following them into the baked folder.
  for (const char* scene : {"V_Episode1", "V_Episode2", "V_Episode3", "V_Episode4", "Ending1", "Ending2", "Ending3"})
    fs::create_symlink(baked / "scenes" / (std::string(scene) + ".json"),
                       dir / "scenes" / (std::string(scene) + ".json"));
  // Each stream is a temporary that closes at the end of its statement, so both scenes are
  // complete on disk before a world reads them.
  for (const char* scene : {"Menu", "MissionDetailNew"})
    std::ofstream(dir / "scenes" / (std::string(scene) + ".json"))
        << R"({"name": ")" << scene << R"(", "kind": "screen", "objects": []})";
  fs::create_directory_symlink(baked / "texts", dir / "texts");
  return dir;
}

// Tests open a film, run it to a second of its time, then look at the scene or at the calls noted
// so far. The hooks and the label lookup are global and capture this fixture, so they are set in
// the constructor and must be replaced before its members go.
class FilmStage : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;

  FilmStage() {
    RegisterFilms(world);
    texts.LoadLocalizedText("en");
    engine::Label::SetLookup([this](const std::string& key) { return texts.GetLocalizedValue(key); });
    FilmHooks hooks;
    hooks.playMusic = [this](game::Clip c, float v, bool loop) {
      Note("music " + std::string(c.name) + " " + Num(v) + (loop ? " loop" : ""));
    };
    hooks.playVoice = [this](game::Clip c, float keep) {
      // A keep time of zero leaves the suffix out: "voice reporter" against "voice short1 keeps
      // 2".
      Note("voice " + std::string(c.name) + (keep ? " keeps " + Num(keep) : ""));
    };
    hooks.playSound = [this](game::Clip c, float v, bool loop) {
      Note("sound " + std::string(c.name) + " " + Num(v) + (loop ? " loop" : ""));
    };
    hooks.volumeDownAndDestroy = [this](std::string_view n) { Note("fade out " + std::string(n)); };
    hooks.destroySource = [this](std::string_view n) { Note("stop " + std::string(n)); };
    hooks.destroyAll = [this] { Note("stop all"); };
    hooks.loadAsyncScene = [this](engine::World& w, const std::string& scene, bool black) {
      Note("load " + scene + (black ? " black" : ""));
      // The flag is read at the call, not when the hook is made, so a test may switch it off at
      // any time before the load.
      if (loadsForReal) w.LoadSceneAsync(scene);
    };
    hooks.selectMission = [this](std::string_view m) { Note("select " + std::string(m)); };
    hooks.showComingSoon = [this] { Note("coming soon"); };
    hooks.creditsFromEnding = [this] { Note("credits from ending"); };
    SetFilmHooks(std::move(hooks));
  }
  // The body runs while the members are still alive, so nothing global points at texts or calls
  // once they are destroyed.
  ~FilmStage() override {
    std::filesystem::remove_all(content);
    SetFilmHooks({});
    engine::Label::SetLookup([](const std::string& key) { return key; });
  }

  // Loads a film; the timeline starts at the load.
  void Open(const std::string& scene) {
    // Cleared before the load, so that calls a film makes while it starts are kept for the test.
    calls.clear();
    world.LoadScene(scene);
    world.Frame(kStep, {});
    // A failed ASSERT returns from Open only; the calling test goes on.
    ASSERT_EQ(world.SceneName(), scene);
    // RunTo measures from here, so its seconds are absolute: RunTo(3.5) after RunTo(2) adds 1.5 s,
    // and a time already passed runs no frame.
    start = world.Time();
  }
  // Runs frames until this many seconds of the film have passed.
  void RunTo(double seconds) {
    while (world.Time() - start < seconds - 1e-6) world.Frame(kStep, {});
  }
  // Press and release take a frame each, so a request moves the film on by two steps. The release
  // makes the next call a new press.
  void Escape() {
    const engine::InputEvent down = engine::KeyPress{engine::Key::Escape};
    world.Frame(kStep, std::span(&down, 1));
    const engine::InputEvent up = engine::KeyRelease{engine::Key::Escape};
    world.Frame(kStep, std::span(&up, 1));
  }
  void Tap() {
    // Pointer events carry pixels, so the point is converted through the viewport first.
    const engine::Vec2 p = world.GetViewport().ToPixels({300, 200});
    const engine::InputEvent down = engine::PointerPress{p.x, p.y};
    world.Frame(kStep, std::span(&down, 1));
    const engine::InputEvent up = engine::PointerRelease{p.x, p.y};
    world.Frame(kStep, std::span(&up, 1));
  }
  std::string Subtitle() {
    const engine::Object* subs = world.SceneRoot().FindDeep("subs");
    // A missing band gives a text of its own, so that it cannot pass for a cleared subtitle, which
    // is "".
    return subs && subs->Get<engine::Label>() ? subs->Get<engine::Label>()->Text() : "(no subtitle band)";
  }
  engine::Object& Object(std::string_view name) {
    engine::Object* o = world.SceneRoot().FindDeep(name);
    // Throwing fails the test with the name that was not found. The returned reference belongs to
    // the current scene and must not be used after another one loads.
    if (!o) throw std::runtime_error("no object " + std::string(name));
    return *o;
  }
  bool Called(const std::string& call) const { return std::ranges::find(calls, call) != calls.end(); }
  size_t Count(const std::string& call) const { return std::ranges::count(calls, call); }

  // The order of these members matters: the world and the texts read this folder as they are
  // built, and the game takes the world and the store.
  std::filesystem::path content = FilmContent();
  engine::World world{engine::WorldSetup{content}};
  std::shared_ptr<game::MemoryStore> store = std::make_shared<game::MemoryStore>();
  game::Game game{{world, store, {}}};
  game::LocalizationManager texts{content};
  std::vector<std::string> calls;
  bool loadsForReal = true;
  double start = 0;

 private:
  void Note(std::string call) { calls.push_back(std::move(call)); }
  // Shortens a number for the call log. to_string gives six decimals, so 0.5 goes from "0.500000"
  // to "0.5", and 2 from "2.000000" through "2." to "2".
  static std::string Num(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
};

}  // namespace frontend::testing
