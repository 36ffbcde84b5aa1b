#include "app/Registry.h"

#include "frontend/RegisterScreens.h"

namespace app {

void RegisterAll(engine::World& world) {
  frontend::RegisterScreens(world);
}

}  // namespace app
