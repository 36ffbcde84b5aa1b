/*
 * Each late frame the rig looks up the active view with the greatest stamp and blends the world's
 * camera towards it. A change of view takes a snapshot of the camera as it then stands, so a
 * switch in the middle of an ease carries on from there without a jump.
 */
#include "frontend/films/CameraRig.h"

#include <algorithm>

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "frontend/films/CameraView.h"

namespace frontend {

CameraView* CameraRig::Latest() const {
  CameraView* latest = nullptr;
  GetWorld().ForEachActive([&](engine::Object& o) {
    if (auto* view = o.Get<CameraView>(); view && (!latest || view->Stamp() > latest->Stamp())) latest = view;
  });
  return latest;
}

void CameraRig::OnLateFrame() {
  CameraView* latest = Latest();
  if (!latest) return;
  engine::Camera& camera = GetWorld().GetCamera();
  const bool first = !target_;
  if (latest != target_.Get()) {
    target_ = latest;
    from_ = camera;
    // The first view gets the full ease time at once, so t is 1 and the camera lands on it in the
    // same frame.
    elapsed_ = first ? kEaseSeconds : 0;
  } else {
    elapsed_ += GetWorld().DeltaTime();
  }
  const float t = engine::Eased(engine::Ease::InOutSine, std::min(elapsed_ / kEaseSeconds, 1.0f));
  const engine::Vec2 to = latest->GetObject().WorldPosition();
  camera.position = {engine::Lerp(from_.position.x, to.x, t), engine::Lerp(from_.position.y, to.y, t)};
  camera.halfHeight = engine::Lerp(from_.halfHeight, latest->HalfHeight(), t);
}

}  // namespace frontend
