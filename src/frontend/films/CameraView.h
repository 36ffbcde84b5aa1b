// A place the film's camera can look from: where the view centres and how much of the picture shows. Switching to a
// view means activating its object; the view activated last wins, and the scene's camera rig eases to it.
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace frontend {

class CameraView : public engine::Component {
 public:
  void OnCreate() override;
  void OnActivate() override;

  // Canvas units shown above and below the centre; "halfHeight" in the scene file.
  float HalfHeight() const { return halfHeight_; }
  // Grows with every activation, so that the latest view is the largest.
  uint64_t Stamp() const { return stamp_; }

 private:
  float halfHeight_ = 600;
  uint64_t stamp_ = 0;
};

}  // namespace frontend
