/*
 * Keeps the single set of hooks, built empty at the first call.
 */
#include "game/scene/ServiceHooks.h"

namespace game {

ServiceHooks& Services() {
  static ServiceHooks hooks;
  return hooks;
}

}  // namespace game
