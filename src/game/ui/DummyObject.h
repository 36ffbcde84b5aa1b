// Marks a hotspot that takes the tap and does nothing with it: no call, no item, no cursor change. The scene tag
// "Dummy" does the same.
#pragma once

#include "engine/Component.h"

namespace game {

class DummyObject : public engine::Component {};

}  // namespace game
