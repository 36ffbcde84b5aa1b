// A headless world with a game on a store in memory, a scratch content folder for texts and templates, and the
// warnings the code logged, for the tests of the dialogs, hints and modals.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/World.h"
#include "game/Game.h"
#include "game/dialog/DialogHooks.h"
#include "game/state/Store.h"
#include "game/text/Texts.h"

namespace game::test {

class GameFixture : public ::testing::Test {
 protected:
  explicit GameFixture(std::vector<const Mission*> missions = {})
      : folder_(std::filesystem::path(::testing::TempDir()) / ("game-" + std::to_string(std::random_device{}()))),
        world_(MakeSetup(folder_)),
        store_(std::make_shared<MemoryStore>()),
        missions_(std::move(missions)),
        game_(Game::Setup{world_, store_, missions_}) {
    logged_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    spdlog::default_logger()->sinks().push_back(logged_);
    dialogHooks() = {};
    InstallTexts({folder_, "English", ""});
  }
  ~GameFixture() override {
    auto& sinks = spdlog::default_logger()->sinks();
    std::erase(sinks, logged_);
    dialogHooks() = {};
    Texts::Drop();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Writes a file of the content folder; texts get the byte-order mark that the baker writes.
  void Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = folder_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // Runs frames of a tenth of a second for `seconds`.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) world_.Frame(0.1, {});
  }
  void Frame() { world_.Frame(0.1, {}); }

  bool Logged(const std::string& part) const {
    for (const std::string& line : logged_->last_formatted())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  engine::World& world() { return world_; }
  MemoryStore& store() { return *store_; }

 private:
  static engine::WorldSetup MakeSetup(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    engine::WorldSetup setup;
    setup.content = folder;
    return setup;
  }

  std::filesystem::path folder_;
  engine::World world_;
  std::shared_ptr<MemoryStore> store_;
  std::vector<const Mission*> missions_;
  Game game_;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> logged_;
};

}  // namespace game::test
