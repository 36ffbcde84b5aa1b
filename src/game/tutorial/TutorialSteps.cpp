/*
 * Turns the briefcase's state into lesson progress and decides which targets a step accepts. Frame
 * compares the present state with that of the previous call and acts only on changes, so Begin
 * must first record the state when a lesson starts. The static queries keep no state: they look
 * the HUD's currentCircle up in AIMS, and CircleMask uses them in its pointer filter.
 */
#include "game/tutorial/TutorialSteps.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/hud/HUD.h"
#include "game/inventory/GridManager.h"
#include "game/inventory/ItemsManager.h"
#include "game/room/Interactable.h"
#include "game/state/Tools.h"
#include "game/tutorial/CircleMask.h"

namespace game {

namespace {

bool Within(const engine::Object* holder, const engine::Object& target) {
  return holder && (holder == &target || holder->IsAncestorOf(target));
}

}  // namespace

// A briefcase that is already open is recorded as open, so the next Frame does not take it for a
// fresh opening.
void TutorialSteps::Begin(const HUD& hud) {
  wasOpen_ = hud.showingInventory;
  wasViewing_ = wasOpen_ && hud.selectedAction == HUD::Action::VIEW;
}

void TutorialSteps::Frame(HUD& hud, CircleMask& mask) {
  const bool open = hud.showingInventory;
  const bool viewing = open && hud.selectedAction == HUD::Action::VIEW;
  const bool opened = open && !wasOpen_;
  const bool viewChosen = viewing && !wasViewing_;
  // Closing the briefcase also ends viewing; the test of open keeps that from counting as a choice
  // of USE.
  const bool useChosen = open && wasViewing_ && !viewing;
  wasOpen_ = open;
  wasViewing_ = viewing;
  // Opening comes first: when the briefcase opens with VIEW already chosen, both changes fall in
  // one frame, and ViewChosen judges the step that Opened has left.
  if (opened) Opened(hud);
  if (viewChosen && mask.IsShowing()) ViewChosen(hud, mask);
  if (useChosen && mask.IsShowing()) UseChosen(hud);
}

void TutorialSteps::Opened(HUD& hud) {
  switch (hud.currentCircle) {
    case 4:
    case 10:
      hud.MoveToNextCircle();
      // The VIEW button's hole waits for the panel to arrive.
      if (hud.currentCircle == 11) hud.SetupCircleDelayed();
      break;
    case 20:
      hud.CombineCircle();
      break;
    case 25:
      hud.ItemReturnCircle();
      break;
    default:
      break;
  }
}

void TutorialSteps::ViewChosen(HUD& hud, CircleMask& mask) {
  // Without the lesson's item there is no slot to point at, so the step stays as it is.
  if (hud.currentCircle != 11 || !ItemsManager::ContainsItem(VIEW_LESSON_ITEM)) return;
  hud.currentCircle = 12;
  Tools::SetPrefInt(HELP_CIRCLE, 12);
  mask.MoveSpecificItem(hud.SlotVector(VIEW_LESSON_ITEM));
}

// USE chosen again (the C key) while the hole waits on the bucket would make the next click choose it and close the
// briefcase under the mask: the lesson goes back to the VIEW button instead.
void TutorialSteps::UseChosen(HUD& hud) {
  if (hud.currentCircle != 12) return;
  hud.currentCircle = 11;
  Tools::SetPrefInt(HELP_CIRCLE, 11);
  hud.SetupCircle();
}

bool TutorialSteps::ThroughTheDark(const HUD& hud) {
  const auto aim = std::ranges::find(AIMS, hud.currentCircle, &StepAim::step);
  return aim != std::end(AIMS) && aim->aim == Aim::Pair;
}

std::array<std::string_view, 2> TutorialSteps::PairOf(const HUD& hud) {
  const auto aim = std::ranges::find(AIMS, hud.currentCircle, &StepAim::step);
  if (aim == std::end(AIMS) || aim->aim != Aim::Pair) return {};
  return {aim->name, aim->other};
}

bool TutorialSteps::Allows(const HUD& hud, bool briefcaseHole, const engine::Object& target) {
  // The briefcase hole accepts the icon, closed or open, whatever the step.
  if (briefcaseHole) return Within(hud.briefcase.Get(), target) || Within(hud.briefcaseOpen.Get(), target);
  const auto aim = std::ranges::find(AIMS, hud.currentCircle, &StepAim::step);
  // A step without an entry in AIMS puts no limit on the target.
  if (aim == std::end(AIMS)) return true;
  // The target may be a part of a hotspot, so its ancestors count too. At step 6 the hotspot found
  // must be named "Toolbox"; at step 26 its name does not matter.
  const Interactable* hotspot = target.GetInParent<Interactable>();
  switch (aim->aim) {
    case Aim::Anything:
      return true;
    case Aim::Slot: {
      const GridManager* grid = hud.GetObject().GetInChildren<GridManager>();
      return grid && Within(grid->GetGridItem(aim->name), target);
    }
    case Aim::Pair: {
      const GridManager* grid = hud.GetObject().GetInChildren<GridManager>();
      return grid && (Within(grid->GetGridItem(aim->name), target) || Within(grid->GetGridItem(aim->other), target));
    }
    case Aim::Hotspot:
      return hotspot && hotspot->GetObject().Name() == aim->name;
    case Aim::AnyHotspot:
      return hotspot != nullptr;
  }
  return false;
}

}  // namespace game
