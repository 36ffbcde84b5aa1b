// The loose ends a solved Prison mission can leave: what the briefing and the fax list, row by row.
#include "missions/prison/PrisonMission.h"

#include <array>

namespace missions::prison {

// Each row pairs a text key with a test over the final facts, and the rows stand on their own, so
// several can hold at once. The tests spell keys and items as literals, which must match
// PrisonKeys.h and PrisonItems.h.
std::span<const game::ReportRule> PrisonReport() {
  static constexpr std::array<game::ReportRule, 18> rules{{
      {"balance_prison_tape_running", [](const game::MissionFacts& f) { return f.Flag("prisonTapeInVCR"); }},
      {"balance_prison_smoke", [](const game::MissionFacts& f) { return f.Flag("prisonChimneyOn"); }},
      {"balance_prison_cell_open", [](const game::MissionFacts& f) { return f.Flag("prisonCellDoorOpened"); }},
      {"balance_prison_grille", [](const game::MissionFacts& f) { return f.Flag("prisonArtGridOpen"); }},
      {"balance_prison_sewer_door", [](const game::MissionFacts& f) { return f.Flag("prisonSewerDoorOpened"); }},
      {"balance_prison_toilet", [](const game::MissionFacts& f) { return f.Flag("prisonToiletMoved"); }},
      {"balance_prison_tube_floor", [](const game::MissionFacts& f) { return f.Flag("prisonWrenchUsed"); }},
      {"balance_prison_jack", [](const game::MissionFacts& f) { return f.Holds("Jack"); }},
      {"balance_prison_battery", [](const game::MissionFacts& f) { return f.Holds("Battery"); }},
      {"balance_prison_key", [](const game::MissionFacts& f) { return f.Holds("PlasticKey"); }},
      {"balance_prison_lighter", [](const game::MissionFacts& f) { return f.Holds("Lighter"); }},
      {"balance_prison_knife", [](const game::MissionFacts& f) { return f.Holds("Knife"); }},
      {"balance_prison_tape",
       [](const game::MissionFacts& f) {
         // A tape in the recorder has its own row above. Otherwise the tape counts unless it was
         // destroyed and none is held: destroyed with a "Tape" in hand still counts, and so does
         // an undestroyed tape the player does not hold.
         return (!f.Flag("prisonTapeInVCR") && (!f.Flag("prisonTapeDestroyed") || f.Holds("Tape")));
       }},
      {"balance_prison_ladder",
       [](const game::MissionFacts& f) {
         // A ladder left in either place counts as much as one still carried.
         return f.Flag("prisonLadderArtUsed") || f.Holds("Ladder") || f.Flag("prisonLadderUsed");
       }},
      {"balance_prison_spanner", [](const game::MissionFacts& f) { return f.Holds("Wrench"); }},
      {"balance_prison_acid", [](const game::MissionFacts& f) { return f.Holds("Acid"); }},
      {"balance_prison_paint", [](const game::MissionFacts& f) { return f.Holds("Paint"); }},
      {"balance_prison_map", [](const game::MissionFacts& f) { return f.Holds("DuctMap"); }},
  }};
  // The span only points at the table, which is static so that it outlives the call.
  return rules;
}

}  // namespace missions::prison
