/*
 * Ties component names to factories and fills two overlay hooks; the hooks ask for the HUD at each
 * call, not at registration, and do nothing while none exists.
 */
#include "game/tutorial/GuidanceComponents.h"

#include "game/cues/Hotspot.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/tutorial/CircleMask.h"

namespace game {

void RegisterGuidanceComponents(engine::World& world) {
  world.RegisterComponent("CircleMask", [] { return std::make_unique<CircleMask>(); });
  world.RegisterComponent("Hotspot", [] { return std::make_unique<Hotspot>(); });
  Hooks().moveToNextCircle = [] {
    if (HUD::Exists()) HUD::Instance()->MoveToNextCircle();
  };
  Hooks().clickSnowMap = [] {
    if (HUD::Exists()) HUD::Instance()->OpenMissionMap();
  };
}

}  // namespace game
