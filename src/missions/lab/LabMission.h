// The Lab mission, set in a research laboratory: its name, its totals and the record through which the game knows it.
#pragma once

#include <span>
#include <string_view>

#include "game/inventory/RecipeSteps.h"
#include "game/mission/Mission.h"

namespace missions::lab {

inline constexpr std::string_view CHAPTER_LAB = "Lab";
inline constexpr float TOTAL_PREFS_LAB = 24;
inline constexpr float TOTAL_PREFS_LAB_EXTRAS = 2.5f;

// The mission as the list of missions holds it.
const game::Mission& LabMission();

// The finish rule and the red panel's restart.
void ProcessLabFinish(game::MissionRules& rules);
void RestartLabMission(game::MissionRules& rules);

// The tables the record is made of.
std::span<const std::string_view> LabPairs();
std::span<const game::ReportRule> LabReport();
std::span<const std::string_view> LabHints();

// What two items of the briefcase make together in this mission; true when the combination was taken.
bool DoLabItemsCombinations(std::string_view combination, game::RecipeSteps& steps);
inline constexpr int LAB_RECIPE_ORDER = 6;
// Whether the bottle whose content the pipette holds was tried on the rats.
bool CheckPipetTested();

}  // namespace missions::lab
