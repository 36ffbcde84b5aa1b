// The Church mission, set in a church and its catacombs: its name, its totals and the record through which the game
// knows it.
#pragma once

#include <span>
#include <string_view>

#include "game/mission/Mission.h"

namespace missions::church {

inline constexpr std::string_view CHAPTER_CHURCH = "Church";
inline constexpr float TOTAL_PREFS_CHURCH = 38;
inline constexpr float TOTAL_PREFS_CHURCH_EXTRAS = 11;

// The mission as the list of missions holds it.
const game::Mission& ChurchMission();

// The finish rule and the red panel's restart.
void ProcessChurchFinish(game::MissionRules& rules);
void RestartChurchMission(game::MissionRules& rules);

// The tables the record is made of.
std::span<const std::string_view> ChurchPairs();
std::span<const game::ReportRule> ChurchReport();
std::span<const std::string_view> ChurchHints();

}  // namespace missions::church
