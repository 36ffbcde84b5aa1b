/*
 * Owns the advert placements and the banner, and answers the game's requests to show them.
 * Start-up is a chain in which each step waits for the one before: consent update, consent form,
 * mediation start, then the first loads and the banner. A refusal or an error breaks the chain,
 * and then no placement is loaded and show requests report failure. Work from other threads
 * reaches the main thread through the queue that OnFrame drains. One manager is kept across
 * scenes.
 */
#include "game/ads/AdsManager.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/Object.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/state/Tools.h"

namespace game {

namespace {

AdsManager* kept = nullptr;

// Holds the platform until a manager is created. Being a function's static, it exists whenever
// SetPlatform is first called.
AdsManager::Platform& PendingPlatform() {
  static AdsManager::Platform platform;
  return platform;
}

// The thread is detached and nobody can cancel it, so the action must cope with its targets being
// gone; AdFormat passes one that holds only weak pointers.
void SleepThenRun(double seconds, std::function<void()> then) {
  std::thread([seconds, then = std::move(then)] {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    then();
  }).detach();
}

// A random identifier in its 36-character hyphenated lower-case form.
std::string NewUserId(engine::Random& random) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
    int digit = random.Range(0, 16);
    // Follows the version 4 UUID layout: digit 12 is a fixed 4 and digit 16 is one of 8, 9, a or
    // b. A drawn 13, for example, gives 8 + 13 % 4 = 9.
    if (i == 12) digit = 4;
    if (i == 16) digit = 8 + digit % 4;
    id += kHex[digit];
  }
  return id;
}

}  // namespace

// Takes effect only for a manager created later, because OnCreate copies the platform once.
void AdsManager::SetPlatform(Platform platform) {
  PendingPlatform() = std::move(platform);
}

AdsManager::AdsManager() = default;

AdsManager::~AdsManager() {
  // A surplus copy that is destroyed must not clear the pointer to the kept one.
  if (kept == this) kept = nullptr;
}

// Prefers a manager already placed in the scene and runs its creation step early if need be;
// started_ turns a repeated call into a no-op. Only if that leaves none kept is a new object made.
AdsManager& AdsManager::Instance(engine::World& world) {
  if (kept) return *kept;
  if (auto* placed = world.FindComponent<AdsManager>()) {
    placed->OnCreate();
    if (kept) return *kept;
  }
  engine::Object& object = world.SceneRoot().AddChild("AdsManager");
  auto& made = object.Add<AdsManager>();
  made.OnCreate();
  return made;
}

AdsManager& AdsManager::Instance() {
  return Instance(Game::Current().World());
}

AdsManager* AdsManager::Existing() {
  return kept;
}

void AdsManager::OnCreate() {
  if (kept == this || started_) return;
  started_ = true;
  // A later copy removes its own object and stops before it creates placements or asks for consent
  // a second time.
  if (kept) {
    GetObject().Destroy();
    return;
  }
  kept = this;
  GetWorld().Keep(GetObject());
  platform_ = PendingPlatform();
  if (!platform_.wait) platform_.wait = SleepThenRun;
  AdContext context{platform_.mediation.get(), queue_, platform_.wait};
  // The placements must be owned by shared_ptr, because AdFormat::Load takes weak_from_this for
  // its notices. They also hold a plain pointer to the mediation service, which platform_ keeps.
  for (const std::string& id : platform_.rewardedPlacements)
    _rewardedAds.push_back(std::make_shared<RewardedAdFormat>(id, context));
  for (const std::string& id : platform_.interstitialPlacements)
    _interstitialAds.push_back(std::make_shared<InterstitialAdFormat>(id, context));
  Init();
}

void AdsManager::OnFrame() {
  queue_->Drain();
}

void AdsManager::Init() {
  if (platform_.consent) platform_.consent->RaiseEventsOnMainThread();
  if (platform_.inEditor || !platform_.consent || !platform_.mediation) return;
  platform_.consent->RequestConsentInfoUpdate(
      [this, self = engine::Handle<AdsManager>(this)](std::optional<std::string> error) {
        if (self) OnConsentInfoUpdated(error);
      });
}

void AdsManager::OnConsentInfoUpdated(const std::optional<std::string>& consentError) {
  if (consentError) {
    spdlog::error("Advert consent could not be updated: {}", *consentError);
    return;
  }
  platform_.consent->LoadAndShowConsentFormIfRequired(
      [this, self = engine::Handle<AdsManager>(this)](std::optional<std::string> formError) {
        if (!self) return;
        if (formError) {
          spdlog::error("The advert consent form failed: {}", *formError);
          return;
        }
        // A form that closes without error is not yet consent; the service has the last word.
        if (platform_.consent->CanRequestAds()) LoadMediationConfigAds();
      });
}

void AdsManager::LoadMediationConfigAds() {
  // The identifier is made once and stored, so later runs send the same one.
  std::string userId = Tools::GetPrefString(UUID, "");
  if (userId.empty()) {
    userId = NewUserId(GetWorld().GetRandom());
    Tools::SetPrefString(UUID, userId);
  }
  MediationSettings settings{std::string(MEDIATION_APP_ID), testMediation, false, userId};
  platform_.mediation->Start(settings, [this, self = engine::Handle<AdsManager>(this)] {
    if (!self) return;
    for (auto& format : _rewardedAds) format->Load();
    for (auto& format : _interstitialAds) format->Load();
    // Must be set before the posted action runs, since CreateMediationBanner returns at once
    // without it.
    adsInitialized = true;
    queue_->Post([this, self] {
      if (self) CreateMediationBanner();
    });
  });
  platform_.mediation->PauseGameWhileAdShows(true);
}

// The callback gets 0 when the advert was shown and -1 when it was not. Off mobile or in the
// editor it gets 0 at once, so the game carries on as if one had been shown.
void AdsManager::ShowInter(InterCallback callback) {
  if (!platform_.isMobile || platform_.inEditor) {
    if (callback) callback(0);
    return;
  }
  ShowingAd = true;
  ShowInterstitialMediation([this, self = engine::Handle<AdsManager>(this), callback](bool shown) {
    if (self) ShowingAd = false;
    if (callback) callback(shown ? 0 : -1);
  });
}

// In the editor the reward is granted at once, without an advert.
void AdsManager::ShowRewardedAd(RewardedCallback callback) {
  if (platform_.inEditor) {
    if (callback) callback(true);
    return;
  }
  rewardedCallback = callback;
  ShowingAd = true;
  ShowRewardedMediation([this, self = engine::Handle<AdsManager>(this), callback](bool, bool earned) {
    // Here the callback runs while ShowingAd is still true, whereas ShowInter clears the flag
    // first.
    if (callback) callback(earned);
    if (self) ShowingAd = false;
  });
}

void AdsManager::ShowInterstitialMediation(std::function<void(bool shown)> onFinished) {
  if (InterstitialAdFormat* format = SelectInterstitialAdWithMaxEcpm()) {
    format->Show(std::move(onFinished));
    return;
  }
  // With nothing ready the failure is posted, so the callback runs when the queue is drained and
  // not inside this call.
  queue_->Post([onFinished] { onFinished(false); });
}

void AdsManager::ShowRewardedMediation(std::function<void(bool dismissed, bool earned)> onFinished) {
  if (RewardedAdFormat* format = SelectRewardedAdWithMaxEcpm()) {
    format->Show(std::move(onFinished), {});
    return;
  }
  queue_->Post([onFinished] { onFinished(false, false); });
}

template <class Format>
static Format* BestReady(const std::vector<std::shared_ptr<Format>>& formats) {
  Format* best = nullptr;
  for (const auto& f : formats)
    if (f->IsReady() && (!best || f->Ecpm > best->Ecpm)) best = f.get();
  return best;
}

InterstitialAdFormat* AdsManager::SelectInterstitialAdWithMaxEcpm() const {
  return BestReady(_interstitialAds);
}

RewardedAdFormat* AdsManager::SelectRewardedAdWithMaxEcpm() const {
  return BestReady(_rewardedAds);
}

bool AdsManager::IsRewardedReady() const {
  return SelectRewardedAdWithMaxEcpm() != nullptr;
}

bool AdsManager::IsInterstitialReady() const {
  return SelectInterstitialAdWithMaxEcpm() != nullptr;
}

// A screen that reports no density is taken at the base one, so that no position divides by zero.
ScreenMetrics AdsManager::Screen() const {
  ScreenMetrics s = platform_.mediation ? platform_.mediation->Screen() : ScreenMetrics{};
  // Written as a negation so that a NaN density is replaced as well as zero or a negative one.
  if (!(s.dpi > 0)) s.dpi = BASE_DPI;
  return s;
}

// Drops the fraction: at twice the base density, 101 pixels give 50.
int AdsManager::PixelToDp(float pixels) const {
  return static_cast<int>(pixels * BASE_DPI / Screen().dpi);
}

// Gives the left edge that centres the banner. A 1280-pixel screen at base density with a 300 dp
// banner gives 640 - 150 = 490.
int AdsManager::CalculateHorizontalCenterForMREC() const {
  const ScreenMetrics s = Screen();
  const int width = static_cast<int>(std::trunc(s.width * BASE_DPI / s.dpi));
  const int banner = platform_.mediation ? platform_.mediation->BannerWidth() : 0;
  return width / 2 - banner / 2;
}

// Puts the banner's left edge on the middle of the screen and centres it vertically. For 1280 by
// 720 at base density and a 250 dp height that is x 640, y 360 - 125 = 235.
std::pair<int, int> AdsManager::RightPosition() const {
  const ScreenMetrics s = Screen();
  const int bannerHeight = platform_.mediation ? platform_.mediation->BannerHeight() : 0;
  const int x = static_cast<int>(std::trunc(s.width * BASE_DPI / s.dpi * 0.5f));
  const int y = static_cast<int>(std::trunc(s.height * BASE_DPI / s.dpi)) / 2 - bannerHeight / 2;
  return {x, y};
}

std::pair<int, int> AdsManager::CenterPosition() const {
  const ScreenMetrics s = Screen();
  const int bannerWidth = platform_.mediation ? platform_.mediation->BannerWidth() : 0;
  const int bannerHeight = platform_.mediation ? platform_.mediation->BannerHeight() : 0;
  const int x = static_cast<int>(std::trunc(s.width * BASE_DPI / s.dpi * 0.5f - bannerWidth / 2));
  // The banner sits 30 dp above the true centre: on the same screen y is 360 - 125 - 30 = 205.
  const int y = static_cast<int>(std::trunc(s.height * BASE_DPI / s.dpi * 0.5f - bannerHeight / 2)) - 30;
  return {x, y};
}

void AdsManager::CreateBanner() {
  CreateMediationBanner();
}

void AdsManager::CreateMediationBanner() {
  if (!adsInitialized || !platform_.mediation) return;
  bannerMediation = platform_.mediation->CreateBanner(MEDIATION_BANNER_ID, CalculateHorizontalCenterForMREC(), 32);
  if (!bannerMediation) return;
  bannerMediation->Load();
  // Loaded but hidden, so that it stays off the screen until a show call.
  bannerMediation->Hide();
}

void AdsManager::SetBannerToRight() {
  if (!bannerMediation) return;
  const auto [x, y] = RightPosition();
  bannerMediation->SetPosition(x, y);
}

void AdsManager::SetBannerToCenter() {
  if (!bannerMediation) return;
  const auto [x, y] = CenterPosition();
  bannerMediation->SetPosition(x, y);
}

void AdsManager::ShowBannerRight() {
  if (bannerMediation) {
    bannerMediation->Show();
    bannerMediation->Load();
  } else {
    CreateMediationBanner();
  }
  // A new banner starts at the top centre, so it too has to be moved. If none could be made, this
  // does nothing.
  SetBannerToRight();
}

void AdsManager::ShowBannerAndCenter() {
  if (bannerMediation) {
    bannerMediation->Show();
    bannerMediation->Load();
  } else {
    CreateMediationBanner();
  }
  SetBannerToCenter();
}

void AdsManager::HideBannerAndDecenter() {
  if (!bannerMediation) return;
  bannerMediation->Hide();
  // ShowBanner sets no position, so the place left here is where it would next appear.
  SetBannerToRight();
}

void AdsManager::HideBanner() {
  if (bannerMediation) bannerMediation->Hide();
}

void AdsManager::DestroyBanner() {
  // A disposed banner is gone: later calls do nothing until the next overlay creates one.
  bannerMediation.reset();
}

void AdsManager::ShowBanner() {
  if (!bannerMediation) return;
  bannerMediation->Show();
  // Asks for a new advert each time the banner is shown again.
  bannerMediation->Load();
}

}  // namespace game
