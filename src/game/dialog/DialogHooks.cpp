/*
 * Creates the shared hooks on first use, empty until someone fills them.
 */
#include "game/dialog/DialogHooks.h"

namespace game {

DialogHooks& dialogHooks() {
  static DialogHooks hooks;
  return hooks;
}

}  // namespace game
