// Whether two frames' lists, or two of their items, would draw the same picture, so that an unchanged frame is not
// drawn again and unchanged layers are kept.
#pragma once

#include "engine/DrawList.h"

namespace platform {

bool SameFrame(const engine::DrawList& a, const engine::DrawList& b);
bool SameItem(const engine::DrawItem& a, const engine::DrawItem& b);

}  // namespace platform
