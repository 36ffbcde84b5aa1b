// The tutorial's spotlight in the first mission: the screen goes dark but for one pulsing hole over the thing that
// the player must click next (a hotspot, a slot of the briefcase, a button) or a briefcase-shaped hole over the
// briefcase icon. Taps reach only what lies in the hole; a tap on the dark layer goes to `BackgroundClick`. The mask
// is part of the overlay's template; the overlay tells it where to point (see HUDTutorial.cpp).
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "game/tutorial/TutorialSteps.h"

namespace engine {
class PointerRouter;
}

namespace game {

class HUD;

class CircleMask : public engine::Component {
 public:
  static constexpr float RADIUS = 90;
  // The briefcase hole: a rounded rectangle this wide and tall about its centre.
  static constexpr engine::Vec2 BRIEFCASE_SIZE{184, 140};
  static constexpr float SPEED = 0.35f;
  static constexpr float PULSE_SCALE = 1.2f;
  static constexpr float PULSE_TIME = 0.3f;
  // Where the round hole waits, off the screen, while the briefcase hole shows.
  static constexpr engine::Vec2 PARKED{1200, 700};
  static constexpr engine::Color DARK{0, 0, 0, 0.7f};

  void OnEnd() override;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;
  uint32_t PointerKinds() const override { return engine::Bit(engine::PointerKind::Click); }
  void OnPointer(const engine::PointerEvent& event) override;
  void Draw(engine::DrawList& list, const engine::Affine& transform, float alpha) const override;
  const engine::HandlerTable* Handlers() const override;

  // Places the round hole at vect (local to the mask), or, at (0, 0), switches to the briefcase hole; placed at once
  // when init. It never shows a mask that was ended.
  void Move(bool init, engine::Vec2 vect);
  void Move(engine::Vec2 vect) { Move(false, vect); }
  void TurnOn();
  void SetupDelayed(engine::Vec2 pVect);
  void DoSetupDelayed();
  void Briefcase();
  // The combination lesson: the hole travels from one slot to the other, over and over. Positions in canvas units.
  void Combine(engine::Vec2 pPosA, engine::Vec2 pPosB);
  void DoCombine();
  void SetSpecificItem(engine::Vec2 pPosA);
  void MoveSpecificItem(engine::Vec2 pPosA);
  void DoSetSpecificItem(float pSpeed);
  void BackgroundClick();
  void End();
  bool IsShowing() const;

  // The hole as it is drawn now, in canvas units; none while neither hole shows.
  std::optional<engine::Box> HoleBox() const;
  bool RoundHole() const { return !briefcaseTarget_; }
  bool InsideHole(engine::Vec2 canvas) const;
  // Whether a tap at canvas may reach target: always above the mask, on the dark layer, and in the hole when the
  // step allows that target.
  bool Passes(const engine::Object& target, engine::Vec2 canvas) const;

  engine::Handle<engine::Object> screen, briefcase, background;
  engine::Vec2 posA, posB, vect, vector2;
  float speed = 0;
  engine::Handle<engine::Tween> sequence, sequence2;

 private:
  engine::Handle<engine::Tween> Pulse(engine::Object& hole);
  void KillPulse();
  void KillMove();
  void PointAtCircle() { briefcaseTarget_ = false; }
  void ShowBriefcaseHole();
  engine::Vec2 ToHoleSpace(engine::Vec2 canvas) const;
  bool AboveMask(const engine::Object& target) const;
  std::optional<engine::Box> PassingArea() const;
  static constexpr float kSlotReach = 95;
  void PlaceDarkBands();
  HUD* Overlay() const;

  engine::Handle<engine::Tween> briefcasePulse_, move_;
  // The dark layer's extent, in canvas units: beyond the widest window.
  static constexpr engine::Box DARK_AREA{-2000, -1000, 2000, 1000};
  engine::PointerRouter* router_ = nullptr;
  bool briefcaseTarget_ = false;
  TutorialSteps steps_;
};

}  // namespace game
