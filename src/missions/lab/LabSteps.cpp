/*
 * Gives tweens an owner before they start playing, and builds on that the endless bobbing used for
 * the work room's floating body and for its dead or quiet lampreys.
 */
#include "missions/lab/LabSteps.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace missions::lab {

engine::Tween& PlayOwned(engine::World& world, const engine::Lifetime& owner, std::unique_ptr<engine::Tween> tween) {
  // The owner is set first, as the pointer is empty once it has been moved into Play.
  tween->SetOwner(&owner);
  return world.GetTweens().Play(std::move(tween));
}

engine::Tween& Float(engine::World& world, const engine::Lifetime& owner, engine::Object& object, float to) {
  engine::Random& random = world.GetRandom();
  // Read once, at the call: the object must already stand in its place, because each loop comes
  // back to this point.
  const engine::Vec2 from = object.WorldPosition();
  const float there = static_cast<float>(random.Range(4, 8));
  const float rest = static_cast<float>(random.Range(3, 7));
  const float back = static_cast<float>(random.Range(3, 8));
  const float restAgain = static_cast<float>(random.Range(3, 7));
  auto up = engine::MoveWorldTo(object, {from.x, to}, there);
  up->SetEase(engine::Ease::OutSine);
  auto down = engine::MoveWorldTo(object, from, back);
  down->SetEase(engine::Ease::OutSine);
  auto sequence = std::make_unique<engine::Sequence>();
  sequence->Append(std::move(up)).AppendInterval(rest).Append(std::move(down)).AppendInterval(restAgain).SetLoops(-1);
  return PlayOwned(world, owner, std::move(sequence));
}

}  // namespace missions::lab
