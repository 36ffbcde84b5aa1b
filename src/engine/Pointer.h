// Pointer events as objects receive them. Only the topmost thing hit gets an event, and it goes to the nearest
// component, on that object or above it, that takes that kind.
#pragma once

#include <cstdint>

#include "engine/Geometry.h"
#include "engine/Input.h"

namespace engine {

enum class PointerKind : uint8_t { Enter, Exit, Down, Up, Click, DragBegin, Drag, DragEnd };

constexpr uint32_t Bit(PointerKind kind) {
  return 1u << static_cast<uint8_t>(kind);
}
constexpr uint32_t kPressKinds = Bit(PointerKind::Down) | Bit(PointerKind::Up) | Bit(PointerKind::Click);
constexpr uint32_t kDragKinds = Bit(PointerKind::DragBegin) | Bit(PointerKind::Drag) | Bit(PointerKind::DragEnd);
constexpr uint32_t kHoverKinds = Bit(PointerKind::Enter) | Bit(PointerKind::Exit);

struct PointerEvent {
  PointerKind kind = PointerKind::Click;
  Vec2 position;  // canvas units
  Vec2 pressPosition;
  Vec2 delta;  // since the last drag event
  PointerButton button = PointerButton::Left;
  int clickCount = 1;
  bool touch = false;
};

}  // namespace engine
