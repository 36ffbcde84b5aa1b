// The Snow mission, set in a snowbound cabin and the roads around it: its name, its totals and the record through which
// the game knows it.
#pragma once

#include <span>
#include <string_view>

#include "game/inventory/RecipeSteps.h"
#include "game/mission/Mission.h"

namespace missions::snow {

inline constexpr std::string_view CHAPTER_SNOW = "Snow";
inline constexpr float TOTAL_PREFS_SNOW = 16;
inline constexpr float TOTAL_PREFS_SNOW_EXTRAS = 6.5f;

// The mission as the list of missions holds it.
const game::Mission& SnowMission();

// The finish rule and the red panel's restart.
void ProcessSnowFinish(game::MissionRules& rules);
void RestartSnowMission(game::MissionRules& rules);

// The tables the record is made of.
std::span<const std::string_view> SnowPairs();
std::span<const game::ReportRule> SnowReport();
std::span<const std::string_view> SnowHints();

// The mission's map, opened by M or the overlay's map icon. Goes to the map of the roads, or back from it to the room
// the player left.
void OpenSnowMap(game::HUD& overlay);

// What two items of the briefcase make together in this mission; true when the combination was taken.
bool DoSnowItemsCombinations(std::string_view combination, game::RecipeSteps& steps);
inline constexpr int SNOW_RECIPE_ORDER = 8;

}  // namespace missions::snow
