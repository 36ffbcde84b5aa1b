// The game's share of one run of the program: the world it plays in, the saved game, the list of missions and the
// flags that the whole game shares. There is one at a time; the static helpers that rooms call reach it through
// Game::Current(). Destroying it and making another is a relaunch.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/World.h"
#include "game/mission/Mission.h"
#include "game/state/Store.h"

namespace game {

class Game {
 public:
  struct Setup {
    engine::World& world;
    std::shared_ptr<Store> store;
    std::span<const Mission* const> missions;
  };

  explicit Game(Setup setup);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  static Game& Current();
  static bool Exists();

  engine::World& World() const { return world_; }
  Store& GetStore() const { return *store_; }
  std::span<const Mission* const> Missions() const { return missions_; }
  const Mission* FindMission(std::string_view name) const;

  // Told when a progress key is earned for the first time, with whether it is one of the mission's hints.
  void OnProgress(std::function<void(std::string_view key, bool isHint)> listener) {
    progressListeners_.push_back(std::move(listener));
  }
  void ProgressEarned(std::string_view key, bool isHint) const {
    for (const auto& listener : progressListeners_) listener(key, isHint);
  }

 private:
  engine::World& world_;
  std::shared_ptr<Store> store_;
  std::span<const Mission* const> missions_;
  std::vector<std::function<void(std::string_view, bool)>> progressListeners_;
};

}  // namespace game
