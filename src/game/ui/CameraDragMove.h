// A scene larger than the window that the player looks round by dragging: while the left button is held, the view
// follows the pointer's movement, as a hand pushing a map about.
#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace game {

class CameraDragMove : public engine::Component {
 public:
  void OnCreate() override;
  void OnFrame() override;
  // Field "cameraDragSpeed".
  int cameraDragSpeed = 50;

 private:
  engine::Vec2 last_;
  bool held_ = false;
};

}  // namespace game
