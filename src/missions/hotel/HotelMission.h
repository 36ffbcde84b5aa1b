// The Hotel mission, set in a hotel: its name, its totals and the record through which the game knows it.
#pragma once

#include <span>
#include <string_view>

#include "game/mission/Mission.h"

namespace missions::hotel {

inline constexpr std::string_view CHAPTER_HOTEL = "Hotel";
inline constexpr float TOTAL_PREFS_HOTEL = 25;
inline constexpr float TOTAL_PREFS_HOTEL_EXTRAS = 5;

// The mission as the list of missions holds it.
const game::Mission& HotelMission();

// The finish rule and the red panel's restart.
void ProcessHotelFinish(game::MissionRules& rules);
void RestartHotelMission(game::MissionRules& rules);

// The tables the record is made of.
std::span<const std::string_view> HotelPairs();
std::span<const game::ReportRule> HotelReport();
std::span<const std::string_view> HotelHints();

}  // namespace missions::hotel
