// Whether two frames' lists would draw the same picture, so that an unchanged frame is not drawn again.
#pragma once

#include "engine/DrawList.h"

namespace platform {

bool SameFrame(const engine::DrawList& a, const engine::DrawList& b);

}  // namespace platform
