/*
 * Registers the component groups of the game and the front end on one world, hands the game
 * controller the train's seat answer, then lets each mission add its rooms. Application calls it
 * before loading the first scene.
 */
#include "app/Registry.h"

#include "app/MissionList.h"
#include "frontend/RegisterScreens.h"
#include "frontend/films/Films.h"
#include "game/controller/GameController.h"
#include "game/hud/FrameworkComponents.h"
#include "game/modal/ModalComponents.h"
#include "game/tutorial/GuidanceComponents.h"
#include "missions/train/TrainItems.h"

namespace app {

void RegisterAll(engine::World& world) {
  game::RegisterFrameworkComponents(world);
  game::RegisterGuidanceComponents(world);
  game::RegisterModalComponents(world);
  frontend::RegisterScreens(world);
  frontend::RegisterFilms(world);
  // The train's ticket is the one mission rule that the game controller itself checks.
  game::ControllerServices().seatAnswer = [] { return std::string(missions::train::TrainItems::CORRECT_SEAT_ANSWER); };
  // A mission with no registerRooms set has nothing to add and is passed over.
  for (const game::Mission* mission : Missions())
    if (mission->registerRooms) mission->registerRooms(world);
}

}  // namespace app
