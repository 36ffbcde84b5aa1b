/*
 * Builds the item viewer on top of the question modal: OnCreate binds the template's parts by
 * name, and Show sets the picture before handing texts and callbacks to Ask.
 */
#include "game/inventory/ItemsModal.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/inventory/ItemPicture.h"
#include "game/state/Tools.h"

namespace game {

void ItemsModal::OnCreate() {
  QuestionModal::OnCreate();
  // Showing finds the viewer by this exact name, so the two strings must change together.
  GetObject().SetName("ItemsModal");
  butPositiveText = LabelAt("HintText");
  butNegativeText = LabelAt("CloseText");
  buttonPos = GetObject().FindDeep("HintButton");
  buttonNeg = GetObject().FindDeep("CloseButton");
  closingBackdropSeconds = 0;
}

void ItemsModal::Show(const std::string& item, std::string_view pTitle, std::string_view pBody,
                      std::string_view pButTextPositive, std::string_view pButTextNegative, Action posCallback,
                      Action negCallback) {
  // A template without an "Item" object loses only the picture; the question is still asked.
  if (engine::Object* picture = GetObject().FindDeep("Item"))
    ShowItemPicture(*picture, Tools::GetCurrentMission(), item, ItemPictureSize(*picture, 270));
  Ask(pTitle, pBody, pButTextPositive, pButTextNegative, std::move(posCallback), std::move(negCallback));
}

// An object already being destroyed counts as no viewer, even if the world still finds it.
bool ItemsModal::Showing() {
  engine::Object* object = Game::Current().World().Find("ItemsModal");
  const ItemsModal* modal = object && !object->Destroying() ? object->Get<ItemsModal>() : nullptr;
  return modal && !modal->Closing();
}

}  // namespace game
