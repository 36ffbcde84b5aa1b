// Fits a menu screen to a screen wider than 16:9 with bars at the sides, so that the menus keep the shape they were
// laid out in; a narrower screen keeps the camera as it is.
#pragma once

#include "engine/Component.h"
#include "engine/Display.h"
#include "engine/Geometry.h"

namespace frontend {

class CameraRatio : public engine::Component {
 public:
  void OnCreate() override;

  // The camera's rectangle on a screen of that size, in fractions of its width and height: centred 16:9 on a wider
  // screen, the whole screen otherwise.
  static engine::Box Fit(engine::PixelSize screen);
};

}  // namespace frontend
