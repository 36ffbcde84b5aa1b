// The overlay's share of changing scene: the black fade over the room while the next one loads, the loader bar and
// the interstitial when they are due, and the four timers that make them due. Each timer is a delayed call by name
// on the overlay's object, so leaving the mission, which destroys the overlay, drops every pending one.
#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/World.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/ads/AdsManager.h"
#include "game/config/RemoteConfigManager.h"
#include "game/config/RemoteConfigParams.h"
#include "game/controller/GameController.h"
#include "game/hud/HUD.h"
#include "game/mission/Mission.h"
#include "game/scene/AutoFade.h"
#include "game/state/Tools.h"

namespace game {

namespace {

constexpr std::string_view SUCCESS_KEY = "success";

int Setting(std::string_view name) {
  return RemoteConfigManager::Instance().GetIntRemoteConfigParameter(name);
}

// The mission being played names the settings that time its adverts; outside one, the usual ones hold.
const Mission& Played() {
  static const Mission none{};
  const Mission* record = Game::Exists() ? Game::Current().FindMission(Tools::GetCurrentMission()) : nullptr;
  return record ? *record : none;
}

// The targets of the overlay's delayed calls, which find their handlers by name.
class OverlayTimers final : public engine::Component {
 public:
  const engine::HandlerTable* Handlers() const override;
  void SetupAdInterstitialScenes() { Overlay().SetupAdInterstitialScenes(); }
  void SetupAdInterstitial() { Overlay().SetupAdInterstitial(); }
  void SetupAdDelayedLoaderScenes() { Overlay().SetupAdDelayedLoaderScenes(); }
  void IsUserAMonkey() { Overlay().IsUserAMonkey(); }

 private:
  // There is no null test: Timers adds this component to the overlay's own object, so a HUD stands
  // beside it. It must not be put on another object.
  HUD& Overlay() const { return *GetObject().Get<HUD>(); }
};

LOOSE_ENDS_HANDLERS(OverlayTimers, engine::Component, SetupAdInterstitialScenes, SetupAdInterstitial,
                    SetupAdDelayedLoaderScenes, IsUserAMonkey)

}  // namespace

// Starts the load and the fade to black side by side; FadeCompleted takes over once the screen is
// black and waits for a slower load. Each call raises fadeChange_, so callbacks of an earlier
// change can tell that they are out of date.
void HUD::FadeScene(float speed, std::string_view scene) {
  AutoFade::Instance(GetWorld()).m_Fading = true;
  AutoFade::FadingOut = true;
  ++fadeChange_;
  Start(LoadSceneAsync(std::string(scene)));
  if (fillTween_) fillTween_->Kill();
  if (fadeTween_) fadeTween_->Kill();
  engine::Object* black = fade.Get();
  if (!black) {
    spdlog::error("The overlay has no \"Fade\" image; \"{}\" loads without a fade", scene);
    Start(FadeCompleted(speed));
    return;
  }
  if (engine::Object* bar = black->Find("Rect")) bar->SetActive(false);
  // Only a hidden image starts from clear. One caught halfway through a fade, say at 0.4, goes on
  // from there to black without a jump.
  if (!black->ActiveSelf()) {
    black->alpha = 0;
    black->SetActive(true);
  }
  // It keeps taps off the old room until the new one is there.
  black->passesPointer = false;
  // When a newer FadeScene has raised the count from 3 to 4, the fade that kept 3 starts nothing
  // on completion.
  const int change = fadeChange_;
  fadeTween_ = &GetWorld().GetTweens().Play(engine::AlphaTo(*black, 1, speed)).OnComplete([this, speed, change] {
    if (change == fadeChange_) Start(FadeCompleted(speed));
  });
}

engine::Routine HUD::LoadSceneAsync(std::string scene) {
  syncSceneLoad = GetWorld().LoadSceneAsync(std::move(scene));
  // Keeps the new room from appearing before the screen is black; FadeCompleted lifts the hold.
  syncSceneLoad->allowActivation = false;
  co_return;
}

// Shows the loader bar if it is due, waits for the load, then fades back in, either directly or
// after an interstitial. When both are due the interstitial wins: the bar is skipped and its timer
// starts afresh.
engine::Routine HUD::FadeCompleted(float speed) {
  if (!Exists()) co_return;
  const int change = fadeChange_;
  const int wait = Setting(RemoteConfigParams::SceneLoaderWait);
  if (GameController::showDelayedLoaderScenes && !GameController::showInterstitialScenes) {
    AdsManager::Instance(GetWorld()).ShowBannerAndCenter();
    engine::Object* bar = fade ? fade->Find("Rect") : nullptr;
    engine::Object* fill = bar ? bar->Find("Fill") : nullptr;
    if (bar) bar->SetActive(true);
    // The fill grows in just the time the routine waits below: with a setting of 4 it reaches its
    // full scale after 4 s.
    if (fill)
      fillTween_ = &GetWorld().GetTweens().Play(
          engine::ScaleTo(*fill, {LOADER_FILL_SCALE, fill->scale.y}, static_cast<float>(wait)));
    GameController::showDelayedLoaderScenes = false;
    TriggerDelayedLoaderScene();
    co_await engine::Seconds(wait);
    AdsManager::Instance(GetWorld()).HideBannerAndDecenter();
    if (fillTween_) fillTween_->Kill();
    if (bar) bar->SetActive(false);
    if (fill) fill->scale.x = 1;
  }
  while (syncSceneLoad && !syncSceneLoad->done) {
    // Activation is allowed once the held load reports 0.9; the loop then runs on until it is
    // done.
    if (syncSceneLoad->progress >= 0.9f) syncSceneLoad->allowActivation = true;
    co_await engine::NextFrame();
  }
  syncSceneLoad.reset();
  if (GameController::showDelayedLoaderScenes && GameController::showInterstitialScenes) {
    GameController::showDelayedLoaderScenes = false;
    TriggerDelayedLoaderScene();
  }
  AutoFade::FadingOut = false;
  if (fade) fade->passesPointer = true;
  if (!GameController::showInterstitialScenes) {
    DoFadeOutScene(speed);
    co_return;
  }
  // Both advert timers start over, so that the other advert does not follow right behind this one.
  GameController::showInterstitialScenes = false;
  TriggerAdsTimerScenes();
  RestartAdsTimer();
  engine::Handle<HUD> self = this;
  // The advert may outlast the overlay or meet a further scene change, so the fade back runs only
  // if the overlay lives and no newer change has begun.
  AdsManager::Instance(GetWorld()).ShowInter([self, speed, change](int) {
    if (HUD* hud = self.Get(); hud && hud->fadeChange_ == change) hud->DoFadeOutScene(speed);
  });
}

// Fades the black away and marks the change as finished only once it is clear. Without an image
// the marks are cleared at once, or the game would seem to be fading for good.
void HUD::DoFadeOutScene(float speed) {
  AutoFade::FadingIn = true;
  const auto done = [] {
    AutoFade::FadingIn = false;
    AutoFade::Instance().m_Fading = false;
  };
  engine::Object* black = fade.Get();
  if (!black) return done();
  if (fadeTween_) fadeTween_->Kill();
  engine::Handle<engine::Object> image = black;
  fadeTween_ = &GetWorld().GetTweens().Play(engine::AlphaTo(*black, 0, speed)).OnComplete([done, image] {
    done();
    if (image) image->SetActive(false);
  });
}

// Added on first use. Arming and cancelling both go through here, so they reach the same
// component.
engine::Component& HUD::Timers() {
  if (auto* timers = GetObject().Get<OverlayTimers>()) return *timers;
  return GetObject().Add<OverlayTimers>();
}

void HUD::ArmTimers() {
  TriggerAdsTimerScenes();
  TriggerAdsTimer();
  TriggerDelayedLoaderScene();
  TriggerMonkeyCode();
}

// This setting is in minutes and Invoke takes seconds: 3 becomes 180. The setting in
// TriggerAdsTimer is in seconds already.
void HUD::TriggerAdsTimerScenes() {
  GameController::showInterstitialScenes = false;
  const int minutes = Setting(Played().adsTimeScenes);
  Timers().Invoke("SetupAdInterstitialScenes", static_cast<float>(minutes * 60));
}

void HUD::SetupAdInterstitialScenes() {
  GameController::showInterstitialScenes = true;
}

void HUD::TriggerAdsTimer() {
  GameController::showInterstitial = false;
  const int seconds = Setting(Played().adsTimeLose);
  Timers().Invoke("SetupAdInterstitial", static_cast<float>(seconds));
}

void HUD::SetupAdInterstitial() {
  GameController::showInterstitial = true;
}

// Lowers the flag as well, so an advert already due is called off along with a pending one.
void HUD::CancelAdsTimer() {
  GameController::showInterstitial = false;
  Timers().CancelInvoke("SetupAdInterstitial");
}

void HUD::RestartAdsTimer() {
  CancelAdsTimer();
  TriggerAdsTimer();
}

void HUD::RestartAdsTimerScenes() {
  Timers().CancelInvoke("SetupAdDelayedLoaderScenes");
  GameController::showInterstitialScenes = false;
  Timers().CancelInvoke("SetupAdInterstitialScenes");
  TriggerAdsTimerScenes();
}

// A setting of -1 leaves the timer off. The earlier call is cancelled first, so at most one is
// pending.
void HUD::TriggerDelayedLoaderScene() {
  Timers().CancelInvoke("SetupAdDelayedLoaderScenes");
  const int seconds = Setting(RemoteConfigParams::SceneLoaderTimeTrigger);
  if (seconds != -1) Timers().Invoke("SetupAdDelayedLoaderScenes", static_cast<float>(seconds));
}

void HUD::SetupAdDelayedLoaderScenes() {
  GameController::showDelayedLoaderScenes = true;
}

// Starts the count from zero at each call, and not at all once the success mark is saved.
void HUD::TriggerMonkeyCode() {
  CancelMonkeyCode();
  if (Tools::GetPrefBool(SUCCESS_KEY, false)) return;
  Timers().Invoke("IsUserAMonkey", static_cast<float>(Setting(RemoteConfigParams::MonkeyTime)));
}

void HUD::CancelMonkeyCode() {
  GameController::isUserAMonkey = false;
  Timers().CancelInvoke("IsUserAMonkey");
}

void HUD::IsUserAMonkey() {
  GameController::isUserAMonkey = true;
  if (ControllerServices().showMonkeySpotlights) ControllerServices().showMonkeySpotlights();
}

// Drops pending calls only: flags already raised stay raised, and the IsUserAMonkey call runs on.
void HUD::CancelTimers() {
  for (const std::string_view call : {"SetupAdInterstitialScenes", "SetupAdInterstitial", "SetupAdDelayedLoaderScenes"})
    Timers().CancelInvoke(call);
}

// ShowingAd is left standing on the way to the background and cleared on the return, so coming
// back from an advert opens no pause.
void HUD::OnNotice(engine::Notice notice) {
  if (notice != engine::Notice::Background && notice != engine::Notice::Foreground) return;
  const bool pause = notice == engine::Notice::Background;
  AdsManager* ads = AdsManager::Existing();
  if (ads && ads->ShowingAd) {
    if (!pause) ads->ShowingAd = false;
    return;
  }
  if (pause || GetWorld().Find("PauseModal") || AutoFade::Fading()) return;
  if (GameController* controller = GameController::instance()) controller->ShowPauseModal();
}

}  // namespace game
