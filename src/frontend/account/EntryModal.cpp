/*
 * Gives a sheet its keys and its one-time close. Enter and Escape go to the subclass's clicks, and
 * every path here tests closed_ first.
 */
#include "frontend/account/EntryModal.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "game/config/Parameters.h"
#include "game/menu/MenuController.h"

namespace frontend {

void EntryModal::Open() {
  game::Parameters::SHOWING_MODAL = true;
  FadeBackdrop(0.7f, kBackdropFade);
}

void EntryModal::OnFrame() {
  if (closed_) return;
  engine::InputState& input = GetWorld().MutableInput();
  if (input.Down(engine::Key::Enter)) {
    input.Consume(engine::Key::Enter);
    PositiveClick();
  } else if (TakeEscape()) {
    NegativeClick();
  }
}

void EntryModal::Cancel() {
  if (closed_) return;
  if (game::MenuController* menu = game::MenuController::instance()) PlayMenuSound(menu->buttonSwitch2);
  Close();
}

void EntryModal::Close() {
  if (closed_) return;
  // Raised before anything else, so a repeated Close cannot clear SHOWING_MODAL after another
  // modal has set it.
  closed_ = true;
  game::Parameters::SHOWING_MODAL = false;
  GetObject().Destroy();
}

}  // namespace frontend
