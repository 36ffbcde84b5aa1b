/*
 * Runs the object's click calls in their listed order when the click count is exactly 2, not 1 or
 * 3.
 */
#include "game/ui/DoubleClickHandler.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace game {

void DoubleClickHandler::OnPointer(const engine::PointerEvent& event) {
  if (event.kind != engine::PointerKind::Click || event.clickCount != 2) return;
  for (const engine::Call& call : GetObject().attributes.click) GetWorld().Dispatch(call, &GetObject());
}

}  // namespace game
