/*
 * Turns one slot of the options menu into a button: hovering fades its label between two colours,
 * and a click hands its choice to the DialogController above it. The controller fills optionLine
 * each time it shows a menu, and the slot only reads it.
 */
#include "game/dialog/DialogOption.h"

#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/dialog/DialogController.h"
#include "game/dialog/DialogHooks.h"

namespace game {

void DialogOption::OnCreate() {
  OnActivate();
}

void DialogOption::OnActivate() {
  valueText = GetObject().Get<engine::Label>();
  dialogController = GetObject().GetInParent<DialogController>();
  // A slot hidden while hovered starts white again when it comes back.
  SetColorAtOnce(DialogController::kWhite);
}

uint32_t DialogOption::PointerKinds() const {
  return engine::kHoverKinds | engine::Bit(engine::PointerKind::Click);
}

void DialogOption::OnPointer(const engine::PointerEvent& event) {
  const auto cursor = [](bool over) {
    if (dialogHooks().setCursorOver) dialogHooks().setCursorOver(over);
  };
  switch (event.kind) {
    case engine::PointerKind::Enter:
      FadeTo(DialogController::kHoverColor);
      cursor(true);
      break;
    case engine::PointerKind::Exit:
      FadeTo(DialogController::kWhite);
      cursor(false);
      break;
    case engine::PointerKind::Click:
      // A slot without a choice, a dialog key or a controller ignores the click.
      if (!optionLine || !optionLine->dialogKey || !dialogController) return;
      dialogController->ChooseOption(*optionLine);
      SetColorAtOnce(DialogController::kWhite);
      break;
    default:
      break;
  }
}

void DialogOption::SetColorAtOnce(engine::Color color) {
  // A fade still running would overwrite the colour set here.
  if (fade_) fade_->Kill();
  if (valueText) valueText->style.color = color;
}

void DialogOption::FadeTo(engine::Color color) {
  if (!valueText) return;
  // Only one fade may drive the label; the new one starts from the colour reached so far, so
  // leaving halfway does not jump.
  if (fade_) fade_->Kill();
  engine::Handle<engine::Label> label = valueText;
  auto tween = std::make_unique<engine::ValueTween<engine::Color>>(
      [label] { return label ? label->style.color : engine::Color{}; },
      [label](engine::Color c) {
        if (label) label->style.color = c;
      },
      color, kHoverSeconds);
  tween->SetOwner(this);
  fade_ = &GetWorld().GetTweens().Play(std::move(tween));
}

}  // namespace game
