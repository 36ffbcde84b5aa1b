// The Snow map is a room of its own: the map goes there from the room the player stands in, and back again when it
// is opened while showing.
#include "engine/World.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/state/Tools.h"
#include "missions/snow/SnowKeys.h"
#include "missions/snow/SnowMission.h"
#include "missions/snow/SnowScenes.h"

namespace missions::snow {

void OpenSnowMap(game::HUD& overlay) {
  using game::Hooks;
  engine::World& world = overlay.GetWorld();
  if (world.SceneName() == SCENE_SNOW_MAP) {
    world.Dispatch({"MapManager:Exit", {}});
    overlay.HideInventory(false);
    return;
  }
  if (overlay.IsDialogShowing() && Hooks().clickEmpty) Hooks().clickEmpty();
  game::Tools::SetPrefString(PREFS_SNOW_MAP_RETURN_SCENE, world.SceneName());
  overlay.HideInventory(false);
  if (Hooks().loadScene) Hooks().loadScene(SCENE_SNOW_MAP);
}

}  // namespace missions::snow
