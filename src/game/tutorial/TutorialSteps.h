// The lessons of the first mission, step by step: which moments of the briefcase move the tutorial on while its
// mask shows (opening it, choosing VIEW, or USE again), and what the hole lets a click through to at each step, so that
// a click beside the lesson's target cannot close the briefcase or drop the chosen item and strand the player.
#pragma once

#include <array>

#include <string_view>

#include "engine/Object.h"

namespace game {

class CircleMask;
class HUD;

class TutorialSteps {
 public:
  // What the round hole passes at a step: anything under it, only the slot of an item, only the named hotspot, or
  // any hotspot of the room. The briefcase hole passes only the briefcase icon.
  enum class Aim { Anything, Slot, Hotspot, AnyHotspot, Pair };
  struct StepAim {
    int step;
    Aim aim;
    std::string_view name;
    std::string_view other;  // the second slot of a pair
  };
  static constexpr StepAim AIMS[] = {
      {5, Aim::Slot, "Keys"},
      {6, Aim::Hotspot, "Toolbox"},
      {12, Aim::Slot, "BucketWater"},
      {25, Aim::Slot, "Pallet"},
      {26, Aim::AnyHotspot, ""},
      // The lesson of combining: the hole shows the drag from one slot to the other, and both take the pointer
      // wherever the hole is, or the drop could never land.
      {21, Aim::Pair, "Pallet", "CementWet"},
  };
  static constexpr std::string_view VIEW_LESSON_ITEM = "BucketWater";

  // Takes the briefcase's present state as the starting point, without reacting to it.
  void Begin(const HUD& hud);
  // Once a frame while the mask shows.
  void Frame(HUD& hud, CircleMask& mask);
  static bool Allows(const HUD& hud, bool briefcaseHole, const engine::Object& target);
  // The step lets the pointer through the dark layer to its targets, not only inside the hole.
  static bool ThroughTheDark(const HUD& hud);
  // The two slots of that step.
  static std::array<std::string_view, 2> PairOf(const HUD& hud);

 private:
  static void Opened(HUD& hud);
  static void ViewChosen(HUD& hud, CircleMask& mask);
  static void UseChosen(HUD& hud);
  bool wasOpen_ = false;
  bool wasViewing_ = false;
};

}  // namespace game
