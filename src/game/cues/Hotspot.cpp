/*
 * Reads importance once, at creation; only an exact "true" or "1" counts.
 */
#include "game/cues/Hotspot.h"

#include "engine/Object.h"

namespace game {

void Hotspot::OnCreate() {
  const std::string_view field = GetObject().attributes.Field("important");
  important = field == "true" || field == "1";
}

}  // namespace game
