// The Disassembly mission, set in a car breaker's yard: its name, its totals and the record through which the game
// knows it.
#pragma once

#include <span>
#include <string_view>

#include "game/inventory/RecipeSteps.h"
#include "game/mission/Mission.h"

namespace missions::disassembly {

inline constexpr std::string_view CHAPTER_DISASSEMBLY = "Disassembly";
inline constexpr float TOTAL_PREFS_DISASSEMBLY = 33;
inline constexpr float TOTAL_PREFS_DISASSEMBLY_EXTRAS = 4;

// The mission as the list of missions holds it.
const game::Mission& DisassemblyMission();

// The finish rule and the red panel's restart.
void ProcessDisassemblyFinish(game::MissionRules& rules);
void RestartDisassemblyMission(game::MissionRules& rules);

// The tables the record is made of.
std::span<const std::string_view> DisassemblyPairs();
std::span<const game::ReportRule> DisassemblyReport();
std::span<const std::string_view> DisassemblyHints();

// What two items of the briefcase make together in this mission; true when the combination was taken.
bool DoDisassemblyItemsCombinations(std::string_view combination, game::RecipeSteps& steps);
inline constexpr int DISASSEMBLY_RECIPE_ORDER = 2;

}  // namespace missions::disassembly
