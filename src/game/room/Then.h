// The end step of a fade, a page or an animation, given as a member of the room that asked for it: it runs only while
// that room still stands, since the player may have walked out before the fade ends.
//
//   Tools::FadeOutSprite("ToolboxClosed", true, 0.5f, Then(this, &ShedManager::EndFade));
#pragma once

#include "engine/Handle.h"
#include "game/room/Fades.h"

namespace game {

template <class Manager>
Tools::Action Then(Manager* manager, void (Manager::*step)()) {
  return [h = engine::Handle<Manager>(manager), step] {
    if (Manager* m = h.Get()) (m->*step)();
  };
}

}  // namespace game
