// The overlay's share of picking things up: the briefcase's limit, the flying copy, the banner with its queue, and
// the picture of the item chosen for use, which takes the banner's place.
#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/Label.h"
#include "engine/World.h"
#include "game/controller/GameController.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/GridItem.h"
#include "game/inventory/GridManager.h"
#include "game/inventory/ItemPicture.h"
#include "game/inventory/ItemsManager.h"
#include "game/mission/ProgressKeys.h"
#include "game/room/Fades.h"
#include "game/room/Interactable.h"
#include "game/state/Tools.h"

namespace game {

namespace {

constexpr float BANNER_FADE = 0.5f;
constexpr float BANNER_HOLD = 2;
constexpr float FLIGHT = 0.6f;

void SetNameText(engine::Object* banner, const std::string& text) {
  engine::Object* name = banner ? banner->Find("Name") : nullptr;
  if (engine::Label* label = name ? name->GetInChildren<engine::Label>() : nullptr) label->SetText(text);
}

}  // namespace

// The limit is tested before anything else, so a refused item leaves no progress mark, banner or
// flight behind. With MAX - 1 items held one more is taken; with MAX the answer is false.
bool HUD::AddItem(const std::string& name, bool showItem, bool playSound, bool move, bool withPref) {
  if (static_cast<int>(ItemsManager::GetItems().size()) >= ItemsManager::MAX) {
    Say("briefcase.full");
    return false;
  }
  if (withPref) Tools::AddProgressPref(std::string(PICKED_ITEM_PREFIX) + name, 1);
  if (showItem) {
    if (playSound) PlayClip(Sound::pickedItem);
    if (move) MoveItem(name, false);
    ShowPickedItem(name);
  }
  UpdateMouseText("");
  // Without a grid the item goes straight into ItemsManager, so it is kept either way. RemoveItem
  // makes the same choice.
  if (GridManager* grid = Grid())
    grid->AddItem(name);
  else
    ItemsManager::SaveItem(name);
  return true;
}

void HUD::RemoveItem(const std::string& name) {
  if (GridManager* grid = Grid())
    grid->RemoveItem(name);
  else
    ItemsManager::DeleteItem(name);
}

// Sends a faded copy of the thing flying to the top-right corner while the original is hidden.
// With isItem the copy wears the briefcase picture and starts from pos and scale; otherwise it
// starts exactly over the original. Exceptions are logged and go no further, so AddItem still
// stores the item after a failed flight.
void HUD::MoveItem(const std::string& pName, bool isItem, engine::Vec2 pos, engine::Vec2 scale) {
  try {
    engine::World& world = GetWorld();
    engine::Object* source = world.Find(pName);
    if (!source) {
      // Not found at first, so it is switched on under "Items" and looked up once more.
      Tools::SetObjectActive(pName, "Items");
      source = world.Find(pName);
    }
    if (!source || !source->Parent()) return;
    // The copy gets the same parent as the source, which makes the source's local position valid
    // for it too.
    engine::Object& copy = source->Parent()->Adopt(source->CloneTree(pName + "Flying"));
    copy.position = source->position;
    // Hotspot and hit area are taken off the copy, so it is only a picture during the flight.
    if (Interactable* hotspot = copy.Get<Interactable>()) copy.RemoveComponent(*hotspot);
    copy.hit.reset();
    Tools::InitSpriteFadedOut(*source);
    if (isItem) {
      ShowItemPicture(copy, currentMission, pName, ItemPictureSize(copy));
      copy.position = pos;
      copy.scale = scale;
    }
    copy.order = 10;
    // Just past the top-right corner of what the camera shows.
    const engine::Box visible = world.GetViewport().visible;
    // MoveWorldTo needs a world point, so the corner of the view is taken back through the
    // camera's transform.
    const engine::Vec2 corner = world.GetCamera().Transform().Inverse().Apply({visible.x1, visible.y1});
    engine::Box bounds;
    for (const engine::Picture& p : copy.pictures)
      bounds = {std::min(bounds.x0, p.box.x0), std::min(bounds.y0, p.box.y0), std::max(bounds.x1, p.box.x1),
                std::max(bounds.y1, p.box.y1)};
    // Half the copy's size is added: a copy 200 by 100 aims 100 to the right of the corner and 50
    // above it.
    const engine::Vec2 target = corner + engine::Vec2{bounds.Width() / 2, bounds.Height() / 2};
    world.GetTweens().Play(engine::MoveWorldTo(copy, target, FLIGHT)).SetEase(engine::Ease::InSine);
    world.GetTweens().Play(engine::GroupAlphaTo(copy, 0.3f, FLIGHT));
  } catch (const std::exception& e) {
    spdlog::error("MoveItem failed. Item is: {} {}", pName, e.what());
  }
}

// Adds the names without a banner each, then gives one sound and one card for those that fitted.
// With three names and one free place, one is taken, the card bears its own name instead of the
// caption, and 1 is returned.
int HUD::AddItems(const std::vector<std::string>& names, const std::string& caption) {
  std::vector<std::string> taken;
  for (const std::string& name : names)
    if (AddItem(name, false)) taken.push_back(name);
  if (taken.empty()) return 0;
  PlayClip(Sound::pickedItem);
  for (const std::string& name : taken) MoveItem(name, false);
  const int count = static_cast<int>(taken.size());
  // Count and title are read before the list is moved into the card.
  const std::string title = count == 1 ? taken.front() : caption;
  ShowPickedCard({std::move(taken), title});
  return count;
}

void HUD::ShowPickedItem(const std::string& item) {
  ShowPickedCard({{item}, item});
}

void HUD::ShowPickedCard(PickedCard card) {
  GridManager* grid = Grid();
  // A chosen item occupies the banner. The choice is dropped together with older cards, and the
  // new card waits in the queue until NextQueued is called.
  if (grid && grid->selectedItem) {
    if (seqPickedItems_) seqPickedItems_->Kill();
    queuedItems.clear();
    SetNameText(pickedItem.Get(), "");
    grid->selectedItem = nullptr;
    queuedItems.push_back(std::move(card));
    return;
  }
  // The callbacks that end the banner and the fade both call NextQueued, which brings this card
  // up.
  if (showingPickedItem || fadingOutSelectedItem) {
    queuedItems.push_back(std::move(card));
    return;
  }
  PlayBanner(card);
}

void HUD::PlayBanner(const PickedCard& card) {
  engine::Object* banner = pickedItem.Get();
  engine::Object* picture = banner ? banner->Find("Item") : nullptr;
  engine::Object* name = banner ? banner->Find("Name") : nullptr;
  if (!picture || !name || card.items.empty()) {
    spdlog::error("ShowPickedItem faild. Item is: {} (the overlay lacks its banner)", card.caption);
    return;
  }
  showingPickedItem = true;
  banner->SetActive(true);
  // Side by side, each in an equal share of the card's square.
  const float size = ItemPictureSize(*picture);
  // For a size of 100 and two items the share is 50, each is drawn at min(100, 90) = 90, and their
  // centres lie at -25 and 25. A single item keeps the full 100 at 0.
  const float share = size / static_cast<float>(card.items.size());
  std::vector<engine::Picture> pictures;
  for (size_t i = 0; i < card.items.size(); ++i) {
    ShowItemPicture(*picture, currentMission, card.items[i], std::min(size, share * 1.8f));
    const float x = (static_cast<float>(i) + 0.5f) * share - size / 2;
    // The one picture object is drawn into for each item in turn, so its parts are copied out
    // shifted and put back together after the loop.
    for (engine::Picture p : picture->pictures) {
      p.box = p.box.Offset({x, 0});
      pictures.push_back(p);
    }
  }
  picture->pictures = std::move(pictures);
  SetNameText(banner, LookUpText(card.caption));
  engine::Object* paper = banner->Find("Paper");
  auto sequence = std::make_unique<engine::Sequence>();
  sequence->Append(engine::AlphaTo(*picture, 1, BANNER_FADE)).Join(engine::GroupAlphaTo(*name, 1, BANNER_FADE));
  if (paper) sequence->Join(engine::GroupAlphaTo(*paper, 1, BANNER_FADE));
  sequence->AppendInterval(BANNER_HOLD);
  sequence->Append(engine::AlphaTo(*picture, 0, BANNER_FADE)).Join(engine::GroupAlphaTo(*name, 0, BANNER_FADE));
  if (paper) sequence->Join(engine::GroupAlphaTo(*paper, 0, BANNER_FADE));
  sequence->AppendCallback([this] {
    // Must be lowered before NextQueued, or ShowPickedCard would put the next card straight back
    // into the queue.
    showingPickedItem = false;
    if (pickedItem) pickedItem->SetActive(false);
    NextQueued();
  });
  sequence->SetOwner(this);
  seqPickedItems_ = &GetWorld().GetTweens().Play(std::move(sequence));
}

void HUD::NextQueued() {
  if (queuedItems.empty()) return;
  // Taken off the queue first, because ShowPickedCard may itself clear the queue or add to it.
  PickedCard next = std::move(queuedItems.front());
  queuedItems.pop_front();
  ShowPickedCard(std::move(next));
}

// While a banner or fade is running there is nothing to do, as its own end moves the queue on.
void HUD::CheckPickedItems() {
  if (!showingPickedItem && !fadingOutSelectedItem) NextQueued();
}

void HUD::ShowSelectedItem(const std::string& item) {
  if (seqPickedItems_) seqPickedItems_->Kill();
  // Lowered by hand, since the callback that normally does it belongs to the sequence just killed.
  showingPickedItem = false;
  engine::Object* banner = pickedItem.Get();
  engine::Object* picture = banner ? banner->Find("Item") : nullptr;
  if (!picture) return;
  SetNameText(banner, "");
  if (engine::Object* name = banner->Find("Name")) name->groupAlpha = 0;
  banner->SetActive(true);
  ShowItemPicture(*picture, currentMission, item, ItemPictureSize(*picture));
  GetWorld().GetTweens().Play(engine::AlphaTo(*picture, 1, BANNER_FADE));
  if (engine::Object* paper = banner->Find("Paper"))
    GetWorld().GetTweens().Play(engine::GroupAlphaTo(*paper, 1, BANNER_FADE));
}

void HUD::HideSelectedItem(float speed) {
  engine::Object* banner = pickedItem.Get();
  engine::Object* picture = banner ? banner->Find("Item") : nullptr;
  if (!picture) return;
  // Makes ShowPickedCard queue new cards until the fade ends. It is raised only after the picture
  // is found, because the picture's tween is what lowers it.
  fadingOutSelectedItem = true;
  if (engine::Object* paper = banner->Find("Paper"))
    GetWorld().GetTweens().Play(engine::GroupAlphaTo(*paper, 0, speed));
  GetWorld().GetTweens().Play(engine::AlphaTo(*picture, 0, speed)).SetOwner(this).OnComplete([this] {
    fadingOutSelectedItem = false;
    if (pickedItem) pickedItem->SetActive(false);
    NextQueued();
  });
}

void HUD::UnselectItem() {
  GridManager* grid = Grid();
  if (!grid || !grid->selectedItem) return;
  // Cleared before the fade, so the NextQueued at its end finds no choice and can play the waiting
  // card.
  grid->selectedItem = nullptr;
  HideSelectedItem(0.25f);
  UpdateMouseText("");
}

}  // namespace game
