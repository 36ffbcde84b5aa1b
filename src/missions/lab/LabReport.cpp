// The loose ends a solved Lab mission can leave: what the briefing and the fax list, row by row.
#include "missions/lab/LabMission.h"

#include <array>

namespace missions::lab {

std::span<const game::ReportRule> LabReport() {
  static constexpr std::array<game::ReportRule, 6> rules{{
      {"balance_lab_pipet", [](const game::MissionFacts& f) { return f.Holds("Pipet") || f.Holds("PipetFull"); }},
      {"balance_lab_smock", [](const game::MissionFacts& f) { return f.Holds("CoatRack"); }},
      {"balance_lab_tube", [](const game::MissionFacts& f) { return f.Holds("Tube"); }},
      {"balance_lab_coat", [](const game::MissionFacts& f) { return f.Holds("MedicCoat"); }},
      {"balance_lab_card", [](const game::MissionFacts& f) { return f.Holds("SecurityCard"); }},
      {"balance_lab_door", [](const game::MissionFacts& f) { return f.Flag("labDoorOpened"); }},
  }};
  return rules;
}

}  // namespace missions::lab
