/*
 * Looks a paper up by item name and opens its modal, or tells the viewing slot that the modal is
 * already up.
 */
#include "game/inventory/DocumentItems.h"

#include <algorithm>

#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"

namespace game {

namespace {

bool ModalShowing(std::string_view modal) {
  return Hooks().modalShowing && Hooks().modalShowing(modal);
}

}  // namespace

const DocumentItem* FindDocumentItem(std::string_view item) {
  const auto it = std::ranges::find(DOCUMENT_ITEMS, item, &DocumentItem::item);
  return it == DOCUMENT_ITEMS.end() ? nullptr : &*it;
}

bool OpenDocument(const DocumentItem& document, HUD& hud) {
  if (ModalShowing(document.modal)) {
    // DuctMap alone has this false, so viewing it again leaves the briefcase open.
    if (document.closeWhenShowing) hud.HideInventory();
    return true;
  }
  // Unfilled places in closes are empty names and are skipped.
  for (const std::string_view other : document.closes)
    if (!other.empty() && ModalShowing(other) && Hooks().closeModal) Hooks().closeModal(other);
  hud.HideInventory();
  if (Hooks().openModal) Hooks().openModal(document.templatePath, "");
  return false;
}

}  // namespace game
