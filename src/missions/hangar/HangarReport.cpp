// The loose ends a solved Hangar mission can leave: what the briefing and the fax list, row by row.
#include "missions/hangar/HangarMission.h"

#include <array>

namespace missions::hangar {

// Returns a view of a table with static storage, so the span stays valid after the call and can be
// kept in the mission record.
std::span<const game::ReportRule> HangarReport() {
  // The first eight rows hold while an item is still in the briefcase, the ninth when a flag is
  // set, and the last when its flag is not set. With just the Knife held and neither flag set, the
  // knife row and the unfinished checklist row are true.
  static constexpr std::array<game::ReportRule, 10> rules{{
      {"balance_hangar_cross_key", [](const game::MissionFacts& f) { return f.Holds("CrossKey"); }},
      {"balance_hangar_checklist", [](const game::MissionFacts& f) { return f.Holds("Checklist"); }},
      {"balance_hangar_drug", [](const game::MissionFacts& f) { return f.Holds("Drug"); }},
      {"balance_hangar_elevator", [](const game::MissionFacts& f) { return f.Holds("ManualElevator"); }},
      {"balance_hangar_plastic", [](const game::MissionFacts& f) { return f.Holds("PlasticPacking"); }},
      {"balance_hangar_spatula", [](const game::MissionFacts& f) { return f.Holds("GrillBlade"); }},
      {"balance_hangar_knife", [](const game::MissionFacts& f) { return f.Holds("Knife"); }},
      {"balance_hangar_wheel", [](const game::MissionFacts& f) { return f.Holds("TractorWheel"); }},
      {"balance_hangar_windshield", [](const game::MissionFacts& f) { return f.Flag("hangarWindshieldBroken"); }},
      {"balance_hangar_checklist_not_done",
       [](const game::MissionFacts& f) { return !f.Flag("hangarChecklistCompleted"); }},
  }};
  return rules;
}

}  // namespace missions::hangar
