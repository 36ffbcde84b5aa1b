// Moves a film's camera: it follows the camera view activated last, easing to it over two seconds, and starts on
// the view that is active when the scene opens.
#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace frontend {

class CameraView;

class CameraRig : public engine::Component {
 public:
  static constexpr float kEaseSeconds = 2;
  void OnLateFrame() override;

 private:
  CameraView* Latest() const;

  engine::Handle<CameraView> target_;
  engine::Camera from_;
  float elapsed_ = 0;
};

}  // namespace frontend
