// The Hospital mission's vocabulary: every item of the briefcase and every clickable thing of its rooms, by the one
// name that the scene objects, item pictures, texts and pairs share.
#pragma once

#include <array>
#include <string_view>

#include "game/mission/Items.h"

namespace missions::hospital {

// Adds this mission's names to those inherited from game::Items; VOCABULARY lists just the ones
// declared here. A new name needs its constant, a row in VOCABULARY and a count one higher than
// 55. Too many rows for the count will not compile, but a count set too high does, and leaves an
// empty name at the end.
struct HospitalItems : game::Items {
  // The hints table passes this constant as a template argument to get the key for picking the
  // coin up, so it has to stay a static compile-time constant.
  static constexpr std::string_view COIN = "Coin";
  static constexpr std::string_view BANDAGE = "Bandage";
  static constexpr std::string_view CARDS = "Cards";
  static constexpr std::string_view CERT_GREEN = "CertGreen";
  static constexpr std::string_view CERT_RED = "CertRed";
  static constexpr std::string_view CHOCOLATE = "Chocolate";
  // A separate item from the plain chocolate, so the pairs table needs rows for both. Each can be
  // used on Desk, Secretary and Phone, but the row with Cards exists for the plain one alone.
  static constexpr std::string_view CHOCOLATE_CARD = "ChocolateCard";
  static constexpr std::string_view DESK_OPENER = "DeskOpener";
  static constexpr std::string_view DRINKER_CAP = "DrinkerCap";
  static constexpr std::string_view DRINKER = "Drinker";
  static constexpr std::string_view KEY = "Key";
  static constexpr std::string_view STORAGE = "Storage";
  static constexpr std::string_view SCREEN_COMPUTER = "ScreenComputer";
  static constexpr std::string_view COMPUTER = "Computer";
  static constexpr std::string_view STRETCHER = "Stretcher";
  // The three grill names are matched as whole strings, so each has its own row with Phillips in
  // the pairs table.
  static constexpr std::string_view GRILL_UP = "GrillUp";
  static constexpr std::string_view GRILL = "Grill";
  static constexpr std::string_view GRILL_DOWN = "GrillDown";
  static constexpr std::string_view TABLE_SURGERY = "TableSurgery";
  static constexpr std::string_view TABLE_DOC = "TableDoc";
  static constexpr std::string_view COUPLE = "Couple";
  static constexpr std::string_view BODY_SIRKO = "BodySirko";
  static constexpr std::string_view PAPER_SHREDDER = "PaperShredder";
  static constexpr std::string_view BODY_ROMAN = "BodyRoman";
  static constexpr std::string_view DOCTOR = "Doctor";
  static constexpr std::string_view VIKTOR = "Viktor";
  static constexpr std::string_view BED = "Bed";
  // The constant says OPERATION but the value says Operating, and the pairs are written with the
  // value, as in OperatingSaw_Plug.
  static constexpr std::string_view OPERATION_SAW = "OperatingSaw";
  // The running saw is another item, not a state of the first. Its one row in the pairs table is
  // with MorgueDoor, while the saw that is off also pairs with the tables, the body and the plug.
  static constexpr std::string_view OPERATION_SAW_ON = "OperatingSawOn";
  static constexpr std::string_view PHILLIPS = "Phillips";
  static constexpr std::string_view LIBRARY = "Library";
  static constexpr std::string_view SPANNER = "Spanner";
  static constexpr std::string_view DESK_TABLE = "DeskTable";
  // Pairs spell this item DuctTape, as in DuctTape_Closet; a row written with Tape would not match
  // it.
  static constexpr std::string_view TAPE = "DuctTape";
  static constexpr std::string_view PLUG = "Plug";
  static constexpr std::string_view MORGUE_DOOR = "MorgueDoor";
  static constexpr std::string_view UV_LAMP = "UVLamp";
  static constexpr std::string_view TV = "TV";
  // Three distinct charts, each paired with both certificates, which makes six rows in the pairs
  // table.
  static constexpr std::string_view CHART = "Chart";
  static constexpr std::string_view CHART_1 = "Chart1";
  static constexpr std::string_view CHART_2 = "Chart2";
  // Not interchangeable with Closet: the pairs table has Phillips for this one and DuctTape for
  // the other.
  static constexpr std::string_view CLOSET_102 = "Closet102";
  static constexpr std::string_view CLOSET = "Closet";
  static constexpr std::string_view TABLE = "Table";
  static constexpr std::string_view TABLE_102 = "Table102";
  static constexpr std::string_view SIGN = "Sign";
  static constexpr std::string_view SURGERY = "Surgery";
  // The man has one name for each side, so whatever applies to him has to be listed for both, as
  // the DeskOpener pairs are.
  static constexpr std::string_view ANGRY_MAN_RIGHT = "AngryManRight";
  static constexpr std::string_view ANGRY_MAN_LEFT = "AngryManLeft";
  static constexpr std::string_view DONATION_BOX = "DonationBox";
  static constexpr std::string_view SECRETARY = "Secretary";
  static constexpr std::string_view DESK_DOOR = "DeskDoor";
  static constexpr std::string_view DESK = "Desk";
  static constexpr std::string_view BOARD = "Board";
  static constexpr std::string_view VENDING_MACHINE = "VendingMachine";

  // Every name above, in this order; a name held by two constants appears twice.
  static constexpr std::array<std::string_view, 55> VOCABULARY = {
      COIN,
      BANDAGE,
      CARDS,
      CERT_GREEN,
      CERT_RED,
      CHOCOLATE,
      CHOCOLATE_CARD,
      DESK_OPENER,
      DRINKER_CAP,
      DRINKER,
      KEY,
      STORAGE,
      SCREEN_COMPUTER,
      COMPUTER,
      STRETCHER,
      GRILL_UP,
      GRILL,
      GRILL_DOWN,
      TABLE_SURGERY,
      TABLE_DOC,
      COUPLE,
      BODY_SIRKO,
      PAPER_SHREDDER,
      BODY_ROMAN,
      DOCTOR,
      VIKTOR,
      BED,
      OPERATION_SAW,
      OPERATION_SAW_ON,
      PHILLIPS,
      LIBRARY,
      SPANNER,
      DESK_TABLE,
      TAPE,
      PLUG,
      MORGUE_DOOR,
      UV_LAMP,
      TV,
      CHART,
      CHART_1,
      CHART_2,
      CLOSET_102,
      CLOSET,
      TABLE,
      TABLE_102,
      SIGN,
      SURGERY,
      ANGRY_MAN_RIGHT,
      ANGRY_MAN_LEFT,
      DONATION_BOX,
      SECRETARY,
      DESK_DOOR,
      DESK,
      BOARD,
      VENDING_MACHINE,
  };
};

}  // namespace missions::hospital
