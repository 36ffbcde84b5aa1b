/*
 * Runs one slot from pointer event to result. OnPointer sorts events into clicks, hovering and
 * dragging, and a left click goes to ClickUse or ClickView by the HUD's selected action. The slots
 * meet in the manager's state: selectedItem is the item chosen or dragged, overItem the slot a
 * drag would drop on, and clicks and drops alike hand the pair to DoCombination. Viewing an item
 * can lead on to its hint, from ShowItemModal straight to ShowPager or by way of WatchAd. A slot
 * answers as an item only once Fill has run.
 */
#include "game/inventory/GridItem.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include <spdlog/spdlog.h>

#include "engine/Label.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/config/Parameters.h"
#include "game/controller/GameController.h"
#include "game/dialog/DialogHooks.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/BriefcaseRecipeSteps.h"
#include "game/inventory/DocumentItems.h"
#include "game/inventory/GridManager.h"
#include "game/inventory/ItemPicture.h"
#include "game/inventory/ItemsModal.h"
#include "game/menu/MenuController.h"
#include "game/mission/Items.h"
#include "game/mission/Mission.h"
#include "game/state/Tools.h"

namespace game {

namespace {

constexpr float HOVER_SCALE = 1.1f;

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Nothing comes back when the hook is not set, so callers treat that the same as a missing line.
std::optional<std::string> ShoutLine(std::string_view key) {
  if (!Hooks().shoutLine) return std::nullopt;
  return Hooks().shoutLine(key);
}

void SayNotWorking() {
  Say("does.not.work");
}

// The record of the mission being played when its map is a room of its own and the item is that map.
const Mission* MapRoomOf(std::string_view item) {
  const Mission* record = Game::Exists() ? Game::Current().FindMission(Tools::GetCurrentMission()) : nullptr;
  return record && !record->mapRoom.empty() && record->mapItem == item ? record : nullptr;
}

}  // namespace

// Each use of these parts tests its handle first, so a slot that lacks one still works without it.
void GridItem::OnCreate() {
  engine::Object& slot = GetObject();
  container = slot.Find("Container");
  imageItem = slot.Find("Container/Item");
  text = slot.Find("Container/Text");
  imageEmpty = slot.Find("Empty");
  if (slot.attributes.Field("notAnItem") == "true") notAnItem = true;
}

void GridItem::OnFirstFrame() {
  Grid();
}

// The manager is looked up once and kept; slots made by CreateItem get the handle set directly.
GridManager* GridItem::Grid() {
  if (!gridManager) gridManager = GetObject().GetInParent<GridManager>();
  return gridManager.Get();
}

uint32_t GridItem::PointerKinds() const {
  return engine::Bit(engine::PointerKind::Click) | engine::kHoverKinds | engine::kDragKinds;
}

void GridItem::OnPointer(const engine::PointerEvent& event) {
  switch (event.kind) {
    case engine::PointerKind::Click:
      return OnClick(event.button);
    case engine::PointerKind::Enter:
      return OnEnter();
    case engine::PointerKind::Exit:
      return OnExit();
    case engine::PointerKind::DragBegin:
      return OnDragBegin(event.button, event.position);
    case engine::PointerKind::Drag:
      return OnDrag(event.position);
    case engine::PointerKind::DragEnd:
      return OnDragEnd();
    default:
      return;
  }
}

void GridItem::Fill(const std::string& name) {
  // CreateItem leaves new slots with clicks disabled, so filling one has to enable them again.
  clickDisabled = false;
  if (imageEmpty) imageEmpty->SetActive(false);
  empty = false;
  itemName = name;
  if (imageItem) {
    imageItem->alpha = 1;
    ShowItemPicture(*imageItem, Tools::GetCurrentMission(), name, ItemPictureSize(*imageItem, 120));
  }
  if (engine::Label* label = text ? text->GetInChildren<engine::Label>() : nullptr) label->SetText(LookUpText(name));
}

void GridItem::SetContainerScale(float scale) {
  if (container) container->scale = {scale, scale};
}

std::string GridItem::GetItemHintName() const {
  std::string name = Lower(itemName);
  // The three cargoes share one hint: "Cargo2" becomes "cargo2", then "cargo", and gives
  // "view.item.hint.cargo". A hint already shown for one therefore counts as shown for the others.
  if (name == "cargo1" || name == "cargo2" || name == "cargo3") name = "cargo";
  return "view.item.hint." + name;
}

void GridItem::OnClick(engine::PointerButton button) {
  if (button != engine::PointerButton::Left) return;
  HUD* hud = HUD::Instance();
  if (!hud) return;
  // Tested before clickDisabled, because new empty slots have clicks disabled and must still close
  // the briefcase.
  if (empty) return hud->HideInventory();
  if (clickDisabled) return;
  if (hud->IsDialogShowing() && Hooks().clickEmpty) Hooks().clickEmpty();
  if (hud->selectedAction == HUD::Action::USE)
    ClickUse();
  else
    ClickView();
}

void GridItem::ClickUse() {
  HUD& hud = *HUD::Instance();
  GridManager* grid = Grid();
  if (itemName == Items::PAGER) {
    hud.HideInventory();
    if (Hooks().showAdsModal) Hooks().showAdsModal(false);
    return;
  }
  // Using the joined item takes it apart into the body, packed or not as hangarBodyPacked says,
  // and the wheel. The two used flags are cleared only after the trade succeeds; on a failed trade
  // they keep their values.
  if (itemName == "DeadBodyWheel") {
    if (GetWorld().SceneName() == "HangarRoad") return Say("not.here");
    BriefcaseRecipeSteps steps;
    const std::string_view body = Tools::GetPrefBool("hangarBodyPacked") ? "DeadBodyPacked" : Items::DEAD_BODY;
    if (!steps.Trade({"DeadBodyWheel"}, {body, "TractorWheel"})) return;
    steps.Play(Sound::bodyFall);
    Tools::SetPrefBool("hangarDeadBodyUsed", false);
    Tools::SetPrefBool("hangarTractorWheelUsed", false);
    return;
  }
  // At circle 21 the click is spent on ending the circle and raising the counter; no item is
  // chosen or combined. The pager and DeadBodyWheel have returned before this and do not take
  // part.
  if (hud.currentCircle == 21) {
    hud.EndCircle();
    ++hud.currentCircle;
    return;
  }
  if (!grid) return;
  const bool tutorialStep = itemName == "Keys" || (itemName == "Pallet" && Tools::GetPrefBool(PREFS_SUCCESS));
  GridItem* chosen = grid->selectedItem.Get();
  // Items are compared by name, so clicking the chosen item again just chooses it anew. Only two
  // different names go on to the recipes.
  if (!chosen || chosen->itemName == itemName) {
    Choose();
    if (tutorialStep && Hooks().moveToNextCircle) Hooks().moveToNextCircle();
    return;
  }
  // A pair that a recipe takes returns with the selection as the recipe left it; a refused pair
  // drops the selection below.
  if (grid->DoCombination(*chosen, *this)) return;
  SayNotWorking();
  hud.UpdateMouseText("");
  SetContainerScale(1);
  grid->selectedItem = nullptr;
  hud.HideSelectedItem();
}

void GridItem::Choose() {
  HUD& hud = *HUD::Instance();
  hud.queuedItems.clear();
  hud.ShowSelectedItem(itemName);
  hud.HideInventory();
  // OnExit keeps the slot enlarged only while this flag is set and the manager's selectedItem is
  // this slot, so the two are set together here.
  selected = true;
  PlayHoverSound();
  SetContainerScale(HOVER_SCALE);
  hud.UpdateMouseText(LookUpText("use_in", {LookUpText(itemName)}));
  if (GridManager* grid = Grid()) grid->selectedItem = this;
}

// The manager's selectedItem is not touched; code that wants no item chosen clears that handle as
// well.
void GridItem::Deselect() {
  selected = false;
  SetContainerScale(1);
}

void GridItem::ClickView() {
  HUD& hud = *HUD::Instance();
  if (itemName == "BucketWater" && hud.circleMask && hud.circleMask->Active()) hud.EndCircle();
  if (GridManager* grid = Grid()) grid->selectedItem = nullptr;
  // Set when there was nothing new to open: the paper's modal already shows, or the player already
  // stands in the map's room. The HUD calls at the end are then skipped.
  bool stop = false;
  if (const DocumentItem* document = FindDocumentItem(itemName)) {
    stop = OpenDocument(*document, hud);
  } else if (itemName == Items::PAGER) {
    Say("view.item.pager");
  } else if (itemName == "Cargo1" || itemName == "Cargo2" || itemName == "Cargo3") {
    // "Cargo" is five letters long, so "Cargo2" puts "2" into the line.
    if (const auto line = ShoutLine("view.item.cargo")) ShowItemModal(FormatText(*line, {itemName.substr(5)}));
  } else if (itemName == "Card") {
    Tools::SetPrefBool("museumJanitorBossDiscovered", true);
    ShowItemModal();
  } else if (const Mission* map = MapRoomOf(itemName)) {
    hud.HideInventory();
    const std::string scene = GetWorld().SceneName();
    stop = scene == map->mapRoom;
    if (!stop) {
      // The scene is stored under the mission's mapReturnKey before the map room loads, since
      // afterwards SceneName would give the map room itself.
      Tools::SetPrefString(map->mapReturnKey, scene);
      if (Hooks().loadScene) Hooks().loadScene(map->mapRoom);
    }
  } else if (itemName == "CertGreen" || itemName == "CertRed") {
    const std::string colour = itemName == "CertGreen" ? "Green" : "Red";
    // The first flag that is set wins, Sirko before Roman, with Viktor when neither is. For
    // CertRed the flags are hospitalSirkoRed and hospitalRomanRed, and the line is
    // "view.item.certred".
    const std::string who = Tools::GetPrefBool("hospitalSirko" + colour)   ? "BodySirko"
                            : Tools::GetPrefBool("hospitalRoman" + colour) ? "BodyRoman"
                                                                           : "Viktor";
    if (const auto line = ShoutLine("view.item.cert" + Lower(colour)))
      ShowItemModal(FormatText(*line, {LookUpText(who)}));
  } else {
    ShowItemModal();
  }
  if (stop) return;
  hud.UseItem(false);
  hud.UpdateMouseText("");
}

// Descriptions are keyed in lower case, so "Notebook" would look for "view.item.notebook". Without
// a line, a warning is logged and no viewer opens.
void GridItem::ShowItemModal() {
  const auto line = ShoutLine("view.item." + Lower(itemName));
  if (!line) {
    spdlog::warn("no description of the item {}", itemName);
    return;
  }
  ShowItemModal(*line);
}

void GridItem::ShowItemModal(const std::string& content) {
  // A viewer that fails to open is logged, and the click that asked for it carries on.
  try {
    const std::string hint = GetItemHintName();
    engine::Object* made = GetWorld().Instantiate(ItemsModal::TEMPLATE);
    ItemsModal* modal = made ? made->Get<ItemsModal>() : nullptr;
    if (!modal) return;
    const std::string mission = Tools::GetCurrentMission();
    const Mission* record = Game::Exists() ? Game::Current().FindMission(mission) : nullptr;
    // The hint comes without an advert when ShowPager has already recorded it for this mission, or
    // when the mission's hints are free. The key must match the one ShowPager writes, the mission,
    // a dot and the hint name.
    const bool direct = Tools::GetPrefGlobalBool(mission + "." + hint) || (record && record->freeHints);
    if (direct && hint != "view.item.hint.bucketwater") Tools::SetPrefGlobalBool(PREFS_PAGER_USED, true);
    // The button may be pressed after the slot is gone, for example once its item has been
    // removed, so the action holds a handle and tests it.
    engine::Handle<GridItem> self = this;
    std::function<void()> action = [self, direct] {
      if (!self) return;
      if (direct)
        self->ShowPager();
      else
        self->WatchAd();
    };
    // The fixer's words are quoted on the folder; Japanese sets them bare, and its script keeps them legible.
    const bool japanese = Tools::IsJapaneseLanguage();
    if (japanese && modal->body) modal->body->style.minSize = 30;
    modal->Show(itemName, LookUpText(itemName), japanese ? content : '"' + content + '"', LookUpText("view_hint"),
                LookUpText("Close"), std::move(action));
  } catch (const std::exception& e) {
    spdlog::error("the viewer of {} did not open: {}", itemName, e.what());
  }
}

void GridItem::ShowPager() {
  const std::string hint = GetItemHintName();
  const auto line = ShoutLine(hint);
  if (!line) return;
  // Recorded only after the line is found, so a hint with no text is not marked as shown. From
  // then on ShowItemModal offers it directly.
  Tools::SetPrefGlobalBool(Tools::GetCurrentMission() + "." + hint, true);
  if (Hooks().showPagerText) Hooks().showPagerText(*line);
}

void GridItem::WatchAd() {
  // The hint follows a rewarded advert watched to its end, or else an interstitial that showed; it reaches the
  // pager through the controller's queue, as an advert's answer may come from anywhere.
  engine::Handle<GridItem> self = this;
  const auto grant = [self] {
    Tools::SetPrefGlobalBool(PREFS_PAGER_USED, true);
    // The handle is tested when the queued call runs, not when it is queued, as the slot may be
    // removed in between.
    GameController::Enqueue([self] {
      if (self) self->ShowPager();
    });
  };
  const auto refused = [] {
    if (dialogHooks().showYesNo)
      dialogHooks().showYesNo({LookUpText("watch_ad"),
                               LookUpText("watch_ad_error"),
                               LookUpText("ButOK"),
                               LookUpText("ButCancel"),
                               {},
                               {},
                               {}});
  };
  // Result 0 grants the hint; other results bring up the refusal dialog.
  const auto afterInterstitial = [grant, refused](int result) { result == 0 ? grant() : refused(); };
  const auto afterRewarded = [grant, afterInterstitial, refused](bool earned) {
    if (earned) return grant();
    // Without an advert service the interstitial counts as shown at once, as on any desktop.
    if (dialogHooks().showInter)
      dialogHooks().showInter(afterInterstitial);
    else
      grant();
  };
  if (dialogHooks().showRewardedAd)
    dialogHooks().showRewardedAd(afterRewarded);
  else
    afterRewarded(false);
}

void GridItem::PlayHoverSound() {
  if (MenuController* menu = MenuController::instance()) menu->PlaySound(menu->mouseOver);
}

void GridItem::OnEnter() {
  if (empty) return;
  HUD* hud = HUD::Instance();
  GridManager* grid = Grid();
  if (!hud || !grid) return;
  PlayHoverSound();
  SetContainerScale(HOVER_SCALE);
  GridItem* chosen = grid->selectedItem.Get();
  const std::string name = LookUpText(itemName);
  if (!chosen) {
    hud->UpdateMouseText(LookUpText(hud->selectedAction == HUD::Action::VIEW ? "view" : "use", {name}));
  } else if (chosen != this && chosen->itemName != itemName) {
    hud->UpdateMouseText(LookUpText("use_in_other", {LookUpText(chosen->itemName), name}));
    // Set only over a slot whose item differs from the chosen one, so a drop on the item's own
    // slot or on an empty one finds no target.
    grid->overItem = this;
  } else {
    hud->UpdateMouseText(LookUpText("use", {name}));
  }
}

void GridItem::OnExit() {
  if (empty) return;
  HUD* hud = HUD::Instance();
  GridManager* grid = Grid();
  if (!hud || !grid) return;
  if (!selected || grid->selectedItem != this) SetContainerScale(1);
  // Leaving a slot clears the target, so a drag let go outside the slots combines nothing.
  grid->overItem = nullptr;
  GridItem* chosen = grid->selectedItem.Get();
  // In VIEW mode with an item still chosen, neither branch applies and the corner text stays as it
  // was.
  if (!chosen)
    hud->UpdateMouseText("");
  else if (hud->selectedAction == HUD::Action::USE)
    hud->UpdateMouseText(LookUpText("use_in", {LookUpText(chosen->itemName)}));
}

void GridItem::OnDragBegin(engine::PointerButton button, engine::Vec2 at) {
  HUD* hud = HUD::Instance();
  GridManager* grid = Grid();
  if (!hud || !grid || hud->selectedAction != HUD::Action::USE || button != engine::PointerButton::Left) return;
  if (hud->IsDialogShowing() && Hooks().clickEmpty) Hooks().clickEmpty();
  if (empty || itemName == Items::PAGER || notAnItem) return;
  // Clicks on this slot are ignored until OnDragEnd clears the flag, so letting go does not also
  // choose the item.
  clickDisabled = true;
  grid->draggingItem = true;
  CreateDraggingItem(at);
  // From here the other slots' OnEnter sees this item as the chosen one and can mark itself as the
  // target. The selected flag stays unset, so the slot shrinks back when the pointer leaves it.
  grid->selectedItem = this;
}

void GridItem::CreateDraggingItem(engine::Vec2 at) {
  engine::Object* gridObject = GetObject().Parent();
  // The copy hangs beside the grid rather than in it, or in the grid itself when that has no
  // parent.
  engine::Object* under = gridObject && gridObject->Parent() ? gridObject->Parent() : gridObject;
  if (!imageItem || !under) return;
  engine::Object& copy = under->Adopt(imageItem->CloneTree("CLONE"));
  copy.pictures = imageItem->pictures;
  // The copy has a different parent from the image, so it takes the image's world scale instead of
  // its local one.
  copy.scale = imageItem->WorldTransform().Scale();
  // The copy sits right under the pointer; it must let events through, or the slot beneath would
  // not get the OnEnter that sets overItem.
  copy.passesPointer = true;
  copy.hit.reset();
  copy.order = 7;
  copy.SetWorldPosition(at);
  draggingItem = copy;
}

void GridItem::OnDrag(engine::Vec2 at) {
  if (draggingItem) draggingItem->SetWorldPosition(at);
}

void GridItem::OnDragEnd() {
  GridManager* grid = Grid();
  HUD* hud = HUD::Instance();
  // Drags that OnDragBegin turned down, such as from an empty slot or the pager, leave
  // draggingItem false and end here.
  if (!grid || !hud || !grid->draggingItem) return;
  grid->draggingItem = false;
  if (draggingItem) draggingItem->Destroy();
  draggingItem = nullptr;
  GridItem* chosen = grid->selectedItem.Get();
  GridItem* target = grid->overItem.Get();
  if (chosen && target) {
    hud->UpdateMouseText("");
    if (!grid->DoCombination(*chosen, *target)) {
      SayNotWorking();
      grid->selectedItem = nullptr;
      SetContainerScale(1);
    }
  } else {
    SetContainerScale(1);
    hud->UpdateMouseText("");
  }
  clickDisabled = false;
  // With CARTRIDGE_SELECTING set, an accepted pair or a drop on nothing leaves the selection
  // alone; a refused pair has already cleared it above.
  if (!Parameters::CARTRIDGE_SELECTING) grid->selectedItem = nullptr;
}

}  // namespace game
