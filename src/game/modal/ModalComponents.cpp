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
#include "game/ui/GridLayout.h"
#include "game/ui/InputField.h"
#include "game/ui/MouseEvents.h"
#include "game/ui/UIButton.h"
#include "game/ui/UICursor.h"
#include "game/ui/UISlider.h"

namespace game {

namespace {

template <class T>
void Add(engine::World& world, const char* name) {
  world.RegisterComponent(name, [] { return std::make_unique<T>(); });
}

}  // namespace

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
  Add<ConfigurationModal>(world, "ConfigurationModal");
  Add<ControlsUIModal>(world, "ControlsUIModal");
  Add<MenuController>(world, "MenuController");
  Add<AdsManager>(world, "AdsManager");
  Add<RemoteConfigManager>(world, "RemoteConfigManager");
  Add<AutoFade>(world, "AutoFade");
}

}  // namespace game
