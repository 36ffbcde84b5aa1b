// The loose ends a solved Disassembly mission can leave: what the briefing and the fax list, row by row.
#include "missions/disassembly/DisassemblyMission.h"

#include <array>

namespace missions::disassembly {

// Returns a view of a fixed table in which each row joins a text key to a test on the mission's
// facts. The tests do not depend on one another, so several can hold at once: a player with both
// the screwdriver and the battery matches both rows.
std::span<const game::ReportRule> DisassemblyReport() {
  // Static storage keeps the rows alive after the return, because the span does not own them. A
  // fourteenth row needs the 13 raised, or the table will not compile. In the car cubes row, a
  // result of -1 or 0 fails and 1 passes.
  static constexpr std::array<game::ReportRule, 13> rules{{
      {"balance_disassembly_key",
       [](const game::MissionFacts& f) { return f.Flag("disassemblyCarCompacterOn") || f.Holds("Key"); }},
      {"balance_disassembly_fire_extinguisher",
       [](const game::MissionFacts& f) { return f.Holds("FireExtinguisher"); }},
      {"balance_disassembly_own_hook", [](const game::MissionFacts& f) { return f.Holds("NinjaHook"); }},
      {"balance_disassembly_screwdriver", [](const game::MissionFacts& f) { return f.Holds("Screwdriver"); }},
      {"balance_disassembly_airbag",
       [](const game::MissionFacts& f) { return f.Holds("Airbag") || f.Holds("AirbagInflated"); }},
      {"balance_disassembly_battery", [](const game::MissionFacts& f) { return f.Holds("Battery"); }},
      {"balance_disassembly_dog_killed", [](const game::MissionFacts& f) { return f.Flag("disassemblyDogKilled"); }},
      {"balance_disassembly_grid", [](const game::MissionFacts& f) { return f.Flag("disassemblyGrillDown"); }},
      {"balance_disassembly_extra_car_cubes",
       [](const game::MissionFacts& f) { return f.Int("disassemblyCarsCubed", -1) > 0; }},
      {"balance_disassembly_drawer", [](const game::MissionFacts& f) { return f.Flag("disassemblyOfficeDrawerOpen"); }},
      {"balance_disassembly_dog_up", [](const game::MissionFacts& f) { return f.Flag("disassemblyDogUp"); }},
      {"balance_disassembly_hook", [](const game::MissionFacts& f) { return f.Flag("disassemblyHookPlaced"); }},
      {"balance_disassembly_battery_on_elevator",
       [](const game::MissionFacts& f) { return f.Flag("disassemblyBatteryUsed"); }},
  }};
  return rules;
}

}  // namespace missions::disassembly
