// The Museum mission's vocabulary: every item of the briefcase and every clickable thing of its rooms, by the one name
// that the scene objects, item pictures, texts and pairs share.
#pragma once

#include <array>
#include <string_view>

#include "game/mission/Items.h"

namespace missions::museum {

// A combination key joins two item names with '_', as in SyringeBlue_Cartridges, and SyringeOf
// cuts it at the first '_', so a name here must not contain one. DEAD_BODY, which the restart rule
// reads through this type, comes from game::Items and is not in VOCABULARY. Recipes and report
// spell their items as plain literals, so a value changed here leaves them on the old spelling
// with no compile error. A new constant needs its own entry in VOCABULARY and a larger size: one
// entry too many fails to compile, one too few leaves an empty name at the end.
struct MuseumItems : game::Items {
  // Whether this card is held decides how far a restart goes after "mission.lost.1": with it, the
  // cards, keys and spear are taken away and the office and safe flags cleared; without it, they
  // stay.
  static constexpr std::string_view SECURITY_CARD = "SecurityCard";
  static constexpr std::string_view SECURITY_CARD_MASTER = "SecurityCardMaster";
  static constexpr std::string_view THERMAL_BOX = "ThermalBox";
  static constexpr std::string_view TOOTH = "Tooth";
  static constexpr std::string_view GUARD = "Guard";
  static constexpr std::string_view OFFICE_DOOR = "OfficeDoor";
  static constexpr std::string_view EMBALMMENT_DOOR = "EmbalmmentDoor";
  static constexpr std::string_view EMBALMMENT_BOOK = "EmbalmmentBook";
  // Middle stage of the body: the recipe with CavemanClothes turns it into DeadBodyDisguised, and
  // a restart after "mission.lost.2", "mission.lost.3" or "mission.lost.8" can turn the disguised
  // body back into this one plus the clothes.
  static constexpr std::string_view DEAD_BODY_EMBALMED = "DeadBodyEmbalmed";
  static constexpr std::string_view DEAD_BODY_DISGUISED = "DeadBodyDisguised";
  // The value says EmbalmmentTable, not OperationTable; look for the value, not the constant's
  // name, when matching a scene object.
  static constexpr std::string_view OPERATION_TABLE = "EmbalmmentTable";
  static constexpr std::string_view EMBALMMENT_DETAIL = "EmbalmmentDetail";
  // Picking this up is the eighth hint. Used on the plain DeadBody in the briefcase it only brings
  // a spoken line.
  static constexpr std::string_view GUM = "Gum";
  static constexpr std::string_view CLUB = "Club";
  static constexpr std::string_view COUNTER = "Counter";
  static constexpr std::string_view WOMAN = "Woman";
  static constexpr std::string_view WOMAN_HALL = "WomanHall";
  static constexpr std::string_view KID = "Kid";
  static constexpr std::string_view OFFICE_TABLE = "OfficeTable";
  static constexpr std::string_view PHOTOGRAPHER = "Photographer";
  static constexpr std::string_view TABLE_GLASS = "TableGlass";
  static constexpr std::string_view EXHIBITION = "Exhibition";
  static constexpr std::string_view HANGER = "Hanger";
  static constexpr std::string_view OFFICE_CHAIR = "OfficeChair";
  static constexpr std::string_view CROCODILE = "Crocodile";
  static constexpr std::string_view TABLE_CARTRIDGE = "TableCartridge";
  static constexpr std::string_view TABLE_SYRINGE = "TableSyringe";
  static constexpr std::string_view TABLE_BOOK = "TableBook";
  static constexpr std::string_view RECYCLE_TRASH = "RecycleTrash";
  static constexpr std::string_view TRASHCAN = "Trashcan";
  static constexpr std::string_view RED_CHAIR = "RedChair";
  static constexpr std::string_view WOODEN_WALL = "WoodenWall";
  static constexpr std::string_view COAT_RACK = "CoatRack";
  static constexpr std::string_view CHOCOLATE_BAR = "ChocolateBar";
  static constexpr std::string_view MATCHES = "Matches";
  static constexpr std::string_view BOY = "Boy";
  static constexpr std::string_view DEPOSIT = "Deposit";
  static constexpr std::string_view CANDY = "Candy";
  // The plural is an item of its own, apart from the yellow, cyan and magenta cartridges below.
  // This is the one that opens the cartridge modal when combined with a syringe.
  static constexpr std::string_view CARTRIDGES = "Cartridges";
  static constexpr std::string_view SPEAR = "Spear";
  static constexpr std::string_view FOUNTAIN = "Fountain";
  static constexpr std::string_view COIN = "Coin";
  // The plain syringe's name is also the start of the six coloured ones, so a search for "Syringe"
  // inside a name finds all seven. SyringeOf relies on that.
  static constexpr std::string_view SYRINGE = "Syringe";
  static constexpr std::string_view VENDING_MACHINE = "VendingMachine";
  static constexpr std::string_view COIN_SLOT = "CoinSlot";
  static constexpr std::string_view SINK = "Sink";
  static constexpr std::string_view CARD = "Card";
  static constexpr std::string_view CARTRIDGE_YELLOW = "CartridgeYellow";
  static constexpr std::string_view CARTRIDGE_CYAN = "CartridgeCyan";
  static constexpr std::string_view CARTRIDGE_MAGENTA = "CartridgeMagenta";
  static constexpr std::string_view SYRINGE_CYAN = "SyringeCyan";
  static constexpr std::string_view SYRINGE_MAGENTA = "SyringeMagenta";
  static constexpr std::string_view SYRINGE_GREEN = "SyringeGreen";
  static constexpr std::string_view SYRINGE_BLUE = "SyringeBlue";
  static constexpr std::string_view SYRINGE_YELLOW = "SyringeYellow";
  static constexpr std::string_view SYRINGE_RED = "SyringeRed";
  static constexpr std::string_view EMBALMMENT_MACHINE = "EmbalmmentMachine";
  static constexpr std::string_view DRUM_TRANSPARENT = "DrumTransparent";
  static constexpr std::string_view DRUM_BLOOD = "DrumBlood";
  // The drum changes by being replaced with another item: DrumEmpty becomes DrumFormol when
  // combined with Formol, and DrumFormol becomes DrumRed when combined with SyringeRed.
  static constexpr std::string_view DRUM_FORMOL = "DrumFormol";
  static constexpr std::string_view DRUM_RED = "DrumRed";
  static constexpr std::string_view DRUM_EMPTY = "DrumEmpty";
  // Both hose values contain "Connected" and differ only in the last digit: 1 is the disconnected
  // hose, 2 the connected one.
  static constexpr std::string_view HOSE_DISCONNECTED = "HoseConnected1";
  static constexpr std::string_view HOSE_CONNECTED = "HoseConnected2";
  static constexpr std::string_view FORMOL = "Formol";
  static constexpr std::string_view WAX = "Wax";
  static constexpr std::string_view KEYS = "Keys";
  static constexpr std::string_view SAFE = "Safe";
  static constexpr std::string_view SUPPLIES_SHELF = "SuppliesShelf";
  static constexpr std::string_view CHIPS = "Chips";
  static constexpr std::string_view JANITOR_CLOTHES = "JanitorClothes";
  // The mission record names this as its mapItem, next to OpenMuseumMap as the function that opens
  // it. Still holding it at the end fills a row of the report.
  static constexpr std::string_view MUSEUM_MAP = "MuseumMap";
  static constexpr std::string_view CAVEMAN_CLOTHES = "CavemanClothes";
  static constexpr std::string_view CAVEMAN = "Caveman";
  static constexpr std::string_view AUTOCLAVE = "Autoclave";

  // Every name above, in this order; a name held by two constants appears twice.
  static constexpr std::array<std::string_view, 75> VOCABULARY = {
      SECURITY_CARD,
      SECURITY_CARD_MASTER,
      THERMAL_BOX,
      TOOTH,
      GUARD,
      OFFICE_DOOR,
      EMBALMMENT_DOOR,
      EMBALMMENT_BOOK,
      DEAD_BODY_EMBALMED,
      DEAD_BODY_DISGUISED,
      OPERATION_TABLE,
      EMBALMMENT_DETAIL,
      GUM,
      CLUB,
      COUNTER,
      WOMAN,
      WOMAN_HALL,
      KID,
      OFFICE_TABLE,
      PHOTOGRAPHER,
      TABLE_GLASS,
      EXHIBITION,
      HANGER,
      OFFICE_CHAIR,
      CROCODILE,
      TABLE_CARTRIDGE,
      TABLE_SYRINGE,
      TABLE_BOOK,
      RECYCLE_TRASH,
      TRASHCAN,
      RED_CHAIR,
      WOODEN_WALL,
      COAT_RACK,
      CHOCOLATE_BAR,
      MATCHES,
      BOY,
      DEPOSIT,
      CANDY,
      CARTRIDGES,
      SPEAR,
      FOUNTAIN,
      COIN,
      SYRINGE,
      VENDING_MACHINE,
      COIN_SLOT,
      SINK,
      CARD,
      CARTRIDGE_YELLOW,
      CARTRIDGE_CYAN,
      CARTRIDGE_MAGENTA,
      SYRINGE_CYAN,
      SYRINGE_MAGENTA,
      SYRINGE_GREEN,
      SYRINGE_BLUE,
      SYRINGE_YELLOW,
      SYRINGE_RED,
      EMBALMMENT_MACHINE,
      DRUM_TRANSPARENT,
      DRUM_BLOOD,
      DRUM_FORMOL,
      DRUM_RED,
      DRUM_EMPTY,
      HOSE_DISCONNECTED,
      HOSE_CONNECTED,
      FORMOL,
      WAX,
      KEYS,
      SAFE,
      SUPPLIES_SHELF,
      CHIPS,
      JANITOR_CLOTHES,
      MUSEUM_MAP,
      CAVEMAN_CLOTHES,
      CAVEMAN,
      AUTOCLAVE,
  };
};

}  // namespace missions::museum
