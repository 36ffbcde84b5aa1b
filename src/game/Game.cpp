/*
 * Tracks the one running game in a file-local pointer. A second construction throws before
 * touching it, and since the destructor of a half-built object never runs, the first game stays
 * current.
 */
#include "game/Game.h"

#include <stdexcept>

namespace game {

namespace {
Game* current = nullptr;
}

Game::Game(Setup setup) : world_(setup.world), store_(std::move(setup.store)), missions_(setup.missions) {
  if (current) throw std::logic_error("a second game was made while one runs");
  current = this;
}

Game::~Game() {
  current = nullptr;
}

Game& Game::Current() {
  if (!current) throw std::logic_error("no game is running");
  return *current;
}

bool Game::Exists() {
  return current != nullptr;
}

const Mission* Game::FindMission(std::string_view name) const {
  for (const Mission* m : missions_)
    if (m->name == name) return m;
  return nullptr;
}

}  // namespace game
