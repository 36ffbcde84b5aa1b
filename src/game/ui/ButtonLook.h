// The look of the modals' buttons, a rubber stamp: at rest the caption is typed in red on the paper; under the
// pointer the stamp comes down, a red block with the caption in black, with the hover sound.
#pragma once

#include "engine/Geometry.h"

namespace engine {
class Label;
}

namespace game::ButtonLook {

inline const engine::Color kRed = engine::Color::FromHex("#AE0103");

// The caption's parent carries the stamp's picture.
void ButtonPointerEnter(engine::Label& text);
void ButtonPointerExit(engine::Label& text);

}  // namespace game::ButtonLook
