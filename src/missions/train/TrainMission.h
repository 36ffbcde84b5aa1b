// The Train mission, set in a moving train: its name, its totals and the record through which the game knows it.
#pragma once

#include <span>
#include <string_view>

#include "game/inventory/RecipeSteps.h"
#include "game/mission/Mission.h"

namespace missions::train {

inline constexpr std::string_view CHAPTER_TRAIN = "Train";
inline constexpr float TOTAL_PREFS_TRAIN = 66;
inline constexpr float TOTAL_PREFS_TRAIN_EXTRAS = 7;

// The mission as the list of missions holds it.
const game::Mission& TrainMission();

// The finish rule and the red panel's restart.
void ProcessTrainFinish(game::MissionRules& rules);
void RestartTrainMission(game::MissionRules& rules);

// The tables the record is made of.
std::span<const std::string_view> TrainPairs();
std::span<const game::ReportRule> TrainReport();
std::span<const std::string_view> TrainHints();

// What two items of the briefcase make together in this mission; true when the combination was taken.
bool DoTrainItemsCombinations(std::string_view combination, game::RecipeSteps& steps);
inline constexpr int TRAIN_RECIPE_ORDER = 1;

}  // namespace missions::train
