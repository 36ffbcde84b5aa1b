// Carried by labels drawn in the room's own space; our labels align alike in every language, so it does nothing.
#pragma once

#include "engine/Component.h"

namespace game {

class LocalizedAlignMesh : public engine::Component {};

}  // namespace game
