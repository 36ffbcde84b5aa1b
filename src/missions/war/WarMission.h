// The War mission, set in a war-torn station with its mine field, foundry and helicopter: its name, its totals and the
// record through which the game knows it.
#pragma once

#include <span>
#include <string_view>

#include "game/inventory/RecipeSteps.h"
#include "game/mission/Mission.h"

namespace missions::war {

inline constexpr std::string_view CHAPTER_WAR = "War";
inline constexpr float TOTAL_PREFS_WAR = 35;
inline constexpr float TOTAL_PREFS_WAR_EXTRAS = 6.5f;

// The mission as the list of missions holds it.
const game::Mission& WarMission();

// The finish rule and the red panel's restart.
void ProcessWarFinish(game::MissionRules& rules);
void RestartWarMission(game::MissionRules& rules);

// The tables the record is made of.
std::span<const std::string_view> WarPairs();
std::span<const game::ReportRule> WarReport();
std::span<const std::string_view> WarHints();

// What two items of the briefcase make together in this mission; true when the combination was taken.
bool DoWarItemsCombinations(std::string_view combination, game::RecipeSteps& steps);
inline constexpr int WAR_RECIPE_ORDER = 12;

}  // namespace missions::war
