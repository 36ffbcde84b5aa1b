// The loose ends a solved Snow mission can leave: what the briefing and the fax list, row by row.
#include "missions/snow/SnowMission.h"

#include <array>

namespace missions::snow {

// Pairs each report text with a test on the mission's facts, so a row applies when its test
// returns true. Tests ask either what the player still holds or which saved flag is set, and the
// names are literals that must match SnowItems and SnowKeys. The two shells rows exclude each
// other: held shells give only the on_user row, shells neither held nor discarded give the other,
// and discarded shells no longer held give none.
std::span<const game::ReportRule> SnowReport() {
  // Static storage matters here, because the returned span only points at the rows.
  static constexpr std::array<game::ReportRule, 15> rules{{
      {"balance_snow_can", [](const game::MissionFacts& f) { return f.Holds("GasCan"); }},
      {"balance_snow_tarp", [](const game::MissionFacts& f) { return f.Flag("snowTarpUsed") || f.Holds("WoodTarp"); }},
      {"balance_snow_shovel", [](const game::MissionFacts& f) { return f.Holds("Shovel"); }},
      {"balance_snow_pick", [](const game::MissionFacts& f) { return f.Holds("Pick"); }},
      {"balance_snow_wood", [](const game::MissionFacts& f) { return f.Holds("Wood"); }},
      {"balance_snow_sniper", [](const game::MissionFacts& f) { return f.Holds("Sniper"); }},
      {"balance_snow_machete", [](const game::MissionFacts& f) { return f.Holds("Machete"); }},
      {"balance_snow_wallet", [](const game::MissionFacts& f) { return f.Holds("Wallet"); }},
      {"balance_snow_lighter", [](const game::MissionFacts& f) { return f.Holds("Lighter"); }},
      {"balance_snow_map", [](const game::MissionFacts& f) { return f.Holds("Map"); }},
      {"balance_snow_hole", [](const game::MissionFacts& f) { return f.Flag("snowHoleDigged"); }},
      {"balance_snow_shells",
       [](const game::MissionFacts& f) { return !f.Flag("snowShellsDiscarded") && !f.Holds("Shells"); }},
      {"balance_snow_shells_on_user", [](const game::MissionFacts& f) { return f.Holds("Shells"); }},
      {"balance_snow_missing_keys", [](const game::MissionFacts& f) { return f.Holds("Keys"); }},
      {"balance_snow_ignition_keys", [](const game::MissionFacts& f) { return f.Flag("snowKeysPluggedIn"); }},
  }};
  return rules;
}

}  // namespace missions::snow
