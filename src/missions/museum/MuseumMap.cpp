// The Museum map is a paper in a modal: it makes the other papers of the mission give way, and a second opening
// closes it.
#include "engine/World.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "missions/museum/MuseumMission.h"

namespace missions::museum {

namespace {

constexpr std::string_view MAP_MODAL = "MapModal";
constexpr std::string_view MAP_TEMPLATE = "Prefabs/Museum/MapModal";
constexpr std::string_view OTHER_PAPERS[] = {"ModalEmbalmmentBook", "ModalCartridge"};

bool Showing(engine::World& world, std::string_view modal) {
  return world.Find(modal) && game::Hooks().modalShowing && game::Hooks().modalShowing(modal);
}

void Close(std::string_view modal) {
  if (game::Hooks().closeModal) game::Hooks().closeModal(modal);
}

}  // namespace

void OpenMuseumMap(game::HUD& overlay) {
  engine::World& world = overlay.GetWorld();
  for (const std::string_view other : OTHER_PAPERS)
    if (Showing(world, other)) Close(other);
  overlay.HideInventory(true);
  if (Showing(world, MAP_MODAL)) {
    Close(MAP_MODAL);
    return;
  }
  if (engine::Object* map = world.Instantiate(MAP_TEMPLATE)) {
    map->SetName(std::string(MAP_MODAL));
    world.Dispatch({"Show", {}}, map);
  }
}

}  // namespace missions::museum
