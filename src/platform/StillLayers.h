// Which of a frame's first items stand still. Those are drawn once into a kept picture while they stay as they were,
// and each frame copies that picture and draws only the rest on top: in software drawing a room's background layers
// are most of a frame's work, and they seldom change.
#pragma once

#include <cstddef>

#include "engine/Display.h"
#include "engine/DrawList.h"

namespace platform {

class StillLayers {
 public:
  struct Plan {
    size_t kept = 0;      // the list's first kept items come from the kept picture
    bool redraw = false;  // and the kept picture must be drawn again from them first
    friend bool operator==(const Plan&, const Plan&) = default;
  };

  // How to draw this frame's list at this size. The items that stayed the same since the last frame are kept; the
  // kept picture is drawn again only when that run of items grew or shrank.
  Plan Next(const engine::DrawList& list, engine::PixelSize output);
  // The kept picture was lost or could not be made: the next frame that keeps items draws it again.
  void Forget() { kept_ = 0; }

 private:
  engine::DrawList previous_;
  engine::PixelSize output_;
  bool any_ = false;
  size_t kept_ = 0;  // the kept picture holds previous_'s first kept_ items
};

}  // namespace platform
