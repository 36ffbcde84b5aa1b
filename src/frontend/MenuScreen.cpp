#include "frontend/MenuScreen.h"

#include "engine/PointerRouter.h"
#include "engine/World.h"
#include "frontend/MenuHooks.h"
#include "game/modal/GenericModal.h"

namespace frontend {

void MenuScreen::OnFrame() {
  engine::World& world = GetWorld();
  // The button under the pointer: the nearest clickable object at it.
  engine::Object* over = world.Pointer().HitTest(world.Input().PointerPosition());
  while (over && over->attributes.click.empty()) over = over->Parent();
  if (over != hovered_.Get()) {
    if (engine::Object* left = hovered_.Get()) OnHover(*left, false);
    hovered_ = over;
    if (over) {
      PlayMenuSound(game::MenuSound::mouseOver);
      OnHover(*over, true);
    }
  }

  if (!world.Input().Down(engine::Key::Escape)) return;
  // A question open at the end of the last frame owns this press: when it has already closed itself, the screen
  // must not read the same press as its own back action.
  const bool closedByQuestion = questionShownLastFrame_ && !Hooks().YesNoShowing();
  if (loading_ || closedByQuestion) {
    world.MutableInput().Consume(engine::Key::Escape);
    return;
  }
  world.MutableInput().Consume(engine::Key::Escape);
  OnEscape();
}

void MenuScreen::OnLateFrame() {
  questionShownLastFrame_ = Hooks().YesNoShowing();
}

void MenuScreen::OnHover(engine::Object& button, bool entered) {
  // The button's own hover card, drawn in the screen's colour, lies under the pointer; the caption on it is black.
  if (engine::Object* card = button.Find("Highlight")) card->SetActive(entered);
  engine::Label* label = button.GetInChildren<engine::Label>();
  // Outlined captions sit beside their button, not on its card: they keep their colour.
  if (label && label->style.legibility != engine::Legibility::Outline) {
    if (entered) {
      baseColor_ = label->style.color;
      label->style.color = {0, 0, 0, 1};
    } else {
      label->style.color = baseColor_;
    }
  }
}

bool MenuScreen::CloseComingSoon() {
  engine::Object* soon = GetWorld().Find(game::GenericModal::kComingSoonName);
  if (!soon) return false;
  if (auto* modal = soon->Get<game::GenericModal>())
    modal->Destroy();
  else
    soon->Destroy();
  return true;
}

void MenuScreen::BeginLoad(const std::string& scene) {
  if (loading_) return;
  loading_ = true;
  Hooks().LoadAsyncScene(scene);
}

engine::Object* MenuScreen::Child(std::string_view name) const {
  // The screen's objects are its siblings under the scene, or, in a test, its children.
  engine::Object& root = GetObject().Parent() ? *GetObject().Parent() : GetObject();
  if (engine::Object* own = GetObject().Find(name)) return own;
  if (engine::Object* found = root.Find(name)) return found;
  return root.FindDeep(name);
}

engine::Label* MenuScreen::LabelOf(std::string_view name) const {
  engine::Object* o = Child(name);
  return o ? o->GetInChildren<engine::Label>() : nullptr;
}

void MenuScreen::SetText(std::string_view object, const std::string& text) const {
  if (engine::Label* label = LabelOf(object)) label->SetText(text);
}

void MenuScreen::SetKey(std::string_view object, const std::string& key) const {
  if (engine::Label* label = LabelOf(object)) label->SetKey(key);
}

void MenuScreen::SetActive(std::string_view object, bool active) const {
  if (engine::Object* o = Child(object)) o->SetActive(active);
}

}  // namespace frontend
