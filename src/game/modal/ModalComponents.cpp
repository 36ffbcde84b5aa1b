/*
 * Binds component classes to the names that scene and template data use for them.
 * RegisterModalComponents hands the world one factory per class, each made by the Add template.
 * Nothing is constructed here: a component comes into being when the world calls its factory, so
 * the registration has to come before the first scene or template that uses one of these names.
 */
#include "game/modal/ModalComponents.h"

#include "game/ads/AdsManager.h"
#include "game/ads/StandInAdvert.h"
#include "game/config/RemoteConfigManager.h"
#include "game/menu/MenuController.h"
#include "game/modal/CanvasGroupFader.h"
#include "game/modal/CoinsModal.h"
#include "game/modal/CollectableModal.h"
#include "game/modal/ConfigurationModal.h"
#include "game/modal/ControlsUIModal.h"
#include "game/modal/GenericModal.h"
#include "game/modal/GenericUIModal.h"
#include "game/modal/InterRewardedModal.h"
#include "game/modal/PauseModal.h"
#include "game/modal/RateModal.h"
#include "game/scene/AutoFade.h"
#include "game/ui/AnimatedText.h"
#include "game/ui/AspectFilter.h"
#include "game/ui/Bars.h"
#include "game/ui/CameraDragMove.h"
#include "game/ui/CursorInteractive.h"
#include "game/ui/DesktopStore.h"
#include "game/ui/DoubleClickHandler.h"
#include "game/ui/DummyObject.h"
#include "game/ui/FixedCamera.h"
#include "game/ui/GridLayout.h"
#include "game/ui/InputField.h"
#include "game/ui/LocalizedAlignMesh.h"
#include "game/ui/MouseEvents.h"
#include "game/ui/MultiAnimatedText.h"
#include "game/ui/SceneLoader.h"
#include "game/ui/SimpleSpriteClick.h"
#include "game/ui/ToUpperCase.h"
#include "game/ui/UIButton.h"
#include "game/ui/UICursor.h"
#include "game/ui/UISlider.h"
#include "game/ui/ZoomEffect.h"

namespace game {

namespace {

// The name is passed separately from the type, so renaming a class leaves existing data working as
// long as the string stays the same. T must be constructible without arguments.
template <class T>
void Add(engine::World& world, const char* name) {
  // The factory captures nothing, so it keeps no pointer to the name, and each call makes a new T.
  world.RegisterComponent(name, [] { return std::make_unique<T>(); });
}

}  // namespace

// Only the classes listed here can be made by name. ModalBase and QuestionModal have no entry, as
// they serve as bases for the modals that do.
void RegisterModalComponents(engine::World& world) {
  // The modals' clickable objects name it; the overlay's buttons are the plain "Button".
  Add<UIButton>(world, "UIButton");
  Add<UISlider>(world, "UISlider");
  Add<GridLayout>(world, "GridLayout");
  Add<AspectFilter>(world, "AspectFilter");
  Add<AnimatedText>(world, "AnimatedText");
  Add<UICursor>(world, "UICursor");
  Add<MouseEvents>(world, "MouseEvents");
  Add<InputField>(world, "InputField");
  Add<CanvasGroupFader>(world, "CanvasGroupFader");
  Add<GenericModal>(world, "GenericModal");
  Add<GenericUIModal>(world, "GenericUIModal");
  Add<PauseModal>(world, "PauseModal");
  Add<RateModal>(world, "RateModal");
  Add<CoinsModal>(world, "CoinsModal");
  Add<CollectableModal>(world, "CollectableModal");
  Add<InterRewardedModal>(world, "InterRewardedModal");
  Add<StandInAdvert>(world, "StandInAdvert");
  // PauseModal::ClickOptions looks for this component on the template it instantiates and shows no
  // options without it.
  Add<ConfigurationModal>(world, "ConfigurationModal");
  Add<ControlsUIModal>(world, "ControlsUIModal");
  // Registered like any other component, though the modals reach it through the static instance()
  // and Ensure().
  Add<MenuController>(world, "MenuController");
  Add<AdsManager>(world, "AdsManager");
  Add<RemoteConfigManager>(world, "RemoteConfigManager");
  Add<AutoFade>(world, "AutoFade");
  // The small kit that a scene's objects carry by name.
  Add<MultiAnimatedText>(world, "MultiAnimatedText");
  Add<Bars>(world, "Bars");
  Add<CameraDragMove>(world, "CameraDragMove");
  Add<ZoomEffect>(world, "ZoomEffect");
  Add<SimpleSpriteClick>(world, "SimpleSpriteClick");
  Add<DoubleClickHandler>(world, "DoubleClickHandler");
  Add<SceneLoader>(world, "SceneLoader");
  Add<ToUpperCase>(world, "ToUpperCase");
  Add<CursorInteractive>(world, "CursorInteractive");
  Add<FixedCamera>(world, "FixedCamera");
  Add<DummyObject>(world, "DummyObject");
  Add<LocalizedAlignMesh>(world, "LocalizedAlignMesh");
  Add<DesktopStore>(world, "DesktopStore");
}

}  // namespace game
