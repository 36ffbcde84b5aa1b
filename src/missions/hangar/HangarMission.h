// The Hangar mission, set in an airfield hangar: its name, its totals and the record through which the game knows it.
#pragma once

#include <span>
#include <string_view>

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

}  // namespace missions::hangar
