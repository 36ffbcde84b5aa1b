#include "game/hud/CaseDossier.h"

#include "engine/World.h"
#include "game/controller/GameController.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/ItemsModal.h"
#include "game/mission/Items.h"
#include "game/state/Tools.h"

namespace game {

void CaseDossier::OnPointer(const engine::PointerEvent& event) {
  if (event.button != engine::PointerButton::Left || ItemsModal::Showing()) return;
  engine::Object* made = GetWorld().Instantiate(ItemsModal::TEMPLATE);
  ItemsModal* modal = made ? made->Get<ItemsModal>() : nullptr;
  if (!modal) return;
  if (GameController* controller = GameController::instance()) controller->PlaySound(Sound::switch2);
  // The briefing as the mission's desk gave it, with the dead man's picture pinned to it; a file offers no hint. Its
  // close button has an action, so that the viewer does not become a notice with its hint button alone.
  const std::string mission = Tools::GetCurrentMission();
  modal->Show(std::string(Items::DEAD_BODY), LookUpText(mission + "MissionTitle"),
              LookUpText(mission + "MissionContent"), "", LookUpText("Close"), {}, [modal] { modal->Close(); });
  if (engine::Object* hint = made->FindDeep("HintButton")) hint->SetActive(false);
}

}  // namespace game
