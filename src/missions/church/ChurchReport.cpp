// The loose ends a solved Church mission can leave: what the briefing and the fax list, row by row.
// The chandelier also counts as left behind while it hangs on the organ's hose, which is how the player uses it.
#include "missions/church/ChurchMission.h"

#include <array>

namespace missions::church {

// Each row pairs a text key with a test on the mission's facts. Where a row asks for a used flag
// or the item in hand, either is enough: the paper is listed while its flag is up and also while
// it is held, and drops out only when both are false. Rows with a single flag cover things left
// open, moved or taken off.
std::span<const game::ReportRule> ChurchReport() {
  // The size is written out and has to grow with the list: a row too many does not compile, but a
  // size too large does, and leaves empty rows at the end. The tests capture nothing, so they need
  // only the facts passed to them.
  static constexpr std::array<game::ReportRule, 22> rules{{
      {"balance_church_paper",
       [](const game::MissionFacts& f) { return f.Flag("churchPaperUsed") || f.Holds("Paper"); }},
      {"balance_church_rosary_green",
       [](const game::MissionFacts& f) { return f.Flag("churchRosaryGreenUsed") || f.Holds("RosaryGreen"); }},
      {"balance_church_rosary_red",
       [](const game::MissionFacts& f) { return f.Flag("churchRosaryRedUsed") || f.Holds("RosaryRed"); }},
      {"balance_church_heart",
       [](const game::MissionFacts& f) { return f.Flag("churchHeartUsed") || f.Holds("Heart"); }},
      {"balance_church_panel_off", [](const game::MissionFacts& f) { return f.Flag("churchOrganPanelOff"); }},
      {"balance_church_light_bulb",
       [](const game::MissionFacts& f) { return f.Flag("churchLightBulbUsed") || f.Holds("LightBulb"); }},
      {"balance_church_knife", [](const game::MissionFacts& f) { return f.Holds("Knife"); }},
      {"balance_church_wedge", [](const game::MissionFacts& f) { return f.Holds("Wedge"); }},
      {"balance_church_envelope", [](const game::MissionFacts& f) { return f.Holds("Envelope"); }},
      {"balance_church_master_key", [](const game::MissionFacts& f) { return f.Holds("MasterKey"); }},
      {"balance_church_leather_gloves", [](const game::MissionFacts& f) { return f.Holds("LeatherGloves"); }},
      {"balance_church_allen_wrench", [](const game::MissionFacts& f) { return f.Holds("AllenWrench"); }},
      {"balance_church_mirror",
       [](const game::MissionFacts& f) { return f.Flag("churchMirrorUsed") || f.Holds("Mirror"); }},
      {"balance_church_rope", [](const game::MissionFacts& f) { return f.Flag("churchRopeUsed") || f.Holds("Rope"); }},
      {"balance_church_chandelier",
       [](const game::MissionFacts& f) {
         // Only -1 means that the hose adds nothing. A connection of 0 counts just as 2 does, even
         // with the used flag down and the chandelier out of the inventory.
         return f.Flag("churchChandelierUsed") || f.Holds("Chandelier") || f.Int("churchOrganHoseConnection", -1) != -1;
       }},
      {"balance_church_flower_pot",
       [](const game::MissionFacts& f) { return f.Flag("churchFlowerPotUsed") || f.Holds("FlowerPot"); }},
      {"balance_church_room_opened", [](const game::MissionFacts& f) { return f.Flag("churchRoomDoorOpened"); }},
      {"balance_church_marble_tomb_opened",
       [](const game::MissionFacts& f) { return f.Flag("churchStatueTombOpened"); }},
      {"balance_church_entrance_catacombs_opened",
       [](const game::MissionFacts& f) { return f.Flag("churchStatueCatacombOpened"); }},
      {"balance_church_sarcophagus_opened", [](const game::MissionFacts& f) { return f.Flag("churchCatacombOpen"); }},
      {"balance_church_library_moved", [](const game::MissionFacts& f) { return f.Flag("churchLibraryMoved"); }},
      {"balance_church_stone_out", [](const game::MissionFacts& f) { return f.Flag("churchRoomStoneOut"); }},
  }};
  // The span only points at the rows; it stays valid after the return because the array is static.
  return rules;
}

}  // namespace missions::church
