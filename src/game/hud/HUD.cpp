/*
 * Keeps a single overlay alive from room to room: it is made on demand, finds its parts in the
 * template, sets them to their closed state and fills the slots on its first frame. Clicks and
 * keys then start tweens, and the state flags settle when those end. processing and
 * movingInventory mark a slide under way; showingInventory turns true as an opening starts,
 * showing_ only when it is over. Dialogs, pager and pause are reached through hooks that may be
 * unset.
 */
#include "game/hud/HUD.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/ads/AdsManager.h"
#include "game/controller/GameController.h"
#include "game/cues/Spotlights.h"
#include "game/hint/HintOffer.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/GridManager.h"
#include "game/inventory/ItemsManager.h"
#include "game/menu/MenuController.h"
#include "game/mission/Mission.h"
#include "game/room/Fades.h"
#include "game/state/Tools.h"

namespace game {

namespace {

engine::Handle<HUD> instance;

// An unset hook answers false, as if nothing were showing.
bool Ask(const std::function<bool()>& hook) {
  return hook && hook();
}

engine::Label* LabelOf(engine::Object* o) {
  return o ? o->GetInChildren<engine::Label>() : nullptr;
}

// The mission's record when it has a map.
const Mission* MapOf(std::string_view mission) {
  const Mission* record = Game::Exists() ? Game::Current().FindMission(mission) : nullptr;
  return record && !record->mapItem.empty() && record->openMap ? record : nullptr;
}

}  // namespace

HUD::~HUD() {
  // A duplicate turned away in OnCreate never became the instance, so its end does not report the
  // overlay as gone.
  if (instance == this && Hooks().overlayDestroyed) Hooks().overlayDestroyed();
}

HUD* HUD::Instance() {
  // An overlay already being destroyed does not count, and a new one is made. The result is null
  // when the template yields no HUD.
  if (HUD* live = instance.Get(); live && !live->GetObject().Destroying()) return live;
  engine::Object* root = Game::Current().World().Instantiate(TEMPLATE);
  HUD* made = root ? root->Get<HUD>() : nullptr;
  if (!made) return nullptr;
  root->SetName("HUD");
  instance = made;
  return made;
}

bool HUD::Exists() {
  return instance && !instance->GetObject().Destroying();
}

void HUD::DestroyIfExists() {
  if (Exists()) instance->GetObject().Destroy();
}

void HUD::Destroy() {
  if (AdsManager* ads = AdsManager::Existing()) ads->DestroyBanner();
  CancelAdsTimer();
  if (instance == this && Hooks().overlayDestroyed) Hooks().overlayDestroyed();
  GetObject().Destroy();
}

// Tries the path as written, then searches the whole tree. Null when both fail, so a part must be
// tested before use.
engine::Object* HUD::Child(std::string_view path) const {
  if (engine::Object* o = GetObject().Find(path)) return o;
  return GetObject().FindDeep(path);
}

void HUD::OnCreate() {
  // A second overlay removes itself and leaves the first in charge. duplicate_ keeps its frame
  // methods quiet should they still run before it is gone.
  if (HUD* live = instance.Get(); live && live != this && !live->GetObject().Destroying()) {
    duplicate_ = true;
    GetObject().Destroy();
    return;
  }
  instance = this;
  GetObject().SetName("HUD");
  GetWorld().SetMultiTouch(true);

  finishMission = Child("FinishMission");
  if (finishMission) {
    // The template draws the button where it rests. That place is kept before the button moves,
    // since both later slides are reckoned from it: drawn at y 20, it waits at 215 and drops back
    // to 20.
    finishShown_ = finishMission->position;
    finishMission->position.y = finishShown_.y + FINISH_DROP;
    finishMission->SetActive(false);
  }
  inventory = Child("SafeArea/Inventory");
  blur = Child("SafeArea/Inventory/Blur");
  if (blur) blur->SetActive(false);
  if (inventory) {
    // Subtracting the negative OPEN_Y raises the closed panel: drawn open at y 0, it waits at
    // 1200. The open height must be read before the move, or it is lost.
    inventoryOpenY_ = inventory->position.y;
    inventory->position.y = inventoryOpenY_ - OPEN_Y;
  }
  buttons = Child("Buttons");
  briefcase = Child("Briefcase");
  briefcaseOpen = Child("BriefcaseOpen");
  if (briefcaseOpen) briefcaseOpen->SetActive(false);
  viewButton = Child("ViewButton");
  useButton = Child("UseButton");
  mouseText = Child("MouseText");
  characterText = Child("CharacterText");
  pagerIcon = Child("PagerIcon");
  pauseIcon = Child("PauseIcon");
  fade = Child("Fade");
  circleMask = Child("CircleMask");
  continuePanel = Child("ContinuePanel");
  achievementsBar = Child("AchievementsBar");
  dialogPanel = Child("DialogPanel");
  GetWorld().Keep(GetObject());

  timePassedPanel = Child("SafeArea/TimePassedPanel");
  if (timePassedPanel) timePassedPanel->SetActive(false);
  selectedAction = Action::USE;
  SetSelector(Action::USE);
  pickedItem = Child("SafeArea/PickedItem");
  if (pickedItem) {
    if (engine::Object* item = pickedItem->Find("Item")) item->alpha = 0;
    pickedItem->SetActive(false);
  }
  redPanel = Child("SafeArea/RedPanel");
  if (redPanel) redPanel->SetActive(false);

  mapIcon = buttons ? buttons->Find("MapIcon") : nullptr;
  currentMission = Tools::GetCurrentMission();
  const Mission* map = MapOf(currentMission);
  if (mapIcon && (!map || !ItemsManager::ContainsItem(map->mapItem))) {
    mapIcon->groupAlpha = 0;
    mapIcon->SetActive(false);
  }

  // The tutorial lives in the mission whose record asks for it; elsewhere, and once it is over, its mask stays off.
  const Mission* record = Game::Exists() ? Game::Current().FindMission(currentMission) : nullptr;
  tutorialMission = record && record->tutorial;
  if (tutorialMission) {
    currentCircle = Tools::GetPrefInt(HELP_CIRCLE, 1);
    // HideInventory refuses to close at step 11, so a saved 11 is moved on to 12 and stored; after
    // a relaunch the briefcase can be closed again.
    if (currentCircle == 11) {
      currentCircle = 12;
      Tools::SetPrefInt(HELP_CIRCLE, 12);
    }
    if (currentCircle == 5) ShowStaticInventory();
  }
  if (circleMask && (!tutorialMission || currentCircle > 5)) circleMask->SetActive(false);
  // The banner is made ready for the pause and the loading pictures, which show it; until then it stays hidden.
  // Without a running advert service there is none to make.
  if (AdsManager* ads = AdsManager::Existing()) {
    ads->CreateBanner();
    ads->HideBanner();
  }
  ArmTimers();
  // A hint that waits unread is announced from the first frame of the mission, and again after a relaunch.
  const HintOffer hints(currentMission);
  if (!Tools::GetPrefBool(currentMission, hints.HintKey(hints.GetPrefHelp()), false)) SetPagerOn(true);
}

void HUD::OnFirstFrame() {
  if (duplicate_) return;
  GridManager* grid = Grid();
  if (!grid) return;
  // Goes straight to the grid and not through the overlay's own AddItem, so items already held
  // bring no pick-up card.
  for (const std::string& name : ItemsManager::GetItems()) grid->AddItem(name);
}

GridManager* HUD::Grid() {
  if (!gridManager) gridManager = GetObject().GetInChildren<GridManager>();
  return gridManager.Get();
}

void HUD::PlayClip(Clip clip) {
  if (GameController* controller = GameController::instance()) controller->PlaySound(clip);
}

bool HUD::MaskShowing() const {
  return circleMask && circleMask->Active();
}

bool HUD::ModalOpen() const {
  for (const std::string_view modal : {"ConfigurationModal", "ControlsUIModal", "PauseModal"})
    if (GetWorld().Find(modal)) return true;
  return false;
}

// W toggles the briefcase, but not during a slide, a drag or a lost mission. Escape only closes
// things, one layer at a time: the rewarded modal first, then, unless the tutorial's mask is up,
// the briefcase, or the pager when the briefcase is closed.
void HUD::OnFrame() {
  if (duplicate_) return;
  const engine::InputState& input = GetWorld().Input();
  const bool dragging = Grid() && Grid()->draggingItem;
  if (input.Released(engine::Key::W) && !processing && !dragging && !showingLost_) {
    if (Hooks().closePager) Hooks().closePager();
    if (!MaskShowing()) {
      if (showing_) {
        CleanCornerText();
        HideInventory(false);
      } else {
        ShowInventory();
      }
    }
  }
  if (input.Released(engine::Key::Escape)) {
    if (engine::Object* rewarded = GetWorld().Find("InterRewardedModal")) {
      rewarded->Destroy();
      return;
    }
    if (MaskShowing()) return;
    if (showingInventory) {
      HideInventory(false);
    } else {
      if (Hooks().closePager) Hooks().closePager();
      if (showing_ && !dragging) {
        CleanCornerText();
        HideInventory(false);
      }
    }
  }
  if (input.Released(engine::Key::M) && MapOf(currentMission) && !processing && Hooks().clickSnowMap)
    Hooks().clickSnowMap();
}

void HUD::SetSelector(Action action) {
  for (auto& [button, mine] : {std::pair{viewButton, Action::VIEW}, std::pair{useButton, Action::USE}}) {
    if (!button) continue;
    if (engine::Object* on = button->Find("Selected")) on->SetActive(mine == action);
    if (engine::Object* off = button->Find("Unselected")) off->SetActive(mine != action);
  }
}

// Opens the briefcase, or closes it when it is already open. Dialogs, modals and a slide still
// running refuse it; movingInventory is set before the tweens start, so a second call during the
// slide returns early.
void HUD::ShowInventory() {
  if (Ask(Hooks().showingOptions) || Ask(Hooks().showingDialogOnly)) return;
  FadeIcons(0);
  if (ModalOpen()) return;
  // Two fingers over the open briefcase would light the room behind it.
  GetWorld().SetMultiTouch(false);
  if (movingInventory) return;
  if (showing_) {
    HideInventory(false);
    return;
  }
  movingInventory = true;
  showingInventory = true;
  Tools::HideBackButton();
  if (Tools::showingSpotlights) Tools::ForceHideSpotlights();
  if ((Ask(Hooks().showingOptions) || Ask(Hooks().showingDialog)) && Hooks().clickEmpty) Hooks().clickEmpty();
  if (briefcase) briefcase->SetActive(false);
  if (briefcaseOpen) briefcaseOpen->SetActive(true);
  PlayClip(Sound::briefcaseOpen);
  SetSelector(Action::USE);
  if (blur) blur->SetActive(true);
  selectedAction = Action::USE;
  processing = true;
  if (inventory) {
    auto& tweens = GetWorld().GetTweens();
    // The alpha and the slide both take 0.35 s, so the end of the one stands for the end of both.
    // Until then processing blocks the keys W and M.
    tweens.Play(engine::AlphaTo(*inventory, 0.5f, SPEED)).OnComplete([this] {
      movingInventory = false;
      showing_ = true;
      processing = false;
    });
    tweens.Play(engine::MoveTo(*inventory, {inventory->position.x, inventoryOpenY_}, SPEED))
        .SetEase(engine::Ease::InSine);
  } else {
    movingInventory = processing = false;
    showing_ = true;
  }
  UnselectItem();
  // An item chosen and then used in the room was never hovered off: it opens at its plain size like the rest.
  if (GridManager* grid = Grid()) grid->ClearAllSelected();
}

// Starts the closing slide, which FinishClosing ends; without a panel it ends at once. Step 11 of
// the tutorial holds the briefcase open, whoever asks.
void HUD::HideInventory(bool pSound) {
  if (currentCircle == 11) return;
  Tools::ShowBackButton();
  GetWorld().SetMultiTouch(true);
  if (briefcase) briefcase->SetActive(true);
  if (briefcaseOpen) briefcaseOpen->SetActive(false);
  if (blur) blur->SetActive(false);
  processing = true;
  movingInventory = true;
  if (pSound) PlayClip(Sound::briefcaseClose);
  selectedAction = Action::USE;
  if (!inventory) return FinishClosing();
  GetWorld()
      .GetTweens()
      .Play(engine::MoveTo(*inventory, {inventory->position.x, inventoryOpenY_ - OPEN_Y}, SPEED))
      .SetEase(engine::Ease::InSine)
      .OnComplete([this] { FinishClosing(); });
}

// Ends the close in two steps: movingInventory and showingInventory drop at once, showing_ and
// processing when the tween of zero length completes. W stays ignored until then.
void HUD::FinishClosing() {
  FadeIcons(1);
  movingInventory = false;
  showingInventory = false;
  if (!inventory) {
    showing_ = processing = false;
    return;
  }
  GetWorld().GetTweens().Play(engine::AlphaTo(*inventory, 0, 0)).OnComplete([this] {
    showing_ = false;
    processing = false;
  });
}

// Opens the briefcase without sound or slide: the panel jumps to its open height, and showing_
// follows when the alpha tween ends 0.35 s later.
void HUD::ShowStaticInventory() {
  if (briefcase) briefcase->SetActive(false);
  if (briefcaseOpen) briefcaseOpen->SetActive(true);
  showingInventory = true;
  SetSelector(Action::USE);
  if (blur) blur->SetActive(true);
  selectedAction = Action::USE;
  processing = true;
  if (!inventory) return;
  GetWorld().GetTweens().Play(engine::AlphaTo(*inventory, 0, SPEED)).OnComplete([this] {
    movingInventory = false;
    showing_ = true;
    processing = false;
  });
  inventory->position.y = inventoryOpenY_;
}

void HUD::ViewItem() {
  // A repeated click on the chosen selector makes no sound and leaves the corner text alone.
  if (selectedAction == Action::VIEW) return;
  PlayClip(Sound::switch2);
  selectedAction = Action::VIEW;
  SetSelector(Action::VIEW);
  UpdateMouseText(LookUpText("view_alone"));
}

void HUD::UseItem(bool sound) {
  if (selectedAction == Action::USE) return;
  if (sound) PlayClip(Sound::switch2);
  SetSelector(Action::USE);
  selectedAction = Action::USE;
  UpdateMouseText(LookUpText("use_alone"));
}

void HUD::EnableInventoryIcon() {
  if (briefcase) briefcase->SetActive(true);
}

void HUD::DisableInventoryIcon() {
  if (briefcase) briefcase->SetActive(false);
}

void HUD::ClearSelectedItem() {
  if (GridManager* grid = Grid()) grid->selectedItem = nullptr;
}

void HUD::UpdateMouseText(const std::string& text) {
  if (engine::Label* label = LabelOf(mouseText.Get())) label->SetText(text);
}

// Shows a message for 3 s, then fades it over 0.5 s. The running sequence is killed first: a
// second message sent at 2 s would otherwise begin to fade at 3 s, where now it stays full until 5
// s. The alpha returns to 1 because an earlier fade may have left it at 0.
void HUD::DisplayDelayedMessage(const std::string& message) {
  engine::Object* holder = characterText.Get();
  engine::Label* label = LabelOf(holder);
  if (!label) return;
  holder->alpha = 1;
  label->SetText(message);
  if (message_) message_->Kill();
  auto sequence = std::make_unique<engine::Sequence>();
  sequence->AppendInterval(3).Append(engine::AlphaTo(*holder, 0, FADE_SPEED));
  message_ = &GetWorld().GetTweens().Play(std::move(sequence));
}

void HUD::StopMessage() {
  // Acts only while the handle still holds a message. The holder keeps the alpha it had reached,
  // which the next DisplayDelayedMessage resets.
  if (!message_) return;
  message_->Kill();
  if (engine::Label* label = LabelOf(characterText.Get())) label->SetText("");
}

bool HUD::IsDialogShowing() const {
  return Ask(Hooks().showingOptions) || Ask(Hooks().showingDialog);
}

bool HUD::IsDialogConverstationShowing() const {
  return Ask(Hooks().showingOptions) || Ask(Hooks().showingDialogOnly);
}

void HUD::DisableHelp() {
  if (engine::Object* pager = GetWorld().Find("PagerIcon")) pager->SetActive(false);
}

// Takes 1 to show the icons and 0 to hide them. Only the opacity changes: an inactive icon, such
// as the map's before its item is held, stays hidden even at 1.
void HUD::FadeIcons(int fade) {
  for (const auto& icon : {pagerIcon, pauseIcon, finishMission, mapIcon})
    if (icon) GetWorld().GetTweens().Play(engine::GroupAlphaTo(*icon, static_cast<float>(fade), SPEED));
}

void HUD::ClickPause() {
  if (Hooks().showPauseModal) Hooks().showPauseModal();
}

void HUD::ShowPager() {
  if (Hooks().showAdsModal) Hooks().showAdsModal(false);
}

void HUD::ClickShowPager() {
  if (Hooks().showAdsModal) Hooks().showAdsModal(true);
}

void HUD::SetPagerOn(bool on) {
  if (!pagerIcon) return;
  if (engine::Object* lit = pagerIcon->Find("PagerOn")) lit->SetActive(on);
  if (engine::Object* dark = pagerIcon->Find("PagerOff")) dark->SetActive(!on);
}

void HUD::OverEnterSelectorsInventory(const std::string& button) {
  if (MenuController* menu = MenuController::instance()) menu->PlaySound(menu->mouseOver);
  if (engine::Object* selector = Child(button)) selector->scale = {SELECTOR_HOVER_SCALE, SELECTOR_HOVER_SCALE};
}

void HUD::OverExitSelectorsInventory(const std::string& button) {
  if (engine::Object* selector = Child(button)) selector->scale = {1, 1};
}

// The map opens only when its item is held at that moment and no dialog, modal or lost mission is
// in the way. An open pager is closed first.
void HUD::OpenMissionMap() {
  if (ShowingLost() || Ask(Hooks().showingOptions) || Ask(Hooks().showingDialogOnly) || ModalOpen()) return;
  if (GetWorld().Find("Pager") && Hooks().closePager) Hooks().closePager();
  const Mission* map = MapOf(currentMission);
  if (map && ItemsManager::ContainsItem(map->mapItem)) map->openMap(*this);
}

void HUD::ClickSnowMap() {
  if (Hooks().clickSnowMap) Hooks().clickSnowMap();
}

void HUD::EndCircle() {
  if (circleMask) circleMask->SetActive(false);
}

void HUD::ShowFinishMission() {
  if (!finishMission) return;
  finishMission->SetActive(true);
  GetWorld().GetTweens().Play(engine::MoveTo(*finishMission, finishShown_, SPEED)).SetEase(engine::Ease::InSine);
  Tools::SetPrefBool(PREFS_SHOWING_FINISH_MISSION, true);
}

// Works once for each showing: the saved mark is cleared at once, so a second call during the
// slide starts nothing.
void HUD::HideFinishMission() {
  if (!Tools::GetPrefBool(PREFS_SHOWING_FINISH_MISSION)) return;
  if (finishMission) {
    // The callback holds a handle of its own rather than the overlay, which may be gone before the
    // slide ends.
    engine::Handle<engine::Object> button = finishMission;
    GetWorld()
        .GetTweens()
        .Play(engine::MoveTo(*finishMission, {finishShown_.x, finishShown_.y + FINISH_DROP}, SPEED))
        .SetEase(engine::Ease::InSine)
        .OnComplete([button] {
          if (button) button->SetActive(false);
        });
  }
  Tools::SetPrefBool(PREFS_SHOWING_FINISH_MISSION, false);
}

// Templates bind these by name, so a method renamed here must be renamed there too.
// UseItemWithSound gives a click the form of UseItem that needs no argument.
LOOSE_ENDS_HANDLERS(HUD, engine::Component, ShowInventory, ViewItem, UseItemWithSound, ClickPause, ShowPager,
                    ClickShowPager, ClickSnowMap, EndCircle, EnableInventoryIcon, DisableInventoryIcon, DisableHelp,
                    CleanCornerText, ClickRedPanel, ShowFinishMission, HideFinishMission, ShowRedPanel,
                    ActivateRedPanel, HideRedPanel, OverEnterSelectorsInventory, OverExitSelectorsInventory,
                    ShowCutScene, HideCutScene)

}  // namespace game
