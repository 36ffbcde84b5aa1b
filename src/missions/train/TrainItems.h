// The Train mission's vocabulary: every item of the briefcase and every clickable thing of its rooms, by the one name
// that the scene objects, item pictures, texts and pairs share.
#pragma once

#include <array>
#include <string_view>

#include "game/mission/Items.h"

namespace missions::train {

// Gives the Train rooms and tables one spelling for each thing, on top of what game::Items
// supplies. The names link to progress as well: TrainHints derives two keys from BOOK_RESTAURANT
// and TICKET through PickedItemKey, and uses CORRECT_SEAT_ANSWER directly as a key. A new name
// needs a constant, an entry in VOCABULARY and a larger array size; with the size raised but no
// entry added, the last element would be an empty name.
struct TrainItems : game::Items {
  // The seat the ticket must be changed to: the wagon digit, then the two seat digits. It is also the name
  // of the progress key that the change earns.
  static constexpr std::string_view CORRECT_SEAT_ANSWER = "217";
  // The seat that the ticket shows until the player writes another.
  static constexpr std::string_view DEFAULT_SEAT = "333";
  static constexpr std::string_view MEN_SIGN = "MenSign";
  // The text has Woman in the singular although the constant says WOMEN, while the men's sign is
  // MenSign. Build neither text from the other.
  static constexpr std::string_view WOMEN_SIGN = "WomanSign";
  static constexpr std::string_view WINDOW = "Window";
  static constexpr std::string_view LANDSCAPE = "Landscape";
  // The text is DoorBathroom and says nothing of the corpse; the other doors here vary in word
  // order too, with DriverDoor and SideDoor but DoorCargo.
  static constexpr std::string_view BATHROOM_DOOR_CORPSE = "DoorBathroom";
  static constexpr std::string_view DRIVER_DOOR = "DriverDoor";
  // The item says ToiletPaper, while the matching saved keys say PaperToilet, as in
  // trainPaperToiletOneUsed.
  static constexpr std::string_view TOILET_PAPER_ONE = "ToiletPaperOne";
  static constexpr std::string_view TOILET_PAPER_TWO = "ToiletPaperTwo";
  static constexpr std::string_view TOILET = "Toilet";
  static constexpr std::string_view AC_BOX = "ACBox";
  static constexpr std::string_view DEAD_BODY_SLEEP = "DeadBodySleep";
  static constexpr std::string_view BAGGAGE = "Baggage";
  // The words are swapped between constant and text: the name is CabinBaggage, but the saved key
  // is trainBaggageCabinUsed.
  static constexpr std::string_view BAGGAGE_CABIN = "CabinBaggage";
  static constexpr std::string_view CABIN_MAN = "CabinMan";
  // Picking this up earns one of the hint keys, which comes just before the one for the corrected
  // seat.
  static constexpr std::string_view TICKET = "TrainTicket";
  // A separate name from the plain ticket, so a check for TrainTicket as a whole name does not
  // match the altered one.
  static constexpr std::string_view TICKET_MODIFIED = "TrainTicketModified";
  // Has no Train prefix, unlike the two ticket names above it.
  static constexpr std::string_view TICKET_BIG = "TicketBig";
  static constexpr std::string_view TUBE_STEEL = "TubeSteel";
  static constexpr std::string_view MANIFEST = "Manifest";
  static constexpr std::string_view PEN = "Pen";
  static constexpr std::string_view OUT_OF_ORDER = "OutOfOrder";
  static constexpr std::string_view CREW_ONE = "CrewOne";
  static constexpr std::string_view CREW_TWO = "CrewTwo";
  static constexpr std::string_view CHALK = "Chalk";
  static constexpr std::string_view CLOTH = "Cloth";
  static constexpr std::string_view CLIP = "Clip";
  static constexpr std::string_view BAR = "Bar";
  // Of the three books, this is the one whose picking up counts as a hint step.
  static constexpr std::string_view BOOK_RESTAURANT = "BookRestaurant";
  static constexpr std::string_view BOOK_SEATS = "BookSeats";
  static constexpr std::string_view BOOK_CABIN = "BookCabin";
  static constexpr std::string_view CABINET = "Cabinet";
  static constexpr std::string_view ROPE = "Rope";
  // The text leaves out a t, as the constant does; whatever looks this name up must spell it
  // RopeStreched.
  static constexpr std::string_view ROPE_STRECHED = "RopeStreched";
  // Not to be confused with TubeBodyRope below, which is the name for the roped body in the tube.
  static constexpr std::string_view ROPE_BODY = "RopeBody";
  static constexpr std::string_view HOOK = "Hook";
  static constexpr std::string_view BLEACH = "Bleach";
  // Five vodka names follow, each a separate text. The first bottle carries no number here,
  // although its saved key is trainVodkaOneUsed.
  static constexpr std::string_view VODKA = "Vodka";
  static constexpr std::string_view VODKA_TWO = "VodkaTwo";
  static constexpr std::string_view WATER_VODKA = "WaterVodka";
  static constexpr std::string_view EMPTY_VODKA = "EmptyVodka";
  static constexpr std::string_view SLEEPY_VODKA = "SleepyVodka";
  static constexpr std::string_view SLEEPING_PILLS = "SleepingPills";
  static constexpr std::string_view BACKPACK = "Backpack";
  static constexpr std::string_view FRONT_POCKET = "FrontPocket";
  static constexpr std::string_view KEYS = "Keys";
  static constexpr std::string_view GAP = "Gap";
  static constexpr std::string_view GLASS = "Glass";
  static constexpr std::string_view BOTTLE = "Bottle";
  static constexpr std::string_view BLOOD = "Blood";
  static constexpr std::string_view TABLE = "Table";
  static constexpr std::string_view TABLE_CREW = "TableCrew";
  static constexpr std::string_view VENTILATION = "Ventilation";
  static constexpr std::string_view VENTILATION_TWO = "VentilationTwo";
  static constexpr std::string_view SEAT = "Seat";
  // The text is TubeBody, which drops both Dead and Steel from the constant; TubeSteel is the name
  // of the tube alone.
  static constexpr std::string_view DEAD_BODY_TUBE_STEEL = "TubeBody";
  static constexpr std::string_view DEAD_BODY_TUBE_STEEL_ROPE = "TubeBodyRope";
  static constexpr std::string_view SIDE_DOOR = "SideDoor";
  // The text is just Sink, without the bathroom.
  static constexpr std::string_view BATHROOM_SINK = "Sink";
  static constexpr std::string_view BARMAN = "Barman";
  static constexpr std::string_view WOMAN = "Woman";
  static constexpr std::string_view MONEY = "Money";
  static constexpr std::string_view PASSENGER = "Passenger";
  // The text is simply Man, distinct from CabinMan and Barman, so compare whole names and not
  // parts of them.
  static constexpr std::string_view RESTAURANT_MAN = "Man";
  // One name serves here, while the saved state keeps two drawer facts, one for the crew and one
  // for the cabin.
  static constexpr std::string_view DRAWER = "Drawer";
  // Uncovered, half covered and covered are three names, Toilet, ToiletSemiCovered and
  // ToiletCovered, and not one name with a state.
  static constexpr std::string_view TOILET_SEMI_COVERED = "ToiletSemiCovered";
  static constexpr std::string_view TOILET_COVERED = "ToiletCovered";
  static constexpr std::string_view FLOOD = "Flood";
  static constexpr std::string_view DOOR_CARGO = "DoorCargo";

  // Every name above, in this order; a name held by two constants appears twice.
  static constexpr std::array<std::string_view, 70> VOCABULARY = {
      CORRECT_SEAT_ANSWER,
      DEFAULT_SEAT,
      MEN_SIGN,
      WOMEN_SIGN,
      WINDOW,
      LANDSCAPE,
      BATHROOM_DOOR_CORPSE,
      DRIVER_DOOR,
      TOILET_PAPER_ONE,
      TOILET_PAPER_TWO,
      TOILET,
      AC_BOX,
      DEAD_BODY_SLEEP,
      BAGGAGE,
      BAGGAGE_CABIN,
      CABIN_MAN,
      TICKET,
      TICKET_MODIFIED,
      TICKET_BIG,
      TUBE_STEEL,
      MANIFEST,
      PEN,
      OUT_OF_ORDER,
      CREW_ONE,
      CREW_TWO,
      CHALK,
      CLOTH,
      CLIP,
      BAR,
      BOOK_RESTAURANT,
      BOOK_SEATS,
      BOOK_CABIN,
      CABINET,
      ROPE,
      ROPE_STRECHED,
      ROPE_BODY,
      HOOK,
      BLEACH,
      VODKA,
      VODKA_TWO,
      WATER_VODKA,
      EMPTY_VODKA,
      SLEEPY_VODKA,
      SLEEPING_PILLS,
      BACKPACK,
      FRONT_POCKET,
      KEYS,
      GAP,
      GLASS,
      BOTTLE,
      BLOOD,
      TABLE,
      TABLE_CREW,
      VENTILATION,
      VENTILATION_TWO,
      SEAT,
      DEAD_BODY_TUBE_STEEL,
      DEAD_BODY_TUBE_STEEL_ROPE,
      SIDE_DOOR,
      BATHROOM_SINK,
      BARMAN,
      WOMAN,
      MONEY,
      PASSENGER,
      RESTAURANT_MAN,
      DRAWER,
      TOILET_SEMI_COVERED,
      TOILET_COVERED,
      FLOOD,
      DOOR_CARGO,
  };
};

}  // namespace missions::train
