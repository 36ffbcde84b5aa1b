// The loose ends a solved War mission can leave: what the briefing and the fax list, row by row.
#include "missions/war/WarMission.h"

#include <array>

namespace missions::war {

// Each row pairs a text key with a test on the mission's facts. Most tests ask whether an item is
// still held, others whether something was left on. The hose row accepts either fact: with
// "warHoseUsed" set it applies even when the hose is no longer held.
std::span<const game::ReportRule> WarReport() {
  // Static storage matters because the returned span only points at the rows. The 13 must grow
  // with the table, as an extra row would not compile.
  static constexpr std::array<game::ReportRule, 13> rules{{
      {"balance_war_speaker", [](const game::MissionFacts& f) { return f.Holds("Speaker"); }},
      {"balance_war_battery", [](const game::MissionFacts& f) { return f.Holds("Battery"); }},
      {"balance_war_coil", [](const game::MissionFacts& f) { return f.Holds("Coil"); }},
      {"balance_war_screwdriver", [](const game::MissionFacts& f) { return f.Holds("Screwdriver"); }},
      {"balance_war_rope", [](const game::MissionFacts& f) { return f.Holds("Rope"); }},
      {"balance_war_metal_detector", [](const game::MissionFacts& f) { return f.Holds("MetalDetector"); }},
      {"balance_war_hose", [](const game::MissionFacts& f) { return f.Flag("warHoseUsed") || f.Holds("Hose"); }},
      {"balance_war_pliers", [](const game::MissionFacts& f) { return f.Holds("Pliers"); }},
      {"balance_war_jar", [](const game::MissionFacts& f) { return f.Holds("Jar"); }},
      {"balance_war_stove_on", [](const game::MissionFacts& f) { return f.Flag("warKitchenOn"); }},
      {"balance_war_belt_running", [](const game::MissionFacts& f) { return f.Flag("warBeltRunning"); }},
      {"balance_war_metal_brush", [](const game::MissionFacts& f) { return f.Holds("MetalBrush"); }},
      {"balance_war_oven_high", [](const game::MissionFacts& f) { return f.Flag("warOvenOnHigh"); }},
  }};
  return rules;
}

}  // namespace missions::war
