// A label drawn in the room's own space may carry it; it leaves the label's alignment as the scene gives it.
#pragma once

#include "engine/Component.h"

namespace game {

class LocalizedAlignMesh : public engine::Component {};

}  // namespace game
