#include "app/Registry.h"

namespace app {

void RegisterAll(engine::World& world) {
  (void)world;
}

}  // namespace app
