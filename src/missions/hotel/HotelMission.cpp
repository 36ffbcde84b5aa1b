#include "missions/hotel/HotelMission.h"

#include "missions/hotel/HotelItems.h"
#include "missions/hotel/HotelKeys.h"
#include "missions/hotel/HotelScenes.h"

namespace missions::hotel {

const game::Mission& HotelMission() {
  static constexpr std::string_view kAlsoUnlocks[] = {"House"};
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
      .completeAchievement = "HOTEL_COMPLETE",
      .recipes = DoHotelItemsCombinations,
      .recipeOrder = HOTEL_RECIPE_ORDER,
      .report = HotelReport(),
  };
  return mission;
}

}  // namespace missions::hotel
