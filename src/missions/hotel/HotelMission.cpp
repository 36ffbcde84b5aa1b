/*
 * Assembles the single record through which the game knows the Hotel mission and binds its seven
 * scenes to their room managers. HotelMission() gathers the tables, the totals and the finish and
 * restart rules that the mission's other sources define. It hands over RegisterRooms as a
 * callback, so no room is registered until that is called with a world.
 */
#include "missions/hotel/HotelMission.h"

#include "game/room/RoomScript.h"
#include "missions/hotel/CCTVBoxManager.h"
#include "missions/hotel/HallManager.h"
#include "missions/hotel/HotelItems.h"
#include "missions/hotel/HotelKeys.h"
#include "missions/hotel/HotelScenes.h"
#include "missions/hotel/LoundryManager.h"
#include "missions/hotel/ParkingManager.h"
#include "missions/hotel/PassageManager.h"
#include "missions/hotel/RoomManager.h"
#include "missions/hotel/TerraceManager.h"

namespace missions::hotel {

namespace {

// Binds by scene name; the order already differs from that of ROOMS. The two lists are kept by
// hand, so a scene added to ROOMS needs its manager added here as well.
void RegisterRooms(engine::World& world) {
  game::RegisterRoom<RoomManager>(world, SCENE_HOTEL_ROOM, "RoomManager");
  game::RegisterRoom<HallManager>(world, SCENE_HOTEL_HALL, "HallManager");
  game::RegisterRoom<PassageManager>(world, SCENE_HOTEL_PASSAGE, "PassageManager");
  game::RegisterRoom<TerraceManager>(world, SCENE_HOTEL_TERRACE, "TerraceManager");
  game::RegisterRoom<CCTVBoxManager>(world, SCENE_HOTEL_CCTVBOX, "CCTVBoxManager");
  game::RegisterRoom<LoundryManager>(world, SCENE_HOTEL_LOUNDRY, "LoundryManager");
  game::RegisterRoom<ParkingManager>(world, SCENE_HOTEL_PARKING, "ParkingManager");
}

}  // namespace

const game::Mission& HotelMission() {
  static constexpr std::string_view kAlsoUnlocks[] = {"House"};
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const game::Mission mission{
      .name = CHAPTER_HOTEL,
      .rooms = ROOMS,
      .startRoom = SCENE_HOTEL_ROOM,
      .pairs = HotelPairs(),
      .hints = HotelHints(),
      .stateKeys = STATE_KEYS,
      .items = HotelItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_HOTEL,
      .totalExtras = TOTAL_PREFS_HOTEL_EXTRAS,
      .finish = ProcessHotelFinish,
      .restart = RestartHotelMission,
      .alsoUnlocks = kAlsoUnlocks,
      .latestUnlocked = "House",
      .registerRooms = RegisterRooms,
      .completeAchievement = "HOTEL_COMPLETE",
      .recipes = DoHotelItemsCombinations,
      .recipeOrder = HOTEL_RECIPE_ORDER,
      .report = HotelReport(),
  };
  return mission;
}

}  // namespace missions::hotel
