/*
 * Fades sprites, interface images and skeletons by name or by reference, and switches objects on
 * or off around a fade. The public functions mostly find the object, prepare its active state and
 * pass it to Fade, FadeTree or FadeSkeleton, which play a tween on the current game's world. Names
 * that are not found are passed over, and the action given with them does not run. The only state
 * kept here is the handle to the back button's fade, shared by HideBackButton and ShowBackButton.
 */
#include "game/room/Fades.h"

#include <spdlog/spdlog.h>

#include "engine/Skeleton.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "game/hud/Button.h"

namespace game::Tools {

namespace {

// Needs a current game, so the functions that look something up or play a fade are only for use
// while one exists.
engine::World& W() {
  return Game::Current().World();
}

// Despite its name, speed is the tween's duration: 0.5 fades more slowly than 0.35.
void Fade(engine::Object& o, float alpha, float speed, Action action) {
  auto tween = engine::AlphaTo(o, alpha, speed);
  if (action) tween->OnComplete(std::move(action));
  W().GetTweens().Play(std::move(tween));
}

// Counts pictures on inactive children too, whereas DrawnTree leaves inactive branches out.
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

// The object and its active descendants that draw, parents first; those whose names contain `avoid` are left out.
void DrawnTree(engine::Object& o, std::string_view avoid, std::vector<engine::Object*>& out) {
  // An inactive object cuts off its whole branch, including children that are active themselves.
  if (!o.Active()) return;
  // Only the object itself is left out, and its children are still visited. The match is on a part
  // of the name, so avoiding "Glow" also skips "LampGlow".
  const bool avoided = !avoid.empty() && o.Name().find(avoid) != std::string::npos;
  if (!o.pictures.empty() && !avoided) out.push_back(&o);
  for (const auto& child : o.Children()) DrawnTree(*child, avoid, out);
}

void FadeTree(std::string_view name, std::string_view avoid, float alpha, float speed, Action action) {
  engine::Object* root = W().Find(name);
  if (!root) return;
  std::vector<engine::Object*> tree;
  DrawnTree(*root, avoid, tree);
  // The action goes with the last object only, so it runs once for the tree: of three objects, the
  // one at index 2 carries it. If nothing in the tree draws, no fade starts and the action does
  // not run.
  for (size_t i = 0; i < tree.size(); ++i) Fade(*tree[i], alpha, speed, i + 1 == tree.size() ? action : Action{});
}

void FadeSkeleton(engine::Skeleton& skeleton, float alpha, float speed, Action action) {
  // With no duration the alpha is set at once and the action runs before this returns, while Fade
  // leaves even a zero duration to the tweens.
  if (speed == 0) {
    skeleton.SetAlpha(alpha);
    if (action) action();
    return;
  }
  // The tween may outlast the skeleton, so both functions go through a handle and do nothing to a
  // skeleton that has gone.
  engine::Handle<engine::Skeleton> h(&skeleton);
  auto tween = engine::FloatTo(
      &skeleton, [h] { return h ? h->Alpha() : 0.0f; },
      [h](float a) {
        if (h) h->SetAlpha(a);
      },
      alpha, speed);
  if (action) tween->OnComplete(std::move(action));
  W().GetTweens().Play(std::move(tween));
}

// Skeleton fades take the same short time whatever speed is asked, except none at all.
constexpr float kSkeletonFade = 0.35f;

// Sets the alpha at once without a fade. The object stays active, so a hidden button can still be
// found by name and shown again.
void SetButton(std::string_view name, bool shown) {
  engine::Object* o = W().Find(name);
  if (!o) return;
  if (Button* button = o->Get<Button>()) button->SetEnabled(shown);
  o->alpha = shown ? 1.0f : 0.0f;
}

// The back button's fades cancel each other, so a quickly closed modal never leaves a close-up without its way out.
engine::Handle<engine::Tween> backButtonFade;

}  // namespace

engine::Object* Find(std::string_view name) {
  return W().Find(name);
}

// Returns the child it switched on, or null if the parent or the child is not found, so that
// callers can go on with the same object.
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
  // The parent itself counts as a match, so a holder that bears the searched name is returned
  // directly.
  if (parent.Name() == name) return &parent;
  return parent.FindDeep(name);
}

void DisableObject(engine::Object* object) {
  if (object) object->SetActive(false);
}

void DisableObjectAndExecuteAction(engine::Object* object, const Action& action) {
  if (action) action();
  DisableObject(object);
}

void FadeOutSprite(std::string_view name, bool disableOnFade, float speed, Action action) {
  engine::Object* o = W().Find(name);
  if (!o) return;
  engine::Handle<engine::Object> h(o);
  // The action runs before the object is switched off and may destroy it, which is why the handle
  // is tested afterwards.
  Fade(*o, 0, speed, [h, disableOnFade, action = std::move(action)] {
    if (action) action();
    if (disableOnFade && h) h->SetActive(false);
  });
}

void FadeOutSprite(std::string_view name, float speed) {
  FadeOutSprite(name, true, speed);
}

void FadeOutSprite(std::string_view name, Action action) {
  // Leaves the object active at alpha 0 when the fade ends.
  FadeOutSprite(name, false, 0.5f, std::move(action));
}

void FadeOutSprite(std::string_view name, bool disableOnFade, Action action) {
  FadeOutSprite(name, disableOnFade, 0.35f, std::move(action));
}

void FadeOutSprite(engine::Object& object, float speed, Action action) {
  Fade(object, 0, speed, std::move(action));
}

void FadeInSprite(std::string_view name, std::string_view parent, float speed, Action action) {
  // Switched on first, then looked up in the whole world, so an object that is not under the given
  // parent can still be faded in.
  SetObjectActive(name, parent);
  engine::Object* o = W().Find(name);
  // An object without a picture is logged and left, and its action does not run.
  if (!o || !HasPicture(*o)) return;
  Fade(*o, 1, speed, std::move(action));
}

void FadeInSprite(std::string_view name, std::string_view parent, Action action) {
  FadeInSprite(name, parent, 0.5f, std::move(action));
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
  // Sets the starting point for a later fade-in. With active true the object is invisible but
  // still takes part in the scene.
  object.alpha = 0;
  object.SetActive(active);
}

void FadeOutSpriteWithChildren(std::string_view name, Action action) {
  engine::Object* root = W().Find(name);
  if (!root) return;
  std::vector<engine::Object*> tree;
  DrawnTree(*root, {}, tree);
  for (engine::Object* o : tree) Fade(*o, 0, 0.5f, action);
}

void FadeOutSpriteWithChildren(std::string_view name, std::string_view avoid, float speed, Action action) {
  FadeTree(name, avoid, 0, speed, std::move(action));
}

void FadeInSpriteWithChildren(std::string_view name, float speed, std::string_view avoid, Action action) {
  FadeTree(name, avoid, 1, speed, std::move(action));
}

void FadeOutSkeleton(engine::Skeleton& skeleton, float speed, std::string_view hide, Action action) {
  if (!hide.empty()) SetObjectInactive(hide);
  // Any speed but zero becomes 0.35, so a request for 2 takes no longer than one for 0.1.
  FadeSkeleton(skeleton, 0, speed == 0 ? 0 : kSkeletonFade, std::move(action));
}

void FadeInSkeleton(engine::Skeleton& skeleton, float speed, engine::Object* show, Action action) {
  if (show) show->SetActive(true);
  FadeSkeleton(skeleton, 1, speed == 0 ? 0 : kSkeletonFade, std::move(action));
}

void FadeInSkeleton(engine::Skeleton& skeleton) {
  // Calls FadeSkeleton directly, so this one really takes 0.5 and not the common skeleton time.
  FadeSkeleton(skeleton, 1, 0.5f, {});
}

void FadeOutSkeleton(engine::Skeleton& skeleton, std::string_view hide, Action action) {
  // The 0.1 only says that the fade is not immediate; the overload it calls turns it into 0.35.
  FadeOutSkeleton(skeleton, 0.1f, hide, std::move(action));
}

void FadeInSkeleton(engine::Skeleton& skeleton, engine::Object* show, Action action) {
  FadeInSkeleton(skeleton, 0.1f, show, std::move(action));
}

void FadeOutUIImage(engine::Object& object, float speed, Action action) {
  Fade(object, 0, speed, std::move(action));
}

void FadeInUIImage(engine::Object& object, float speed, Action action, float intensity) {
  // intensity is the alpha to end at, so 0.5 leaves the image half transparent.
  Fade(object, intensity, speed, std::move(action));
}

void InitUIImageFadedOut(engine::Object& object, bool active) {
  object.alpha = 0;
  object.SetActive(active);
}

void FadeOutUIImage(std::string_view name, float speed, Action action) {
  if (engine::Object* o = W().Find(name)) FadeOutUIImage(*o, speed, std::move(action));
}

void FadeInUIImage(std::string_view name, float speed, Action action) {
  engine::Object* o = W().Find(name);
  if (!o) return;
  o->SetActive(true);
  FadeInUIImage(*o, speed, std::move(action));
}

void FadeInUIImage(std::string_view name, std::string_view parent, float speed, Action action) {
  // Unlike FadeInSprite, this fades only a child found under the given parent and does not search
  // elsewhere.
  if (engine::Object* o = SetObjectActive(name, parent)) FadeInUIImage(*o, speed, std::move(action));
}

void InitUIImageFadedOut(std::string_view name) {
  if (engine::Object* o = W().Find(name)) InitUIImageFadedOut(*o);
}

void HideButton(std::string_view name) {
  SetButton(name, false);
}

void ShowButton(std::string_view name) {
  SetButton(name, true);
}

void HideBackButton() {
  engine::Object* button = W().Find("BtnBack");
  if (!button) return;
  if (backButtonFade) backButtonFade->Kill();
  engine::Handle<engine::Object> h(button);
  auto tween = engine::AlphaTo(*button, 0, 0.25f);
  // Switched off only at the end, so that the button stays visible while it fades.
  tween->OnComplete([h] {
    if (h) h->SetActive(false);
  });
  backButtonFade = &W().GetTweens().Play(std::move(tween));
}

void ShowBackButton() {
  // A finished hide leaves BtnBack inactive, so the button is reached here through its holder.
  engine::Object* holder = W().Find("ButtonBack");
  engine::Object* button = holder ? FindDeepChild(*holder, "BtnBack") : nullptr;
  if (!button) return;
  // A hide that is still running has to be stopped first, because its completion would switch the
  // button off again after it was shown.
  if (backButtonFade) backButtonFade->Kill();
  button->SetActive(true);
  backButtonFade = &W().GetTweens().Play(engine::AlphaTo(*button, 1, 0.25f));
}

}  // namespace game::Tools
