#include "game/room/Fades.h"

#include <spdlog/spdlog.h>

#include "engine/Tween.h"
#include "game/Game.h"

namespace game::Tools {

namespace {

engine::World& W() {
  return Game::Current().World();
}

void Fade(engine::Object& o, float alpha, float speed, Action action) {
  auto tween = engine::AlphaTo(o, alpha, speed);
  if (action) tween->OnComplete(std::move(action));
  W().GetTweens().Play(std::move(tween));
}

bool Drawn(const engine::Object& o) {
  if (!o.pictures.empty()) return true;
  for (const auto& child : o.Children())
    if (Drawn(*child)) return true;
  return false;
}

bool HasPicture(const engine::Object& o) {
  if (Drawn(o)) return true;
  spdlog::error("{} has no picture to fade", o.Name());
  return false;
}

// The back button's fades cancel each other, so a quickly closed modal never leaves a close-up without its way out.
engine::Handle<engine::Tween> backButtonFade;

}  // namespace

engine::Object* Find(std::string_view name) {
  return W().Find(name);
}

engine::Object* SetObjectActive(std::string_view name, std::string_view parent) {
  if (name.empty()) return nullptr;
  engine::Object* p = W().Find(parent);
  engine::Object* child = p ? p->Find(name) : nullptr;
  if (child) child->SetActive(true);
  return child;
}

void SetObjectInactive(std::string_view name) {
  if (engine::Object* o = W().Find(name)) o->SetActive(false);
}

engine::Object* FindDeepChild(engine::Object& parent, std::string_view name) {
  if (parent.Name() == name) return &parent;
  return parent.FindDeep(name);
}

void FadeOutSprite(std::string_view name, bool disableOnFade, float speed, Action action) {
  engine::Object* o = W().Find(name);
  if (!o) return;
  engine::Handle<engine::Object> h(o);
  Fade(*o, 0, speed, [h, disableOnFade, action = std::move(action)] {
    if (action) action();
    if (disableOnFade && h) h->SetActive(false);
  });
}

void FadeOutSprite(engine::Object& object, float speed, Action action) {
  Fade(object, 0, speed, std::move(action));
}

void FadeInSprite(std::string_view name, std::string_view parent, float speed, Action action) {
  SetObjectActive(name, parent);
  engine::Object* o = W().Find(name);
  if (!o || !HasPicture(*o)) return;
  Fade(*o, 1, speed, std::move(action));
}

void FadeInSprite(engine::Object& object, float speed, Action action) {
  Fade(object, 1, speed, std::move(action));
}

void SimpleFadeInSprite(std::string_view name, float speed) {
  if (engine::Object* o = W().Find(name)) Fade(*o, 1, speed, {});
}

void SimpleFadeOutSprite(std::string_view name, float speed) {
  engine::Object* o = W().Find(name);
  if (o && HasPicture(*o)) Fade(*o, 0, speed, {});
}

void InitSpriteFadedOut(std::string_view name, bool active) {
  engine::Object* o = W().Find(name);
  if (o && HasPicture(*o)) InitSpriteFadedOut(*o, active);
}

void InitSpriteFadedOut(engine::Object& object, bool active) {
  object.alpha = 0;
  object.SetActive(active);
}

void FadeOutUIImage(engine::Object& object, float speed, Action action) {
  Fade(object, 0, speed, std::move(action));
}

void FadeInUIImage(engine::Object& object, float speed, Action action, float intensity) {
  Fade(object, intensity, speed, std::move(action));
}

void InitUIImageFadedOut(engine::Object& object, bool active) {
  object.alpha = 0;
  object.SetActive(active);
}

void HideBackButton() {
  engine::Object* button = W().Find("BtnBack");
  if (!button) return;
  if (backButtonFade) backButtonFade->Kill();
  engine::Handle<engine::Object> h(button);
  auto tween = engine::AlphaTo(*button, 0, 0.25f);
  tween->OnComplete([h] {
    if (h) h->SetActive(false);
  });
  backButtonFade = &W().GetTweens().Play(std::move(tween));
}

void ShowBackButton() {
  engine::Object* holder = W().Find("ButtonBack");
  engine::Object* button = holder ? FindDeepChild(*holder, "BtnBack") : nullptr;
  if (!button) return;
  if (backButtonFade) backButtonFade->Kill();
  button->SetActive(true);
  backButtonFade = &W().GetTweens().Play(engine::AlphaTo(*button, 1, 0.25f));
}

}  // namespace game::Tools
