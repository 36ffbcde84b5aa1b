// The Hospital mission, set in a hospital: its name, its totals and the record through which the game knows it.
#pragma once

#include <span>
#include <string_view>

#include "game/inventory/RecipeSteps.h"
#include "game/mission/Mission.h"

namespace missions::hospital {

inline constexpr std::string_view CHAPTER_HOSPITAL = "Hospital";
inline constexpr float TOTAL_PREFS_HOSPITAL = 45;
inline constexpr float TOTAL_PREFS_HOSPITAL_EXTRAS = 7.5f;

// The mission as the list of missions holds it.
const game::Mission& HospitalMission();

// The finish rule and the red panel's restart.
void ProcessHospitalFinish(game::MissionRules& rules);
void RestartHospitalMission(game::MissionRules& rules);

// The tables the record is made of.
std::span<const std::string_view> HospitalPairs();
std::span<const game::ReportRule> HospitalReport();
std::span<const std::string_view> HospitalHints();

// What two items of the briefcase make together in this mission; true when the combination was taken.
bool DoHospitalItemsCombinations(std::string_view combination, game::RecipeSteps& steps);
inline constexpr int HOSPITAL_RECIPE_ORDER = 9;

}  // namespace missions::hospital
