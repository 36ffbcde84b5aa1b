// The Hotel mission, set in a hotel: its name, its totals and the record through which the game knows it.
#pragma once

#include <span>
#include <string_view>

#include "game/inventory/RecipeSteps.h"
#include "game/mission/Mission.h"

namespace missions::hotel {

inline constexpr std::string_view CHAPTER_HOTEL = "Hotel";
inline constexpr float TOTAL_PREFS_HOTEL = 25;
inline constexpr float TOTAL_PREFS_HOTEL_EXTRAS = 5;

// The mission as the list of missions holds it.
const game::Mission& HotelMission();

// The finish rule and the red panel's restart.
void ProcessHotelFinish(game::MissionRules& rules);
void RestartHotelMission(game::MissionRules& rules);

// The tables the record is made of.
std::span<const std::string_view> HotelPairs();
std::span<const game::ReportRule> HotelReport();
std::span<const std::string_view> HotelHints();

// What two items of the briefcase make together in this mission; true when the combination was taken.
bool DoHotelItemsCombinations(std::string_view combination, game::RecipeSteps& steps);
inline constexpr int HOTEL_RECIPE_ORDER = 11;

}  // namespace missions::hotel
