// The Museum mission, set in a museum of natural history: its name, its totals and the record through which the game
// knows it.
#pragma once

#include <span>
#include <string_view>

#include "game/inventory/RecipeSteps.h"
#include "game/mission/Mission.h"

namespace missions::museum {

inline constexpr std::string_view CHAPTER_MUSEUM = "Museum";
inline constexpr float TOTAL_PREFS_MUSEUM = 42;
inline constexpr float TOTAL_PREFS_MUSEUM_EXTRAS = 9;

// The mission as the list of missions holds it.
const game::Mission& MuseumMission();

// The finish rule and the red panel's restart.
void ProcessMuseumFinish(game::MissionRules& rules);
void RestartMuseumMission(game::MissionRules& rules);

// The tables the record is made of.
std::span<const std::string_view> MuseumPairs();
std::span<const game::ReportRule> MuseumReport();
std::span<const std::string_view> MuseumHints();

// The mission's map, opened by M or the overlay's map icon. Opens the floor plan over the room, or closes it when it
// shows.
void OpenMuseumMap(game::HUD& overlay);

// What two items of the briefcase make together in this mission; true when the combination was taken.
bool DoMuseumItemsCombinations(std::string_view combination, game::RecipeSteps& steps);
inline constexpr int MUSEUM_RECIPE_ORDER = 4;

}  // namespace missions::museum
