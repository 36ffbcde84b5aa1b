#include "frontend/RegisterScreens.h"

#include "frontend/AchievementsScene.h"
#include "frontend/BackButton.h"
#include "frontend/CameraRatio.h"
#include "frontend/CreditsScene.h"
#include "frontend/MapScene.h"
#include "frontend/MenuScene.h"
#include "frontend/MissionDetailSceneNew.h"
#include "frontend/ModalFax.h"
#include "frontend/OptionsScene.h"
#include "frontend/SplashScene.h"
#include "frontend/account/DummyManager.h"
#include "frontend/account/EmailConfirmationModal.h"
#include "frontend/account/EmailModal.h"
#include "game/Constants.h"

namespace frontend {
namespace {

// Each screen's component sits on an object of its own, named like its class, ahead of the scene's pictures; a menu
// screen also fits its camera to a wide window.
template <class T>
void Screen(engine::World& world, std::string_view scene, const char* component, bool menu = true) {
  world.RegisterScene(std::string(scene), [component, menu](engine::World&, engine::Object& root) {
    if (menu) root.AddChild("CameraRatio").Add<CameraRatio>();
    root.AddChild(component).Add<T>();
  });
}

}  // namespace

void RegisterScreens(engine::World& world) {
  world.RegisterComponent("ModalFax", [] { return std::make_unique<ModalFax>(); });
  world.RegisterComponent("BackButton", [] { return std::make_unique<BackButton>(); });
  // The collectibles screen names its manager itself, on the group that holds the whole screen.
  world.RegisterComponent("DummyManager", [] { return std::make_unique<DummyManager>(); });
  world.RegisterComponent("EmailModal", [] { return std::make_unique<EmailModal>(); });
  world.RegisterComponent("EmailConfirmationModal", [] { return std::make_unique<EmailConfirmationModal>(); });
  Screen<SplashScene>(world, "Splash", "SplashScene", false);
  Screen<MenuScene>(world, game::SCENE_MENU, "MenuScene");
  Screen<MapScene>(world, game::SCENE_MAP, "MapScene");
  Screen<MissionDetailSceneNew>(world, game::SCENE_MISSION_DETAIL, "MissionDetailSceneNew");
  Screen<OptionsScene>(world, game::SCENE_OPTIONS, "OptionsScene");
  Screen<CreditsScene>(world, game::SCENE_CREDITS, "CreditsScene");
  Screen<AchievementsScene>(world, game::SCENE_ACHIEVEMENTS, "AchievementsScene");
}

}  // namespace frontend
