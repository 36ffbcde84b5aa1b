/*
 * Passes each click on the object to the calls bound to it, in their order, and ignores other
 * pointer events.
 */
#include "frontend/films/FilmTap.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace frontend {

void FilmTap::OnPointer(const engine::PointerEvent& event) {
  if (event.kind != engine::PointerKind::Click) return;
  for (const engine::Call& call : GetObject().attributes.click) GetWorld().Dispatch(call, &GetObject());
}

}  // namespace frontend
