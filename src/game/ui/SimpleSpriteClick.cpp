/*
 * Sends the world each call the scene binds to a click, in their order, passing this object along.
 */
#include "game/ui/SimpleSpriteClick.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace game {

void SimpleSpriteClick::OnPointer(const engine::PointerEvent& event) {
  if (event.kind != engine::PointerKind::Click) return;
  for (const engine::Call& call : GetObject().attributes.click) GetWorld().Dispatch(call, &GetObject());
}

}  // namespace game
