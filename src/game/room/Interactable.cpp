/*
 * Turns a press on a hotspot into corner text, and a click into the scene's bound calls or an item
 * combination. A press starts a 0.2 s timer for the text; the release clears the text and stops a
 * timer that is still running. A click goes to the room's manager while the grid holds a chosen
 * item, and otherwise to the calls bound in the scene. The multitouch flag is shared by all
 * hotspots and set at each press, so the later steps judge the latest press.
 */
#include "game/room/Interactable.h"

#include "engine/World.h"
#include "game/controller/GameController.h"
#include "game/cues/Spotlights.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/GridItem.h"
#include "game/inventory/GridManager.h"
#include "game/menu/MenuController.h"
#include "game/room/BaseManager.h"
#include "game/ui/DummyObject.h"

namespace game {

void Interactable::OnCreate() {
  const engine::ObjectAttributes& a = GetObject().attributes;
  key = a.key;
  grabable = a.Field("grabable") == "true";
  disabled = a.Field("disabled") == "true";
  isArrow = a.Field("isArrow") == "true";
}

void Interactable::OnFirstFrame() {
  Grid();
}

// The handle is empty until a HUD exists and again once the manager is gone, so the search is
// repeated on demand and callers must accept null.
GridManager* Interactable::Grid() {
  if (!gridManager && HUD::Exists()) gridManager = HUD::Instance()->GetObject().GetInChildren<GridManager>();
  return gridManager.Get();
}

const std::string& Interactable::Name() const {
  return GetObject().Name();
}

void Interactable::OnPointer(const engine::PointerEvent& event) {
  switch (event.kind) {
    case engine::PointerKind::Click:
      return OnPointerClick(event);
    case engine::PointerKind::Down:
      return OnPointerDown(event);
    case engine::PointerKind::Up:
      return OnPointerUp(event);
    default:
      return;
  }
}

void Interactable::OnPointerClick(const engine::PointerEvent&) {
  // A click from a two-finger press or during a fade-out stops here, before the spotlights or the
  // click flag are touched.
  if (multitouch || (Hooks().fadingOut && Hooks().fadingOut())) return;
  // Whatever the click does, the lights have told the player what they could.
  if (Tools::showingSpotlights) Tools::HideSpotlights();
  if (blocked) return;
  click = true;
  // A dummy's click is still recorded in the flag above, but runs no calls and leaves the cursor
  // alone.
  if (GetObject().HasTag("Dummy") || GetObject().Get<DummyObject>()) return;
  CancelInvoke("ShowCornerText");
  GridManager* grid = Grid();
  if (grid && grid->selectedItem)
    DoCombination();
  else
    for (const engine::Call& call : GetObject().attributes.click) GetWorld().Dispatch(call, &GetObject());
  // The hand over a hotspot would stay when the hotspot goes or the room changes under it.
  if (MenuController* menu = MenuController::instance()) menu->SetDefaultCursor();
}

void Interactable::OnPointerDown(const engine::PointerEvent& event) {
  HUD* hud = HUD::Exists() ? HUD::Instance() : nullptr;
  if (hud && hud->IsDialogShouting() && Hooks().clickEmpty) Hooks().clickEmpty();
  // A mouse press has event.touch false, so it always lowers a flag left by an earlier touch.
  multitouch = event.touch && GetWorld().Input().Touches() > 1;
  if (multitouch) CleanCornerText();
  if (GameController* controller = GameController::instance()) controller->enteredKey = Name();
  time = GetWorld().Time();
  Invoke("ShowCornerText", HOLD_TIME);
}

void Interactable::OnPointerUp(const engine::PointerEvent&) {
  HUD* hud = HUD::Exists() ? HUD::Instance() : nullptr;
  if (hud && hud->IsDialogShouting() && Hooks().clickEmpty) Hooks().clickEmpty();
  if (GameController* controller = GameController::instance()) controller->enteredKey.clear();
  CleanCornerText();
  // Released after 0.1 s, the timer is still pending and must be stopped, or the text would appear
  // with no finger down; after 0.3 s it has already run.
  if (GetWorld().Time() - time < HOLD_TIME) CancelInvoke("ShowCornerText");
}

void Interactable::DoCombination() {
  BaseManager* room = GetWorld().FindComponent<BaseManager>();
  GridManager* grid = Grid();
  if (room && grid) room->CombineItems(grid->selectedItem.Get(), this);
}

// Runs from the timer, so a dialog opened or a second finger put down since the press is checked
// again here.
void Interactable::ShowCornerText() {
  HUD* hud = HUD::Exists() ? HUD::Instance() : nullptr;
  if (!hud || hud->IsDialogShowing() || multitouch) return;
  GridManager* grid = Grid();
  const GridItem* chosen = grid ? grid->selectedItem.Get() : nullptr;
  if (!chosen)
    hud->UpdateMouseText(GetStringName(Name()));
  else if (chosen->itemName != Name())
    hud->UpdateMouseText(LookUpText("use_in_other", {LookUpText(chosen->itemName), GetStringName(Name())}));
  else
    hud->UpdateMouseText(LookUpText("use_in", {LookUpText(chosen->itemName)}));
}

// With an item chosen the text falls back to that item's own line instead of going blank.
void Interactable::CleanCornerText() {
  if (!HUD::Exists()) return;
  GridManager* grid = Grid();
  const GridItem* chosen = grid ? grid->selectedItem.Get() : nullptr;
  HUD::Instance()->UpdateMouseText(chosen ? LookUpText("use_in", {LookUpText(chosen->itemName)}) : "");
}

std::string Interactable::GetStringName(const std::string& name) const {
  return LookUpText(key.empty() ? name : key);
}

LOOSE_ENDS_HANDLERS(Interactable, engine::Component, ShowCornerText)

}  // namespace game
