/*
 * Reads the direction once at creation; an empty or non-numeric field leaves the default 0.
 */
#include "game/ui/CursorInteractive.h"

#include <charconv>

#include "engine/Object.h"

namespace game {

void CursorInteractive::OnCreate() {
  const std::string_view v = GetObject().attributes.Field("direction");
  std::from_chars(v.data(), v.data() + v.size(), direction);
}

}  // namespace game
