// What every room scene holds besides its picture: the game controller (the first is kept across rooms) and the
// room's manager, on an object named after the manager's class so that dialog triggers can name it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/World.h"
#include "game/controller/GameController.h"

namespace game {

template <class Manager>
void RegisterRoom(engine::World& world, std::string_view scene, std::string managerName) {
  world.RegisterScene(std::string(scene), [managerName](engine::World&, engine::Object& root) {
    root.AddChild("GameController").Add<GameController>();
    root.AddChild(managerName).Add<Manager>();
  });
}

}  // namespace game
