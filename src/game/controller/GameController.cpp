/*
 * Runs what outlives a single room: keys and touches, sounds, the pause, the seats question and
 * work queued by other threads. The first controller created is kept, and later copies destroy
 * themselves in OnCreate. In each frame the kept one drops finished sounds, reads keys and
 * touches, drains the queue and then announces a new hint. InstallOverlayServices fills the hooks
 * through which scene and overlay code reach the controller and the overlay. Hint and advert
 * requests pass to a HintOffer for the current mission.
 */
#include "game/controller/GameController.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/Object.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/config/Parameters.h"
#include "game/controller/MissionEnd.h"
#include "game/dialog/ModalInput.h"
#include "game/hint/HintOffer.h"
#include "game/hint/Pager.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/GridManager.h"
#include "game/inventory/ItemsManager.h"
#include "game/menu/MenuController.h"
#include "game/mission/Mission.h"
#include "game/modal/PauseModal.h"
#include "game/room/Fades.h"
#include "game/room/Interactable.h"
#include "game/scene/AutoFade.h"
#include "game/scene/LoadScene.h"
#include "game/scene/ServiceHooks.h"
#include "game/state/Tools.h"
#include "game/text/Texts.h"

namespace game {

namespace {

GameController* kept = nullptr;

// Work posted from other threads. The lock is re-entrant, so an action may post more while the queue drains.
struct ActionQueue {
  std::recursive_mutex lock;
  std::deque<std::function<void()>> actions;
};

// One queue serves the whole process, so posted work survives a change of controller until it is
// drained or dropped.
ActionQueue& Queue() {
  static ActionQueue queue;
  return queue;
}

// A hook that nobody has set counts as "no".
bool Ask(const std::function<bool()>& hook) {
  return hook && hook();
}

// Asks for the instance only when one exists, so callers must expect null before the overlay is
// made and after it is destroyed.
HUD* Overlay() {
  return HUD::Exists() ? HUD::Instance() : nullptr;
}

bool InventoryOpen() {
  const HUD* hud = Overlay();
  return hud && hud->showingInventory;
}

// An installed hook decides alone; the overlay's own mask counts only when there is no hook.
bool TutorialMaskShowing(const HUD& hud) {
  if (ControllerServices().tutorialMaskShowing) return ControllerServices().tutorialMaskShowing();
  return hud.circleMask && hud.circleMask->Active();
}

constexpr std::string_view OPTIONS_MODALS[] = {"ConfigurationModal", "ControlsUIModal"};
constexpr std::string_view TRAIN_TICKET = "TrainTicket";
constexpr std::string_view TRAIN_TICKET_MODIFIED = "TrainTicketModified";
constexpr std::string_view CHANGED_SEAT_KEY = "trainChangedSeatNumber";

}  // namespace

ControllerHooks& ControllerServices() {
  static ControllerHooks hooks;
  return hooks;
}

// None of these lambdas captures anything: each looks up the overlay or controller when it is
// called, so the hooks stay valid after either is destroyed and made again.
void InstallOverlayServices() {
  ServiceHooks& services = Services();
  services.fadeScene = [](float speed, std::string_view scene) {
    if (HUD* hud = HUD::Instance()) return hud->FadeScene(speed, scene);
    // Without the overlay's template there is nothing to fade behind; the change still happens.
    spdlog::error("No overlay to fade behind; \"{}\" loads at once", scene);
    // Clears the fade's state before loading, so the next scene change does not find this one
    // still under way.
    AutoFade::OverlayDestroyed();
    Game::Current().World().LoadScene(std::string(scene));
  };
  services.overlayExists = [] { return HUD::Exists(); };
  // With no overlay to cancel the code, only the flag is lowered.
  services.cancelMonkeyCode = [] {
    if (HUD* hud = Overlay())
      hud->CancelMonkeyCode();
    else
      GameController::isUserAMonkey = false;
  };
  services.destroyOverlay = [] {
    if (HUD* hud = Overlay()) hud->Destroy();
  };
  services.unselectItem = [] {
    if (HUD* hud = Overlay()) hud->UnselectItem();
  };
  services.showPauseModal = [] {
    if (GameController* controller = GameController::instance()) controller->ShowPauseModal();
  };

  HudHooks& hud = Hooks();
  // The overlay's fade and its held load go with it; the next change must not find a change under way.
  hud.overlayDestroyed = [] { AutoFade::OverlayDestroyed(); };
  hud.loadScene = [](std::string_view scene) { Tools::LoadScene(scene); };
  hud.fadingOut = [] { return AutoFade::FadingOut; };
  hud.fading = [] { return AutoFade::Fading(); };
  // Copies the hook assigned above, so that assignment has to come first.
  hud.showPauseModal = services.showPauseModal;

  // The listener below needs a Game; the hooks above are set even without one.
  if (!Game::Exists()) return;
  // Any progress goes to the overlay's monkey code, but only a hint raises newHint, which
  // CheckNewHint takes up in the controller's frame.
  Game::Current().OnProgress([](std::string_view, bool isHint) {
    if (HUD* overlay = Overlay()) overlay->TriggerMonkeyCode();
    if (GameController* controller = GameController::instance(); controller && isHint) controller->newHint = true;
  });
}

GameController::GameController() : sounds_(0.005f, 0.02f) {}

GameController::~GameController() {
  // A rejected copy also ends here and must not clear the pointer to the controller that stays.
  if (kept == this) kept = nullptr;
}

GameController* GameController::instance() {
  return kept;
}

void GameController::Destroy() {
  if (kept) kept->GetObject().Destroy();
}

void GameController::OnCreate() {
  sounds_.SetWorld(GetWorld());
  currentMission = Tools::GetCurrentMission();
  // The copy removes its own object and leaves `kept` as it was, so callers of instance() never
  // see the copy.
  if (kept && kept != this) {
    GetObject().Destroy();
    return;
  }
  kept = this;
  kept_ = true;
  GetWorld().Keep(GetObject());
}

void GameController::OnFirstFrame() {
  if (kept != this) return;
  if (HUD* hud = Overlay()) gridManager = hud->GetObject().GetInChildren<GridManager>();
}

// An overlay made after the first frame (the first scene change makes it) is found when first needed.
GridManager* GameController::Grid() {
  if (!gridManager)
    if (HUD* hud = Overlay()) gridManager = hud->GetObject().GetInChildren<GridManager>();
  return gridManager.Get();
}

void GameController::OnFrame() {
  // A later room's copy lives one more frame before it goes; only the kept one reads the input.
  if (kept != this) return;
  sounds_.RemoveFinished();
  HUD* hud = Overlay();
  ReadKeys(hud);
  if (CheckForSingleTouch()) ShowTapMark();
  const engine::InputState& input = GetWorld().Input();
  // The S key and a touch with two or more fingers do the same thing, and both are ignored while
  // the spotlights, the inventory or a modal already show.
  if ((input.Released(engine::Key::S) || CheckForMultitouch()) && !Ask(ControllerServices().showingSpotlights) &&
      !InventoryOpen() && !Parameters::SHOWING_MODAL && ControllerServices().showSpotlights)
    ControllerServices().showSpotlights();
  // Stored only after the touch checks, since CheckForSingleTouch compares this frame's count with
  // the last one.
  lastTouches_ = input.Touches();
  // Draining before the hint check lets a hint found by a queued action be announced in this same
  // frame.
  DrainQueue();
  CheckNewHint();
}

void GameController::ReadKeys(HUD* hud) {
  const engine::InputState& input = GetWorld().Input();
  const bool maskShowing = hud && TutorialMaskShowing(*hud);
  // A modal that used this Escape has consumed it, so it never reaches here.
  if (input.Released(engine::Key::Escape) && !(hud && (hud->showingInventory || hud->pauseDisabled)) && !maskShowing &&
      !GetWorld().Find("InterRewardedModal")) {
    // One Escape does one thing: it puts down the selected item, or else closes the pause, or else
    // opens it. During a scene fade with no pause open it does nothing.
    GridManager* grid = Grid();
    if (grid && grid->selectedItem) {
      if (hud) hud->UnselectItem();
    } else if (engine::Object* pause = GetWorld().Find("PauseModal"); pause || AutoFade::Fading()) {
      if (PauseModal* modal = pause ? pause->Get<PauseModal>() : nullptr) modal->Close();
    } else {
      ShowPauseModal();
    }
  }
  if (input.Released(engine::Key::H)) ShowAdsModal(false);
  // Under the tutorial's mask too: V is how the VIEW lesson may be taken.
  if (hud && hud->showingInventory) {
    // V is tested first, so if both keys are released in one frame the item is viewed and not
    // used.
    if (input.Released(engine::Key::V))
      hud->ViewItem();
    else if (input.Released(engine::Key::C))
      hud->UseItem(true);
  }
}

// The touch count includes the finger that lifts in this frame only through the count of the frame before.
bool GameController::CheckForSingleTouch() {
  // The click lasts one frame at most. For touches, a count of 1 and then 0 is a finger lifting,
  // and 0 and then 1 is one landing; 2 and then 0 is neither, so it leaves no tap mark.
  Interactable::click = false;
  const int touches = GetWorld().Input().Touches();
  const bool ended = lastTouches_ == 1 && touches == 0;
  const bool began = lastTouches_ == 0 && touches == 1;
  if (ended && !Interactable::multitouch) return true;
  // The first single touch after a multitouch puts the spotlights away and returns false, so it is
  // not taken for a tap.
  if (began && Interactable::multitouch && Ask(ControllerServices().showingSpotlights) &&
      Services().forceHideSpotlights)
    Services().forceHideSpotlights();
  return false;
}

bool GameController::CheckForMultitouch() const {
  return GetWorld().Input().Touches() > 1;
}

void GameController::ShowTapMark() {
  if (InventoryOpen() || Parameters::SHOWING_MODAL) return;
  engine::Object* mark = GetWorld().Instantiate(TAP_MARK);
  if (!mark) return;
  mark->SetName("TapMark");
  mark->order = TAP_MARK_ORDER;
  if (engine::Object* child = mark->Find("Mark")) {
    child->order = TAP_MARK_ORDER;
    child->SetWorldPosition(GetWorld().Input().PointerPosition());
    Tools::FadeOutUIImage(*child, TAP_MARK_SECONDS);
  }
  auto end = std::make_unique<engine::Sequence>();
  // The wait equals the fade's length, so the mark goes once it is invisible. The callback holds a
  // bare pointer to the mark, which is why the sequence gets the mark as its owner.
  end->AppendInterval(TAP_MARK_SECONDS).AppendCallback([mark] { mark->Destroy(); });
  end->SetOwner(mark);
  GetWorld().GetTweens().Play(std::move(end));
}

void GameController::CheckNewHint() {
  if (!newHint) return;
  // Lowered before the effect runs, so several hints in one frame give one effect. It is lowered
  // without a hook too, and that hint is then not announced later.
  newHint = false;
  if (ControllerServices().pagerIconEffect) ControllerServices().pagerIconEffect();
}

void GameController::OnFixedStep() {
  sounds_.FixedStep();
}

void GameController::PlaySound(Clip clip) {
  if (clip.name.empty()) return;
  // Range leaves out its upper bound, as the picks by index below rely on. The draw is 0 to 99,
  // and 0 to 54 make 55 of those 100 values, for which the second siren gives way to the first.
  if (clip == Sound::policeSiren2 && GetWorld().GetRandom().Range(0, 100) <= 54) clip = Sound::policeSiren;
  PlaySound(clip, 1, false);
}

void GameController::PlaySound(std::span<const Clip> clips) {
  if (clips.empty()) return;
  // With three clips the draw is 0, 1 or 2. The pick goes through the one-clip overload, so the
  // siren swap applies to it; the overloads that take a volume or a loop flag bypass the swap.
  PlaySound(clips[static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(clips.size())))]);
}

void GameController::PlaySound(Clip clip, float volume, bool loop) {
  if (clip.name.empty()) return;
  sounds_.Play(clip, Tools::GetPrefGlobalFloat(PREFS_VOLUME_SFX, 1), volume, loop, IsAudioMusic(clip.name));
}

void GameController::PlaySound(bool loop, std::span<const Clip> clips) {
  if (clips.empty()) return;
  PlaySound(clips[static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(clips.size())))], 1, loop);
}

void GameController::PlaySound(float volume, std::span<const Clip> clips) {
  if (clips.empty()) return;
  PlaySound(clips[static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(clips.size())))], volume, false);
}

void GameController::PlayMusic(std::span<const Clip> clips) {
  if (clips.empty()) return;
  PlayMusic(clips[static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(clips.size())))], 1, false);
}

void GameController::PlayMusic(Clip clip, float volume, bool loop) {
  if (clip.name.empty()) return;
  sounds_.Play(clip, Tools::GetPrefGlobalFloat(PREFS_VOLUME_MUSIC, 1), volume, loop, IsAudioMusic(clip.name));
}

void GameController::ChangeSmoothVolume(Clip clip, float volume) {
  // The target is a product: a music setting of 0.5 and a volume of 0.4 aim at 0.2.
  sounds_.ChangeSmoothVolume(clip.name, Tools::GetPrefGlobalFloat(PREFS_VOLUME_MUSIC, 1) * volume);
}

void GameController::SetAudioVolume(Clip clip, float volume) {
  sounds_.Retune(clip.name, Tools::GetPrefGlobalFloat(PREFS_VOLUME_SFX, 1), volume);
}

// A clip is music if its name is in Sound::kMusic, whichever of the play methods started it.
bool GameController::IsAudioMusic(std::string_view name) {
  return std::ranges::any_of(Sound::kMusic, [&](Clip c) { return c.name == name; });
}

// Needs no controller: the action waits until a kept one reaches DrainQueue in its frame.
void GameController::Enqueue(std::function<void()> action) {
  ActionQueue& q = Queue();
  std::lock_guard guard(q.lock);
  q.actions.push_back(std::move(action));
}

void GameController::DropQueue() {
  ActionQueue& q = Queue();
  std::lock_guard guard(q.lock);
  q.actions.clear();
}

// The lock is held while the actions run, so another thread's Enqueue waits for the whole drain.
// What an action posts itself runs in this same drain, unlike in MainThreadQueue, so an action
// must not post itself again without an end condition.
void GameController::DrainQueue() {
  ActionQueue& q = Queue();
  std::lock_guard guard(q.lock);
  while (!q.actions.empty()) {
    // Taken off the queue before it runs, so an action may call DropQueue without destroying
    // itself.
    auto action = std::move(q.actions.front());
    q.actions.pop_front();
    if (action) action();
  }
}

void GameController::FinishMission() {
  // Asks for the mission anew instead of using currentMission, which was read when this controller
  // was created.
  const Mission* mission = Game::Current().FindMission(Tools::GetCurrentMission());
  if (!mission || !mission->finish) return;
  GameMissionRules rules;
  mission->finish(rules);
}

void GameController::ClickRedPanel() {
  if (HUD* hud = HUD::Instance()) hud->ClickRedPanel();
}

void GameController::HideRedPanel() {
  if (HUD* hud = HUD::Instance()) hud->HideRedPanel();
}

void GameController::Shout(std::string_view key) {
  game::Say(key);
}

void GameController::ShowPauseModal() {
  // A modal that is still fading blocks the pause, so a quick second request is ignored.
  if (Parameters::FADING_MODAL) return;
  PauseRooms(true);
  if (engine::Object* open = GetWorld().Find("Pager")) {
    // A destroyed object can live one more frame, so the pager is hidden first.
    open->SetActive(false);
    if (Pager* pager = open->Get<Pager>())
      pager->Destroy();
    else
      open->Destroy();
  }
  ChangeNoiseStatus(false);
  PauseAllAudios();
  engine::Object* made = GetWorld().Instantiate(PAUSE_MODAL);
  if (PauseModal* modal = made ? made->Get<PauseModal>() : nullptr)
    modal->Show([] {
      // The controller is looked up again when the modal closes, because the one that opened it
      // may be gone by then.
      if (GameController* controller = instance()) controller->EndPauseModal();
    });
}

// Brings the overlay and the rooms back in every case, but the sounds only when no options modal
// is open.
void GameController::EndPauseModal() {
  ChangeNoiseStatus(true);
  PauseRooms(false);
  // The player went on to the options: the sounds wait until those close.
  for (const std::string_view modal : OPTIONS_MODALS)
    if (GetWorld().Find(modal)) return;
  ResumeAllAudios();
}

void GameController::PauseRooms(bool paused) {
  // How a room pauses is up to its mission; without a game, a record or a pauseRooms function
  // nothing happens.
  const Mission* record = Game::Exists() ? Game::Current().FindMission(currentMission) : nullptr;
  if (record && record->pauseRooms) record->pauseRooms(GetWorld(), paused);
}

// Switches the overlay's whole object on or off and touches no sound.
void GameController::ChangeNoiseStatus(bool active) {
  if (HUD* hud = Overlay()) hud->GetObject().SetActive(active);
}

// The options modals count as well, since the sounds stay paused behind them.
bool GameController::IsAnyPauseModalShowing() {
  const engine::World& world = Game::Current().World();
  return world.Find("PauseModal") || world.Find(OPTIONS_MODALS[0]) || world.Find(OPTIONS_MODALS[1]);
}

void GameController::GoToMenu() {
  DestroyAudioSources();
  // The world is fetched before this object is destroyed, and the later steps use only that
  // reference. The overlay must go before the menu loads, because its end drops any scene change
  // it still holds.
  engine::World& world = GetWorld();
  GetObject().Destroy();
  HUD::DestroyIfExists();
  Texts::Drop();
  if (Services().destroySnowParticles) Services().destroySnowParticles();
  MenuController::Ensure(world).LoadAsyncScene(SCENE_MENU);
}

void GameController::ChangeScene(const std::string& scene) {
  Tools::LoadScene(scene);
}

void GameController::ShowInventory() {
  if (HUD* hud = HUD::Instance()) hud->ShowInventory();
}

void GameController::HideInventory() {
  if (HUD* hud = HUD::Instance()) hud->HideInventory(true);
}

void GameController::DefaultHit() {
  const HudHooks& hooks = Hooks();
  // A click on nothing matters only while a dialogue or its options show.
  if ((Ask(hooks.showingOptions) || Ask(hooks.showingDialog)) && hooks.clickEmpty) hooks.clickEmpty();
}

std::string GameController::GetPrefHelp() const {
  // Here and in the methods below a new HintOffer is made for each call, so it works with the
  // present currentMission and keeps nothing between calls.
  return HintOffer(currentMission).GetPrefHelp();
}

std::string GameController::GetHelpString() const {
  return HintOffer(currentMission).GetHelpString();
}

void GameController::ShowAdsModal(bool clicked) {
  HintOffer(currentMission).ShowAdsModal(clicked);
}

void GameController::ShowPager() {
  HintOffer(currentMission).ShowPager();
}

void GameController::ShowRegularRewrdedModal(bool clicked) {
  HintOffer(currentMission).ShowRegularRewrdedModal(clicked);
}

void GameController::WatchRewardedAd(bool clicked) {
  HintOffer(currentMission).WatchRewardedAd(clicked);
}

void GameController::OnRewardedFailed(bool isInterReward) {
  HintOffer(currentMission).OnRewardedFailed(isInterReward);
}

void GameController::WaitForSeatsInput() {
  if (HUD* hud = Overlay()) {
    hud->ClearSelectedItem();
    hud->CleanCornerText();
  } else if (GridManager* grid = Grid()) {
    grid->selectedItem = nullptr;
  }
  engine::Object* made = GetWorld().Instantiate(ModalInput::TEMPLATE);
  ModalInput* modal = made ? made->Get<ModalInput>() : nullptr;
  if (!modal) return;
  // Kept because the callback brings only a number; ProcessSeatsInput reads the typed answer from
  // this modal.
  inputModal = modal;
  modal->Show(LookUpText("EnterData"), LookUpText("Wagon"), LookUpText("Seat"), 1, 2, [](int result) {
    if (GameController* controller = instance()) controller->CallbackInputModal(result);
  });
}

void GameController::CallbackInputModal(int result) {
  // Only 1 accepts the answer. Any other result leaves the ticket and the stored seat as they
  // were.
  if (result == 1) {
    ProcessSeatsInput();
  } else if (Hooks().showDialog) {
    Hooks().showDialog("change.seats.bye");
  }
}

void GameController::ProcessSeatsInput() {
  if (!inputModal) return;
  const std::string answer = inputModal->GetInputAnswer();
  // The answer is stored and confirmed whether right or wrong; only the progress below tells them
  // apart.
  Tools::SetPrefString(CHANGED_SEAT_KEY, answer);
  if (Hooks().showDialog) Hooks().showDialog("change.seats.success");
  const std::string right = ControllerServices().seatAnswer ? ControllerServices().seatAnswer() : std::string();
  // The progress entry is named after the right answer. If that is "12", answering "12" adds it
  // and a later "15" takes it away again. Without a seatAnswer hook the progress stays untouched.
  if (!right.empty() && answer == right)
    Tools::AddProgressPref(right, 3);
  else if (!right.empty())
    Tools::RemoveProgressPref(right);
  HUD* hud = HUD::Instance();
  if (!hud) return;
  hud->RemoveItem(std::string(TRAIN_TICKET));
  // After an earlier change the player already holds the modified ticket, and a second one must
  // not be added.
  if (!ItemsManager::ContainsItem(TRAIN_TICKET_MODIFIED))
    hud->AddItem(std::string(TRAIN_TICKET_MODIFIED), true, false, false, true);
}

LOOSE_ENDS_HANDLERS(GameController, engine::Component, PauseAllAudios, ResumeAllAudios, DestroyAudioSources,
                    ClickFinishMission, ClickRedPanel, HideRedPanel, Shout, ShowPauseModal, EndPauseModal, GoToMenu,
                    ChangeScene, ShowInventory, HideInventory, DefaultHit, ShowPager, WaitForSeatsInput,
                    ProcessSeatsInput)

}  // namespace game
