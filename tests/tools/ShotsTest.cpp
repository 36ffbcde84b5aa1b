// A numbered screenshot shows what its action led to: the shot of a tap on a door, as of a goto, is taken in the room
// beyond it, once the fades, the load and the new room's first frame are past, never in the frame of the release. A
// display that keeps no pictures records the scene and what the game was still busy with at each shot.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrameworkProbe.h"
#include "Runner.h"
#include "Session.h"
#include "engine/Display.h"
#include "engine/World.h"
#include "platform/SdlTextEngine.h"

namespace {

struct Shot {
  std::string scene;
  std::string busy;
};

class RecordingDisplay final : public engine::Display {
 public:
  RecordingDisplay(playtest::Session*& session, playtest::GameProbe& probe, std::vector<Shot>& shots)
      : session_(session), probe_(probe), shots_(shots) {}
  engine::PixelSize Size() const override { return {1280, 720}; }
  void Present(const engine::DrawList&) override {}
  bool SaveScreenshot(const std::filesystem::path&) override {
    app::Application& game = session_->Game();
    shots_.push_back({game.World().SceneName(), probe_.ChangingScene(game)});
    return true;
  }

 private:
  playtest::Session*& session_;
  playtest::GameProbe& probe_;
  std::vector<Shot>& shots_;
};

TEST(Shots, ADoorsShotShowsTheNewRoomPlayedOut) {
  const auto folder = std::filesystem::temp_directory_path() / "loose-ends-shots-test";
  const auto script = folder / "door.play";
  std::filesystem::create_directories(folder);
  std::ofstream(script) << "start War\ntap Door\ngoto WarStation\n";

  playtest::FrameworkProbe probe;
  std::vector<Shot> shots;
  playtest::Session* running = nullptr;
  playtest::SessionOptions options;
  options.content = LOOSE_ENDS_CONTENT;
  options.text = std::make_shared<platform::SdlTextEngine>(options.content / "fonts");
  options.display = std::make_unique<RecordingDisplay>(running, probe, shots);
  playtest::Session session(std::move(options));
  running = &session;
  std::ostringstream out;
  playtest::RunnerOptions runnerOptions;
  runnerOptions.shots = folder / "shots";
  playtest::Runner runner(session, probe, runnerOptions, out);
  ASSERT_TRUE(runner.RunFile(script.string())) << out.str();

  ASSERT_EQ(shots.size(), 3u) << out.str();
  const char* rooms[] = {"WarStation", "WarDeposit", "WarStation"};
  for (size_t i = 0; i < shots.size(); ++i) {
    EXPECT_EQ(shots[i].scene, rooms[i]) << "shot " << i + 1;
    EXPECT_EQ(shots[i].busy, "") << "shot " << i + 1;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
