#include "frontend/RegisterScreens.h"

#include "frontend/AchievementsScene.h"
#include "frontend/BackButton.h"
#include "frontend/CreditsScene.h"
#include "frontend/MapScene.h"
#include "frontend/MenuScene.h"
#include "frontend/MissionDetailSceneNew.h"
#include "frontend/ModalFax.h"
#include "frontend/OptionsScene.h"
#include "frontend/SplashScene.h"
#include "game/Constants.h"

namespace frontend {
namespace {

template <class T>
void Screen(engine::World& world, std::string_view scene) {
  world.RegisterScene(std::string(scene), [](engine::World&, engine::Object& root) { root.Add<T>(); });
}

}  // namespace

void RegisterScreens(engine::World& world) {
  world.RegisterComponent("ModalFax", [] { return std::make_unique<ModalFax>(); });
  world.RegisterComponent("BackButton", [] { return std::make_unique<BackButton>(); });
  Screen<SplashScene>(world, "Splash");
  Screen<MenuScene>(world, game::SCENE_MENU);
  Screen<MapScene>(world, game::SCENE_MAP);
  Screen<MissionDetailSceneNew>(world, game::SCENE_MISSION_DETAIL);
  Screen<OptionsScene>(world, game::SCENE_OPTIONS);
  Screen<CreditsScene>(world, game::SCENE_CREDITS);
  Screen<AchievementsScene>(world, game::SCENE_ACHIEVEMENTS);
}

}  // namespace frontend
