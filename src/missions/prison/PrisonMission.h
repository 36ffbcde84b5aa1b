// The Prison mission, set in a prison: its name, its totals and the record through which the game knows it.
#pragma once

#include <span>
#include <string_view>

#include "game/inventory/RecipeSteps.h"
#include "game/mission/Mission.h"

namespace missions::prison {

inline constexpr std::string_view CHAPTER_PRISON = "Prison";
inline constexpr float TOTAL_PREFS_PRISON = 71;
inline constexpr float TOTAL_PREFS_PRISON_EXTRAS = 7;

// The mission as the list of missions holds it.
const game::Mission& PrisonMission();

// The finish rule and the red panel's restart.
void ProcessPrisonFinish(game::MissionRules& rules);
void RestartPrisonMission(game::MissionRules& rules);

// The tables the record is made of.
std::span<const std::string_view> PrisonPairs();
std::span<const game::ReportRule> PrisonReport();
std::span<const std::string_view> PrisonHints();

// The mission's map, opened by M or the overlay's map icon. Opens the plan of the ducts over the room, or closes it
// when it shows.
void OpenPrisonMap(game::HUD& overlay);

// What two items of the briefcase make together in this mission; true when the combination was taken.
bool DoPrisonItemsCombinations(std::string_view combination, game::RecipeSteps& steps);
inline constexpr int PRISON_RECIPE_ORDER = 3;

}  // namespace missions::prison
