// The loose ends a solved Museum mission can leave: what the briefing and the fax list, row by row.
#include "missions/museum/MuseumMission.h"

#include <array>

namespace missions::museum {

// Each row pairs a text key with a test on the mission's facts: fifteen rows ask whether an item
// is held, four whether a flag is set. Items and flags are written as literals, so they must match
// the values in MuseumItems.h and MuseumKeys.h by hand; a wrong letter compiles and the row just
// stays out.
std::span<const game::ReportRule> MuseumReport() {
  // The size is part of the type: a twentieth row needs 20 here, and a size above the number of
  // rows would add blank ones at the end. Static storage keeps the returned span valid after the
  // call.
  static constexpr std::array<game::ReportRule, 19> rules{{
      {"balance_museum_key", [](const game::MissionFacts& f) { return f.Holds("Keys"); }},
      {"balance_museum_access_card", [](const game::MissionFacts& f) { return f.Holds("SecurityCardMaster"); }},
      {"balance_museum_formol", [](const game::MissionFacts& f) { return f.Holds("Formol"); }},
      {"balance_museum_book", [](const game::MissionFacts& f) { return f.Holds("EmbalmmentBook"); }},
      {"balance_museum_syringe",
       [](const game::MissionFacts& f) {
         // Any of the seven syringes fills this single row, so holding SyringeBlue and SyringeRed
         // together still counts once. The drum row works the same way with its three states.
         return f.Holds("Syringe") || f.Holds("SyringeBlue") || f.Holds("SyringeCyan") || f.Holds("SyringeGreen") ||
                f.Holds("SyringeMagenta") || f.Holds("SyringeRed") || f.Holds("SyringeYellow");
       }},
      {"balance_museum_cartridge", [](const game::MissionFacts& f) { return f.Holds("Cartridges"); }},
      {"balance_museum_card", [](const game::MissionFacts& f) { return f.Holds("Card"); }},
      {"balance_museum_map", [](const game::MissionFacts& f) { return f.Holds("MuseumMap"); }},
      {"balance_museum_tooth", [](const game::MissionFacts& f) { return f.Holds("Tooth"); }},
      {"balance_museum_spear", [](const game::MissionFacts& f) { return f.Holds("Spear"); }},
      {"balance_museum_mameluke", [](const game::MissionFacts& f) { return f.Holds("JanitorClothes"); }},
      {"balance_museum_wax", [](const game::MissionFacts& f) { return f.Holds("Wax"); }},
      {"balance_museum_caveman", [](const game::MissionFacts& f) { return f.Holds("Caveman"); }},
      {"balance_museum_drum",
       [](const game::MissionFacts& f) { return f.Holds("DrumEmpty") || f.Holds("DrumFormol") || f.Holds("DrumRed"); }},
      {"balance_museum_thermal_open", [](const game::MissionFacts& f) { return f.Flag("museumThermalBoxOpened"); }},
      {"balance_museum_office_door", [](const game::MissionFacts& f) { return f.Flag("museumOfficeDoorOpened"); }},
      {"balance_museum_embalmment_door",
       [](const game::MissionFacts& f) { return f.Flag("museumEmbalmmentDoorOpened"); }},
      {"balance_museum_club", [](const game::MissionFacts& f) { return f.Holds("Club"); }},
      {"balance_museum_store_room_door", [](const game::MissionFacts& f) { return f.Flag("museumStoreRoomOpened"); }},
  }};
  return rules;
}

}  // namespace missions::museum
