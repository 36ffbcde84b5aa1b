// The Prison map is the plan of the air ducts in a modal; a second opening closes it.
#include "engine/World.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "missions/prison/PrisonMission.h"

namespace missions::prison {

namespace {

constexpr std::string_view DUCTS_MODAL = "ModalDucts";
constexpr std::string_view DUCTS_TEMPLATE = "Prefabs/Prison/ModalDucts";

}  // namespace

void OpenPrisonMap(game::HUD& overlay) {
  engine::World& world = overlay.GetWorld();
  const auto& hooks = game::Hooks();
  if (world.Find(DUCTS_MODAL) && hooks.modalShowing && hooks.modalShowing(DUCTS_MODAL)) {
    if (hooks.closeModal) hooks.closeModal(DUCTS_MODAL);
    return;
  }
  overlay.HideInventory(true);
  if (engine::Object* ducts = world.Instantiate(DUCTS_TEMPLATE)) world.Dispatch({"Show", {}}, ducts);
}

}  // namespace missions::prison
