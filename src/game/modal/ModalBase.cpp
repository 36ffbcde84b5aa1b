/*
 * Gives the modals their common parts: finding panel, content and labels by path, fading the
 * backdrop, playing menu sounds and taking Escape. OnCreate finds the content's fader, so an
 * override has to call it before using canvasGroupFader.
 */
#include "game/modal/ModalBase.h"

#include <cmath>

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/menu/MenuController.h"
#include "game/modal/CanvasGroupFader.h"
#include "game/ui/ButtonLook.h"

namespace game {

void ModalBase::OnCreate() {
  canvasGroupFader = GetObject().GetInChildren<CanvasGroupFader>();
}

engine::Object* ModalBase::Panel() const {
  return GetObject().Find("Panel");
}

engine::Object* ModalBase::Content() const {
  return GetObject().Find("Panel/Content");
}

void ModalBase::ButtonPointerEnter(engine::Label& text) {
  ButtonLook::ButtonPointerEnter(text);
}

void ModalBase::ButtonPointerExit(engine::Label& text) {
  ButtonLook::ButtonPointerExit(text);
}

engine::Object* ModalBase::Backdrop() const {
  // The dark cover is a part of the panel of its own, so that its fade leaves the content as it is.
  engine::Object* backdrop = GetObject().Find("Panel/Backdrop");
  // A template without a cover of its own fades the whole panel instead.
  return backdrop ? backdrop : Panel();
}

void ModalBase::FadeBackdrop(float alpha, float seconds, Action onComplete) {
  engine::Object* panel = Backdrop();
  if (!panel) {
    // Callers hang their destroy on this action, so it has to run even when there is nothing to
    // fade.
    if (onComplete) onComplete();
    return;
  }
  auto tween = engine::AlphaTo(*panel, alpha, seconds);
  if (onComplete) tween->OnComplete(std::move(onComplete));
  GetWorld().GetTweens().Play(std::move(tween));
}

void ModalBase::MoveContentLeft() {
  engine::Object* content = Content();
  if (!content) return;
  const engine::Box& view = GetWorld().GetViewport().visible;
  // Before the view has a size, 2200 stands in, which puts the content at -550. The result is cut
  // to a whole number: a width of 2001 gives -500.
  const float width = view.Width() > 0 ? view.Width() : 2200;
  content->position.x = std::trunc(-0.25f * width);
}

engine::Label* ModalBase::LabelAt(std::string_view path) const {
  // The exact path wins; the search through all descendants is only the fallback.
  engine::Object* o = GetObject().Find(path);
  if (!o) o = GetObject().FindDeep(path);
  return o ? o->Get<engine::Label>() : nullptr;
}

void ModalBase::PlayMenuSound(Clip clip) {
  if (MenuController* menu = MenuController::instance()) menu->PlaySound(clip, false);
}

bool ModalBase::TakeEscape() {
  engine::InputState& input = GetWorld().MutableInput();
  if (!input.Down(engine::Key::Escape)) return false;
  // Consumed so that one press closes one modal: when the controls help closes and the options
  // show again, they do not find the same press.
  input.Consume(engine::Key::Escape);
  return true;
}

}  // namespace game
