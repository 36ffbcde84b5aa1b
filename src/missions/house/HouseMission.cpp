/*
 * Gathers the mission's tables, totals and rule functions into one record, so that the rest of the
 * game can run the house without knowing its room classes. The tables and rules come from the
 * sibling sources. The record also carries the function that registers the eight rooms, and no
 * room is registered until that function is called.
 */
#include "missions/house/HouseMission.h"

#include "game/room/RoomScript.h"
#include "missions/house/BackyardManager.h"
#include "missions/house/BasementManager.h"
#include "missions/house/CalendarManager.h"
#include "missions/house/GarageManager.h"
#include "missions/house/HouseItems.h"
#include "missions/house/HouseKeys.h"
#include "missions/house/HouseScenes.h"
#include "missions/house/KitchenManager.h"
#include "missions/house/LivingManager.h"
#include "missions/house/PoolManager.h"
#include "missions/house/SafeManager.h"

namespace missions::house {

namespace {

// ROOMS names the same eight scenes in the same order but is kept apart from this list, so a new
// room has to be entered in both.
void RegisterRooms(engine::World& world) {
  game::RegisterRoom<LivingManager>(world, SCENE_HOUSE_LIVING, "LivingManager");
  game::RegisterRoom<BackyardManager>(world, SCENE_HOUSE_BACKYARD, "BackyardManager");
  game::RegisterRoom<KitchenManager>(world, SCENE_HOUSE_KITCHEN, "KitchenManager");
  game::RegisterRoom<GarageManager>(world, SCENE_HOUSE_GARAGE, "GarageManager");
  game::RegisterRoom<PoolManager>(world, SCENE_HOUSE_POOL, "PoolManager");
  game::RegisterRoom<BasementManager>(world, SCENE_HOUSE_BASEMENT, "BasementManager");
  game::RegisterRoom<CalendarManager>(world, SCENE_HOUSE_CALENDAR, "CalendarManager");
  game::RegisterRoom<SafeManager>(world, SCENE_HOUSE_SAFE, "SafeManager");
}

}  // namespace

// Built on the first call; later calls return the same object.
const game::Mission& HouseMission() {
  // Static, so that a view of it kept in the record outlives the call.
  static constexpr std::string_view kAlsoUnlocks[] = {"Disassembly", "Church"};
  static const game::Mission mission{
      .name = CHAPTER_HOUSE,
      .rooms = ROOMS,
      .startRoom = SCENE_HOUSE_LIVING,
      .pairs = HousePairs(),
      .hints = HouseHints(),
      .stateKeys = STATE_KEYS,
      .items = HouseItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_HOUSE,
      .totalExtras = TOTAL_PREFS_HOUSE_EXTRAS,
      .finish = ProcessHouseFinish,
      .restart = RestartHouseMission,
      .alsoUnlocks = kAlsoUnlocks,
      .latestUnlocked = "Disassembly",
      .registerRooms = RegisterRooms,
      .completeAchievement = "HOUSE_COMPLETE",
      .recipes = DoHouseItemsCombinations,
      .recipeOrder = HOUSE_RECIPE_ORDER,
      .report = HouseReport(),
  };
  return mission;
}

}  // namespace missions::house
