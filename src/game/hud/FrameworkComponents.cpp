/*
 * Ties the names that scene and template files use to factories for the component classes. The
 * registration has to run on a world before anything that names these components is loaded into
 * it.
 */
#include "game/hud/FrameworkComponents.h"

#include "game/dialog/DialogController.h"
#include "game/dialog/DialogOption.h"
#include "game/dialog/ModalInput.h"
#include "game/hint/Pager.h"

#include "game/hud/Button.h"
#include "game/hud/CaseDossier.h"
#include "game/hud/CloseInventory.h"
#include "game/hud/HUD.h"
#include "game/inventory/GridItem.h"
#include "game/inventory/GridManager.h"
#include "game/inventory/ItemsModal.h"
#include "game/room/Interactable.h"
#include "game/ui/LocalizedAlign.h"
#include "game/ui/LocalizedBold.h"
#include "game/ui/LocalizedFont.h"

namespace game {

namespace {

// The factory captures nothing and makes a fresh component at each call, owned by the caller.
template <class T>
void Register(engine::World& world, std::string name) {
  world.RegisterComponent(std::move(name), [] { return std::make_unique<T>(); });
}

}  // namespace

// The names are plain strings and must match the files letter for letter: renaming a class does
// not rename its entry, and a new component needs a line of its own.
void RegisterFrameworkComponents(engine::World& world) {
  Register<HUD>(world, "HUD");
  Register<Button>(world, "Button");
  Register<CloseInventory>(world, "CloseInventory");
  Register<CaseDossier>(world, "CaseDossier");
  Register<GridManager>(world, "GridManager");
  Register<GridItem>(world, "GridItem");
  Register<ItemsModal>(world, "ItemsModal");
  Register<Interactable>(world, "Interactable");
  Register<DialogController>(world, "DialogController");
  Register<DialogOption>(world, "DialogOption");
  Register<Pager>(world, "Pager");
  Register<ModalInput>(world, "ModalInput");
  Register<LocalizedBold>(world, "LocalizedBold");
  Register<LocalizedFont>(world, "LocalizedFont");
  Register<LocalizedAlign>(world, "LocalizedAlign");
}

}  // namespace game
