// What the War mission's rooms share: reading and writing their facts, taking a borrowed thing and putting it back
// where it lay, hiding what is gone, and the walk to another room.
#pragma once

#include <string>
#include <string_view>

#include "game/controller/GameController.h"
#include "game/room/BaseManager.h"
#include "game/sound/Clips.h"

namespace missions::war {

class WarRoom : public game::BaseManager {
 protected:
  static bool Is(std::string_view key);
  static void Set(std::string_view key, bool value = true);
  // Sets a fact and earns its points.
  static void Earn(std::string_view key, float points);
  static bool Won();
  // The spotlight mark of a thing: its name and "Spot".
  static std::string Spot(std::string_view item) { return std::string(item) + "Spot"; }
  // The thing's picture and its spotlight mark go, as when it is in the briefcase.
  static void Hide(std::string_view item);
  // Into the briefcase; a borrowed thing's return points go with it.
  void Borrow(std::string_view item);
  // Back where it lay: out of the briefcase, its picture and mark back, its return points earned.
  void PutBack(std::string_view item, game::Clip sound);
  void Walk(std::string_view scene, game::Clip sound);
  void Walk(std::string_view scene);
  void Walk(std::string_view scene, float fadeOut, float fadeIn);
  game::GameController& Controller();
};

}  // namespace missions::war
