/*
 * Keeps the dark layer, its hole and the pointer in step. Calls from the overlay set a target,
 * tweens move and pulse the hole objects, and HoleBox reads back where the hole is at this moment,
 * so drawing, hit tests and the dark bands agree while it travels. Late in each frame the bands
 * are fitted around the passing area, and the router filter asks Passes about a target under the
 * pointer. briefcaseTarget_ picks which of the two holes counts. Delayed calls find their
 * positions in fields, so a later call before the delay ends replaces the target.
 */
#include "game/tutorial/CircleMask.h"

#include <algorithm>
#include <array>

#include "engine/DrawList.h"
#include "engine/PointerRouter.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/hud/Button.h"
#include "game/hud/HUD.h"

namespace game {

namespace {

// Steps whose round hole shows only once it has arrived.
constexpr std::array<int, 3> LATE_STEPS = {8, 11, 14};
constexpr int BACKGROUND_CLICK_STEP = 21;
constexpr int DARK_BANDS = 4;

bool BeingDestroyed(const engine::Object& object) {
  for (const engine::Object* o = &object; o; o = o->Parent())
    if (o->Destroying()) return true;
  return false;
}

// Minimum and maximum put the corners back in order when the transform mirrors an axis. Two
// opposite corners are enough only for a transform without rotation.
engine::Box Transformed(const engine::Affine& transform, const engine::Box& box) {
  const engine::Vec2 a = transform.Apply({box.x0, box.y0});
  const engine::Vec2 b = transform.Apply({box.x1, box.y1});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

HUD* CircleMask::Overlay() const {
  return GetObject().GetInParent<HUD>();
}

void CircleMask::OnCreate() {
  screen = GetObject().Find("Screen");
  briefcase = GetObject().Find("BriefcaseHole");
  background = GetObject().Find("Background");
  if (background) {
    // The dark layer takes taps around the hole only, by four bands that follow the hole. The template gives it
    // no area of its own, so that an overlay without this component never has a layer that swallows every tap.
    background->hit.reset();
    for (int i = 0; i < DARK_BANDS; ++i) background->AddChild("Dark");
  }
  if (screen) sequence = Pulse(*screen);
  if (briefcase) briefcasePulse_ = Pulse(*briefcase);
  // A mask under an object that is being destroyed does not take over the router's filter. Its
  // router_ stays null, so its OnEnd does not clear a filter that it never set.
  if (BeingDestroyed(GetObject())) return;
  router_ = &GetWorld().Pointer();
  // The filter holds a handle rather than a bare pointer: once the mask is gone, everything
  // passes.
  router_->SetFilter([self = engine::Handle<CircleMask>(this)](const engine::Object& target, engine::Vec2 at) {
    return !self || self->Passes(target, at);
  });
}

void CircleMask::OnEnd() {
  if (router_) router_->ClearFilter();
}

void CircleMask::OnFirstFrame() {
  // A tap on the dark layer is the mask's own: it must not lean under the pointer as a button does.
  if (background)
    if (Button* button = background->Get<Button>()) background->RemoveComponent(*button);
  HUD* hud = Overlay();
  if (!hud) return;
  if (hud->tutorialMission && hud->currentCircle >= 1 && hud->currentCircle <= 5) hud->SetupCircle(true);
  PlaceDarkBands();
}

void CircleMask::OnFrame() {
  if (HUD* hud = Overlay()) steps_.Frame(*hud, *this);
}

void CircleMask::OnLateFrame() {
  PlaceDarkBands();
}

void CircleMask::OnPointer(const engine::PointerEvent& event) {
  if (event.kind != engine::PointerKind::Click || !background) return;
  for (const engine::Call& call : background->attributes.click) GetWorld().Dispatch(call, background.Get());
}

void CircleMask::Draw(engine::DrawList& list, const engine::Affine&, float alpha) const {
  // The layer's own alpha is scaled by the inherited one: 0.7 at half opacity gives 0.35. Without
  // a hole the empty box leaves the whole layer dark.
  engine::Color dark = DARK;
  dark.a *= alpha;
  list.items.push_back(engine::MaskDraw{dark, HoleBox().value_or(engine::Box{}), RoundHole()});
}

// Endless loop of scale 1 to 1.2 and back, 0.6 for one round. It animates scale only, so it can
// run together with a tween that moves the same hole.
engine::Handle<engine::Tween> CircleMask::Pulse(engine::Object& hole) {
  auto pulse = std::make_unique<engine::Sequence>();
  pulse->Append(engine::ScaleTo(hole, {PULSE_SCALE, PULSE_SCALE}, PULSE_TIME))
      .Append(engine::ScaleTo(hole, {1, 1}, PULSE_TIME))
      .SetLoops(-1);
  pulse->SetOwner(this);
  return &GetWorld().GetTweens().Play(std::move(pulse));
}

void CircleMask::KillPulse() {
  if (sequence) sequence->Kill();
  sequence = nullptr;
}

void CircleMask::KillMove() {
  if (move_) move_->Kill();
  move_ = nullptr;
}

// The latest call wins: a pending TurnOn and a running move are dropped before the new target is
// taken up. speed serves both as the delay of TurnOn and as the duration of the travel, and 0
// means a jump.
void CircleMask::Move(bool init, engine::Vec2 pVect) {
  if (!screen) return;
  if (!sequence) sequence = Pulse(*screen);
  vector2 = pVect;
  speed = init ? 0 : SPEED;
  CancelInvoke("TurnOn");
  KillMove();
  // A vector of almost no length stands for the briefcase. The round hole travels to its parking
  // place first, and the holes are switched when it arrives.
  if (pVect.Length() < 1e-5f) {
    if (speed <= 0) {
      screen->position = PARKED;
      ShowBriefcaseHole();
    } else {
      move_ = &GetWorld().GetTweens().Play(engine::MoveTo(*screen, PARKED, speed)).OnComplete([this] {
        ShowBriefcaseHole();
      });
    }
    return;
  }
  if (briefcase) briefcase->SetActive(false);
  // With the round hole chosen but inactive, HoleBox answers none. At the late steps the screen
  // therefore stays fully dark, and closed to taps below the mask, until the delayed TurnOn.
  screen->SetActive(false);
  PointAtCircle();
  const HUD* hud = Overlay();
  if (hud && std::ranges::find(LATE_STEPS, hud->currentCircle) != LATE_STEPS.end())
    Invoke("TurnOn", speed);
  else
    TurnOn();
}

void CircleMask::ShowBriefcaseHole() {
  if (briefcase) briefcase->SetActive(true);
  if (screen) screen->SetActive(false);
  briefcaseTarget_ = true;
}

// Reads vector2 and speed when it runs, not when it was scheduled. The hole is shown first and
// then slides from where it stands.
void CircleMask::TurnOn() {
  if (!screen) return;
  screen->SetActive(true);
  KillMove();
  if (speed <= 0)
    screen->position = vector2;
  else
    move_ = &GetWorld().GetTweens().Play(engine::MoveTo(*screen, vector2, speed));
}

void CircleMask::SetupDelayed(engine::Vec2 pVect) {
  vect = pVect;
  Invoke("DoSetupDelayed", SPEED);
}

void CircleMask::DoSetupDelayed() {
  if (!screen) return;
  // A move still running would overwrite the position set here.
  KillMove();
  screen->position = vect;
}

void CircleMask::Briefcase() {
  // The briefcase as it is now is the starting point: opening it, even later in this frame, moves the lesson on.
  if (HUD* hud = Overlay(); hud && !IsShowing()) steps_.Begin(*hud);
  GetObject().SetActive(true);
  // A TurnOn left pending would bring the round hole back after the switch to the briefcase.
  CancelInvoke("TurnOn");
  KillMove();
  ShowBriefcaseHole();
}

void CircleMask::Combine(engine::Vec2 pPosA, engine::Vec2 pPosB) {
  posA = pPosA;
  posB = pPosB;
  Invoke("DoCombine", SPEED);
}

void CircleMask::DoCombine() {
  if (!screen) return;
  KillPulse();
  KillMove();
  // The old pulse may have been stopped at any size, so the new one is started from scale 1.
  screen->scale = {1, 1};
  if (briefcase) briefcase->SetActive(false);
  // The slots come in canvas units, but the hole's position is relative to its parent.
  const engine::Vec2 from = ToHoleSpace(posA);
  const engine::Vec2 to = ToHoleSpace(posB);
  screen->position = from;
  sequence = Pulse(*screen);
  screen->SetActive(true);
  if (sequence2) sequence2->Kill();
  auto demonstration = std::make_unique<engine::Sequence>();
  // One round takes 2.5: wait 0.5, travel 1, wait 0.5, jump back in no time, wait 0.5.
  demonstration->AppendInterval(0.5f)
      .Append(engine::MoveTo(*screen, to, 1))
      .AppendInterval(0.5f)
      .Append(engine::MoveTo(*screen, from, 0))
      .AppendInterval(0.5f)
      .SetLoops(-1);
  demonstration->SetOwner(this);
  sequence2 = &GetWorld().GetTweens().Play(std::move(demonstration));
  PointAtCircle();
}

void CircleMask::SetSpecificItem(engine::Vec2 pPosA) {
  posA = pPosA;
  Invoke("DoSetSpecificItem", SPEED);
}

void CircleMask::MoveSpecificItem(engine::Vec2 pPosA) {
  posA = pPosA;
  DoSetSpecificItem(SPEED);
}

// pSpeed only chooses between sliding and jumping; a slide takes SPEED whatever the value. The
// combining demonstration is stopped first, as it would go on moving the same hole.
void CircleMask::DoSetSpecificItem(float pSpeed) {
  if (!screen) return;
  KillPulse();
  KillMove();
  screen->scale = {1, 1};
  if (sequence2) sequence2->Kill();
  sequence2 = nullptr;
  if (briefcase) briefcase->SetActive(false);
  const engine::Vec2 to = ToHoleSpace(posA);
  if (pSpeed != 0)
    move_ = &GetWorld().GetTweens().Play(engine::MoveTo(*screen, to, SPEED));
  else
    screen->position = to;
  sequence = Pulse(*screen);
  screen->SetActive(true);
  PointAtCircle();
}

void CircleMask::BackgroundClick() {
  if (const HUD* hud = Overlay(); hud && hud->currentCircle == BACKGROUND_CLICK_STEP) End();
}

// Switching the mask's own object off makes IsShowing false, and from then on Passes lets every
// target through. Of the methods here only Briefcase switches it on again.
void CircleMask::End() {
  if (briefcase) briefcase->SetActive(false);
  if (screen) screen->SetActive(false);
  GetObject().SetActive(false);
}

bool CircleMask::IsShowing() const {
  return GetObject().Active();
}

engine::Vec2 CircleMask::ToHoleSpace(engine::Vec2 canvas) const {
  const engine::Object* parent = screen ? screen->Parent() : nullptr;
  return parent ? parent->WorldTransform().Inverse().Apply(canvas) : canvas;
}

std::optional<engine::Box> CircleMask::HoleBox() const {
  if (briefcaseTarget_) {
    if (!briefcase || !briefcase->Active()) return std::nullopt;
    const engine::Vec2 centre = briefcase->WorldPosition();
    // At world scale 1 the half size is 92 by 70; at the pulse's peak of 1.2 it is 110.4 by 84.
    const engine::Vec2 half = BRIEFCASE_SIZE * 0.5f * briefcase->WorldTransform().Scale();
    return engine::Box{centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
  }
  if (!screen || !screen->Active()) return std::nullopt;
  const engine::Vec2 centre = screen->WorldPosition();
  const float radius = RADIUS * screen->WorldTransform().Scale().x;
  return engine::Box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

bool CircleMask::InsideHole(engine::Vec2 canvas) const {
  const std::optional<engine::Box> hole = HoleBox();
  if (!hole) return false;
  if (!RoundHole()) return hole->Contains(canvas);
  // The box of the round hole is square, so half its width is the radius. With radius 90, a tap 80
  // off on both axes is inside the box but about 113 from the centre, and is refused.
  return (canvas - hole->Centre()).Length() <= hole->Width() / 2;
}

bool CircleMask::AboveMask(const engine::Object& target) const {
  const engine::Object& mask = GetObject();
  if (target.Order() != mask.Order()) return target.Order() > mask.Order();
  // In the same layer, what the overlay lists after the mask is drawn over it: the speech line and the bars.
  const engine::Object* parent = mask.Parent();
  // Climbs from the target to the ancestor that is the mask's sibling and compares places in the
  // list. A target inside the mask ends at the mask itself and is not above it.
  for (const engine::Object* o = &target; o; o = o->Parent())
    if (o->Parent() == parent) return o != &mask && o->SiblingIndex() > mask.SiblingIndex();
  return false;
}

bool CircleMask::Passes(const engine::Object& target, engine::Vec2 canvas) const {
  if (!IsShowing() || AboveMask(target)) return true;
  // The dark layer and its bands are exempt from the hole test, since they lie outside the hole
  // and must receive the taps there.
  if (background && (background.Get() == &target || background->IsAncestorOf(target))) return true;
  const HUD* hud = Overlay();
  if (hud && TutorialSteps::ThroughTheDark(*hud)) {
    const std::optional<engine::Box> area = PassingArea();
    return area && area->Contains(canvas) && TutorialSteps::Allows(*hud, false, target);
  }
  // Both tests must agree: the point lies in the hole, and the step accepts the target. Without an
  // overlay there is no step to ask, and the hole alone decides.
  if (!InsideHole(canvas)) return false;
  return !hud || TutorialSteps::Allows(*hud, !RoundHole(), target);
}

// Where the dark layer lets the pointer through: the hole, or at the lesson of combining the whole stretch between
// the two slots, wherever the hole is on its way.
std::optional<engine::Box> CircleMask::PassingArea() const {
  HUD* hud = Overlay();
  if (!hud || !TutorialSteps::ThroughTheDark(*hud)) return HoleBox();
  // Starts inside out, so the first slot sets all four sides and the second widens them. Slots at
  // (100, 0) and (400, 0) give 5 to 495 across and -95 to 95 down.
  engine::Box area{1e9f, 1e9f, -1e9f, -1e9f};
  for (const std::string_view item : TutorialSteps::PairOf(*hud)) {
    const engine::Vec2 slot = hud->SlotVector(item);
    area = {std::min(area.x0, slot.x - kSlotReach), std::min(area.y0, slot.y - kSlotReach),
            std::max(area.x1, slot.x + kSlotReach), std::max(area.y1, slot.y + kSlotReach)};
  }
  if (area.Empty()) return HoleBox();
  return area;
}

void CircleMask::PlaceDarkBands() {
  if (!background) return;
  const engine::Box all = DARK_AREA;
  std::array<engine::Box, DARK_BANDS> bands{};
  if (const std::optional<engine::Box> hole = PassingArea()) {
    const engine::Box h = *hole;
    // Two bands of full height stand beside the hole, and two of the hole's width fill the rest,
    // without overlap. For a hole from (10, -40) to (190, 140) the first ends at x = 10, the
    // second starts at x = 190, and the others cover y from -1000 to -40 and from 140 to 1000.
    bands = {{{all.x0, all.y0, h.x0, all.y1},
              {h.x1, all.y0, all.x1, all.y1},
              {h.x0, all.y0, h.x1, h.y0},
              {h.x0, h.y1, h.x1, all.y1}}};
  } else {
    bands[0] = all;
  }
  // Bands are worked out in canvas units, while hit areas are local to the layer.
  const engine::Affine toLocal = background->WorldTransform().Inverse();
  size_t i = 0;
  for (const auto& child : background->Children()) {
    // Bands go to the children named "Dark" in list order; other children keep their hit areas.
    if (child->Name() != "Dark" || i >= bands.size()) continue;
    const engine::Box band = bands[i++];
    if (band.Empty())
      child->hit.reset();
    else
      child->hit = Transformed(toLocal, band);
  }
}

// Invoke and CancelInvoke use these methods by name, so renaming one means changing its strings
// too.
LOOSE_ENDS_HANDLERS(CircleMask, engine::Component, TurnOn, DoSetupDelayed, DoCombine, DoSetSpecificItem,
                    BackgroundClick, End)

}  // namespace game
