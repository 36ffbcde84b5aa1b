#include "app/Registry.h"

#include "game/modal/ModalComponents.h"

namespace app {

void RegisterAll(engine::World& world) {
  game::RegisterModalComponents(world);
}

}  // namespace app
