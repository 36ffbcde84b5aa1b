#include "game/inventory/ItemsModal.h"

#include "engine/Label.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/inventory/ItemPicture.h"
#include "game/menu/MenuController.h"
#include "game/sound/Clips.h"
#include "game/state/Tools.h"

namespace game {

namespace {

void SetText(engine::Object& root, std::string_view path, const std::string& text) {
  engine::Object* holder = root.Find(path);
  if (!holder) holder = root.FindDeep(path);
  if (engine::Label* label = holder ? holder->GetInChildren<engine::Label>() : nullptr) label->SetText(text);
}

// The two buttons click as those of every other modal do.
void PlayClick(Clip clip) {
  if (MenuController* menu = MenuController::instance()) menu->PlaySound(clip, false);
}

}  // namespace

void ItemsModal::Show(const std::string& item, const std::string& title, const std::string& body,
                      const std::string& hintText, const std::string& closeText, std::function<void()> hintAction) {
  engine::Object& root = GetObject();
  root.SetName("ItemModal");
  SetText(root, "Title", title);
  SetText(root, "Body", body);
  SetText(root, "HintText", hintText);
  SetText(root, "CloseText", closeText);
  if (engine::Object* picture = root.FindDeep("Item"))
    ShowItemPicture(*picture, Tools::GetCurrentMission(), item, ItemPictureSize(*picture, 270));
  hintAction_ = std::move(hintAction);
  root.groupAlpha = 0;
  GetWorld().GetTweens().Play(engine::GroupAlphaTo(root, 1, 0.25f));
}

void ItemsModal::OnFrame() {
  // Escape closes the viewer and goes no further, so the pause does not open on the same press.
  engine::InputState& input = GetWorld().MutableInput();
  if (!input.Down(engine::Key::Escape)) return;
  input.Consume(engine::Key::Escape);
  Close();
}

void ItemsModal::ClickHint() {
  PlayClick(MenuSound::buttonSwitch1);
  std::function<void()> action = hintAction_;
  Close();
  if (action) action();
}

void ItemsModal::ClickClose() {
  PlayClick(MenuSound::buttonSwitch2);
  Close();
}

void ItemsModal::Close() {
  GetObject().Destroy();
}

bool ItemsModal::Showing() {
  engine::Object* modal = Game::Current().World().Find("ItemModal");
  return modal && !modal->Destroying();
}

LOOSE_ENDS_HANDLERS(ItemsModal, engine::Component, ClickHint, ClickClose, Close)

}  // namespace game
