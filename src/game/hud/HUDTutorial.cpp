// The overlay's side of the tutorial: the step table of the first mission and the calls by which the room, the
// briefcase and the slots move the mask on.
#include <stdexcept>

#include "engine/World.h"
#include "game/Constants.h"
#include "game/hud/HUD.h"
#include "game/inventory/GridManager.h"
#include "game/state/Tools.h"
#include "game/tutorial/CircleMask.h"

namespace game {

const std::map<int, engine::Vec2>& HUD::CircleCoordinates() {
  // Canvas units from the centre of the screen, y up; (0, 0) stands for the briefcase icon. The steps between are
  // led by the room without a hole of the table.
  static const std::map<int, engine::Vec2> table = {
      {1, {-280, -80}}, {2, {-340, -80}},  {3, {-730, -60}}, {4, {0, 0}},  {5, {-580, 250}},  {6, {-615, -180}},
      {10, {0, 0}},     {11, {-446, 483}}, {20, {0, 0}},     {25, {0, 0}}, {26, {-730, -60}},
  };
  return table;
}

CircleMask* HUD::Mask() const {
  return circleMask ? circleMask->Get<CircleMask>() : nullptr;
}

bool HUD::TutorialMaskShowing() const {
  return circleMask && circleMask->Active();
}

void HUD::SetupCircle(bool init) {
  if (CircleMask* mask = Mask()) mask->Move(init, circleCoordinates.at(currentCircle));
}

void HUD::MoveToNextCircle() {
  // Rooms call this at every pick-up of a lesson's thing, also long after the lesson: only a showing mask moves on.
  if (!tutorialMission || !TutorialMaskShowing()) return;
  ++currentCircle;
  if (!circleCoordinates.contains(currentCircle)) return;
  SetupCircle(false);
  Tools::SetPrefInt(HELP_CIRCLE, currentCircle);
}

void HUD::SetupCircleDelayed() {
  if (CircleMask* mask = Mask()) mask->SetupDelayed(circleCoordinates.at(currentCircle));
}

void HUD::CombineCircle() {
  const engine::Vec2 from = SlotVector("Pallet");
  const engine::Vec2 to = SlotVector("CementWet");
  ++currentCircle;
  if (CircleMask* mask = Mask()) mask->Combine(from, to);
}

void HUD::ItemReturnCircle() {
  try {
    const engine::Vec2 pallet = SlotVector("Pallet");
    if (CircleMask* mask = Mask()) mask->SetSpecificItem(pallet);
  } catch (const std::out_of_range&) {
    // The board is not in the briefcase: the hole stays on the icon.
  }
}

void HUD::BriefcaseCircle() {
  if (CircleMask* mask = Mask()) mask->Briefcase();
}

engine::Vec2 HUD::SlotVector(std::string_view item) {
  engine::Object* slot = Grid() ? Grid()->GetGridItem(item) : nullptr;
  if (!slot) throw std::out_of_range("no slot of the briefcase holds " + std::string(item));
  engine::Vec2 at = slot->WorldPosition();
  if (!inventory) return at;
  // The panel may still be sliding in: the hole goes where the slot will be once it is open.
  const engine::Affine parent = inventory->Parent() ? inventory->Parent()->WorldTransform() : engine::Affine{};
  const engine::Affine open =
      parent * engine::Affine::Make({inventory->position.x, inventoryOpenY_}, inventory->rotation, inventory->scale);
  return open.Apply(inventory->WorldTransform().Inverse().Apply(at));
}

}  // namespace game
