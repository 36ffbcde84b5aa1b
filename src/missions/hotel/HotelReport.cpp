// The loose ends a solved Hotel mission can leave: what the briefing and the fax list, row by row.
// The water counts as off until the valve is known to be opened again.
#include "missions/hotel/HotelMission.h"

#include <array>

namespace missions::hotel {

std::span<const game::ReportRule> HotelReport() {
  static constexpr std::array<game::ReportRule, 10> rules{{
      {"balance_hotel_pliers", [](const game::MissionFacts& f) { return f.Holds("Pliers"); }},
      {"balance_hotel_bars", [](const game::MissionFacts& f) { return f.Holds("BedBars"); }},
      {"balance_hotel_ladder", [](const game::MissionFacts& f) { return f.Flag("hotelBedBarsUsed"); }},
      {"balance_hotel_cap", [](const game::MissionFacts& f) { return f.Flag("hotelTankCapInFloor"); }},
      {"balance_hotel_valve", [](const game::MissionFacts& f) { return f.Flag("hotelValvePlaced"); }},
      {"balance_hotel_tap", [](const game::MissionFacts& f) { return f.Holds("Handle"); }},
      {"balance_hotel_multiplexor",
       [](const game::MissionFacts& f) {
         return f.Holds("Multiplexor") || f.Flag("hotelCableMultiplexorNumber1") ||
                f.Flag("hotelCableMultiplexorNumber2") || f.Flag("hotelCableMultiplexorNumber3") ||
                f.Flag("hotelCableMultiplexorNumber4") || f.Flag("hotelCableMultiplexorNumber5") ||
                f.Flag("hotelCableMultiplexorNumber6");
       }},
      {"balance_hotel_water", [](const game::MissionFacts& f) { return !f.Flag("hotelValveOpened", true); }},
      {"balance_hotel_bedspread", [](const game::MissionFacts& f) { return !f.Flag("hotelCleanSheetsUsed"); }},
      {"balance_hotel_loundry_door", [](const game::MissionFacts& f) { return f.Flag("hotelLaundryDoorOpened"); }},
  }};
  return rules;
}

}  // namespace missions::hotel
