// The Hangar mission, set in an airfield hangar: its name, its totals and the record through which the game knows it.
#pragma once

#include <span>
#include <string_view>

#include "game/inventory/RecipeSteps.h"
#include "game/mission/Mission.h"

namespace missions::hangar {

inline constexpr std::string_view CHAPTER_HANGAR = "Hangar";
inline constexpr float TOTAL_PREFS_HANGAR = 32;
inline constexpr float TOTAL_PREFS_HANGAR_EXTRAS = 4.5f;

// The mission as the list of missions holds it.
const game::Mission& HangarMission();

// The finish rule and the red panel's restart.
void ProcessHangarFinish(game::MissionRules& rules);
void RestartHangarMission(game::MissionRules& rules);

// The tables the record is made of.
std::span<const std::string_view> HangarPairs();
std::span<const game::ReportRule> HangarReport();
std::span<const std::string_view> HangarHints();

// What two items of the briefcase make together in this mission; true when the combination was taken.
bool DoHangarItemsCombinations(std::string_view combination, game::RecipeSteps& steps);
inline constexpr int HANGAR_RECIPE_ORDER = 5;
void PackKnifeWithBody(game::RecipeSteps& steps);
// The one-time pager hint after the body first goes into a cargo crate.
void CheckHelp(game::RecipeSteps& steps);

}  // namespace missions::hangar
