#include "app/Registry.h"

#include "app/MissionList.h"
#include "frontend/RegisterScreens.h"
#include "frontend/films/Films.h"
#include "game/hud/FrameworkComponents.h"
#include "game/modal/ModalComponents.h"
#include "game/tutorial/GuidanceComponents.h"

namespace app {

void RegisterAll(engine::World& world) {
  game::RegisterFrameworkComponents(world);
  game::RegisterGuidanceComponents(world);
  game::RegisterModalComponents(world);
  frontend::RegisterScreens(world);
  frontend::RegisterFilms(world);
  for (const game::Mission* mission : Missions())
    if (mission->registerRooms) mission->registerRooms(world);
}

}  // namespace app
