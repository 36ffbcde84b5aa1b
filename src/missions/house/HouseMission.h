// The House mission, set in a private house with a swimming pool: its name, its totals and the record through which the
// game knows it.
#pragma once

#include <span>
#include <string_view>

#include "game/inventory/RecipeSteps.h"
#include "game/mission/Mission.h"

namespace missions::house {

inline constexpr std::string_view CHAPTER_HOUSE = "House";
inline constexpr float TOTAL_PREFS_HOUSE = 33;
inline constexpr float TOTAL_PREFS_HOUSE_EXTRAS = 10.5f;

// The mission as the list of missions holds it.
const game::Mission& HouseMission();

// The finish rule and the red panel's restart.
void ProcessHouseFinish(game::MissionRules& rules);
void RestartHouseMission(game::MissionRules& rules);

// The tables the record is made of.
std::span<const std::string_view> HousePairs();
std::span<const game::ReportRule> HouseReport();
std::span<const std::string_view> HouseHints();

// What two items of the briefcase make together in this mission; true when the combination was taken.
bool DoHouseItemsCombinations(std::string_view combination, game::RecipeSteps& steps);
inline constexpr int HOUSE_RECIPE_ORDER = 7;

}  // namespace missions::house
