// The facts the Hangar mission keeps in its saved state, each under its named key. The values are spelt as saved
// games know them, slips included.
#pragma once

#include <array>
#include <string_view>

namespace missions::hangar {

// Each constant holds only the name of a saved entry, not its value or its type. Renaming a
// constant leaves saves alone, but changing the quoted text makes the game look under a name that
// older saves do not contain. A new key also needs a row in STATE_KEYS, with the 72 raised to
// match, because that array is what the mission record receives.
inline constexpr std::string_view PREFS_HANGAR_PADLOCK_COMBINATION = "hangarPadlockCombination";
inline constexpr std::string_view PREFS_HANGAR_PADLOCK_ORDER = "hangarPadlockOrder";
inline constexpr std::string_view PREFS_HANGAR_OFFICE_GUY_FIXING_CAR = "hangarOfficeGuyFixingCar";
// Fourth on the hint list: once the grill blade and the smoke coal have been picked up, this is
// the next key the pager waits for.
inline constexpr std::string_view PREFS_HANGAR_CAR_BROKEN = "hangarCarBroken";
inline constexpr std::string_view PREFS_HANGAR_ROUTE_DOOR_OPENED = "hangarRouteDoorOpened";
inline constexpr std::string_view PREFS_HANGAR_ROCK_USED = "hangarRockUsed";
// The text drops the "Ball" that the constant's name has, so search for the quoted form when
// looking through saved data.
inline constexpr std::string_view PREFS_HANGAR_PING_PONG_BALL_USED = "hangarPingPongUsed";
inline constexpr std::string_view PREFS_HANGAR_DEAD_BODY_USED = "hangarDeadBodyUsed";
inline constexpr std::string_view PREFS_HANGAR_KNIFE_USED = "hangarKnifeUsed";
// Separate from PREFS_HANGAR_BROUGHT_DEAD_BODY and PREFS_HANGAR_DEAD_BODY_USED. Of the three, only
// the brought key is on the hint list, so setting this one does not move the hints on.
inline constexpr std::string_view PREFS_HANGAR_DEAD_BODY_PICKED_UP = "hangarDeadBodyPickedUp";
inline constexpr std::string_view PREFS_HANGAR_TRACTOR_WHEEL_USED = "hangarTractorWheelUsed";
inline constexpr std::string_view PREFS_HANGAR_ALUMINUM_USED = "hangarAluminumUsed";
inline constexpr std::string_view PREFS_HANGAR_GRILL_BLADE_USED = "hangarGrillBladeUsed";
// The hint list waits for this key, not for PREFS_HANGAR_PADLOCK_STATUS or the padlock's order and
// combination entries. Code that opens the padlock has to set this one for the hints to go past
// it.
inline constexpr std::string_view PREFS_HANGAR_DEPOSIT_PADLOCK_OPEN = "hangarDepositPadlockOpen";
// The hint for picking up the drug uses game::PickedItemKey with the item's name and does not
// refer to this constant or to the coat key below.
inline constexpr std::string_view PREFS_HANGAR_PICKED_DRUG = "hangarPickedDrug";
inline constexpr std::string_view PREFS_HANGAR_PICKED_COAT_DRUG = "hangarPickedCoatDrug";
// The body has one entry for each cargo instead of a single entry with a number. The names alone
// do not stop two from being set together, so code that moves the body has to keep them
// consistent.
inline constexpr std::string_view PREFS_HANGAR_BODY_IN_CARGO_1 = "hangarBodyInCargo1";
inline constexpr std::string_view PREFS_HANGAR_BODY_IN_CARGO_2 = "hangarBodyInCargo2";
inline constexpr std::string_view PREFS_HANGAR_BODY_IN_CARGO_3 = "hangarBodyInCargo3";
inline constexpr std::string_view PREFS_HANGAR_BODY_PACKED = "hangarBodyPacked";
inline constexpr std::string_view PREFS_HANGAR_KNIFE_PACKED = "hangarKnifePacked";
inline constexpr std::string_view PREFS_HANGAR_TRASHCAN_OPEN = "hangarTrashcanOpen";
inline constexpr std::string_view PREFS_HANGAR_GRILL_OPEN = "hangarGrillOpen";
inline constexpr std::string_view PREFS_HANGAR_CABLE_IN_PLANE_1 = "hangarCableInPlane1";
inline constexpr std::string_view PREFS_HANGAR_CABLE_IN_PLANE_2 = "hangarCableInPlane2";
inline constexpr std::string_view PREFS_HANGAR_CABLE_IN_PLANE_3 = "hangarCableInPlane3";
inline constexpr std::string_view PREFS_HANGAR_BOOK_CURRENT_PAGE = "hangarBookCurrentPage";
inline constexpr std::string_view PREFS_HANGAR_FUEL_LOADED = "hangarFuelLoaded";
// Tape and packing have separate entries. HangarItems itself declares a name for the packing but
// none for the tape.
inline constexpr std::string_view PREFS_HANGAR_PLASTIC_TAPE_USED = "hangarPlasticTapeUsed";
inline constexpr std::string_view PREFS_HANGAR_PLASTIC_PACKING_USED = "hangarPlasticPackingUsed";
inline constexpr std::string_view PREFS_HANGAR_CROSS_KEY_USED = "hangarCrossKeyUsed";
inline constexpr std::string_view PREFS_HANGAR_LIGHTER_USED = "hangarLighterUsed";
// "Depot" here and "Deposit" in the padlock and window keys are different spellings in the saved
// text as well, so they must not be unified.
inline constexpr std::string_view PREFS_HANGAR_DEPOT_ACCESSED = "hangarDepotAccessed";
inline constexpr std::string_view PREFS_HANGAR_CHECKLIST_COMPLETED = "hangarChecklistCompleted";
// These three keys cover matching numbers only: cargo 1 with plane 1, 2 with 2 and 3 with 3. There
// is no key for a crossed placement such as cargo 1 on plane 2.
inline constexpr std::string_view PREFS_HANGAR_CARGO_1_PLANE_1 = "hangarCargo1Plane1";
inline constexpr std::string_view PREFS_HANGAR_CARGO_2_PLANE_2 = "hangarCargo2Plane2";
inline constexpr std::string_view PREFS_HANGAR_CARGO_3_PLANE_3 = "hangarCargo3Plane3";
// Last of the eleven entries on the hint list, so once this and the ten before it are earned the
// pager has no further hint to offer.
inline constexpr std::string_view PREFS_HANGAR_CARGOS_READY = "hangarCargosReady";
inline constexpr std::string_view PREFS_HANGAR_FUEL_HOSE_PLANE_1 = "hangarFuelHosePlane1";
inline constexpr std::string_view PREFS_HANGAR_FUEL_HOSE_PLANE_2 = "hangarFuelHosePlane2";
inline constexpr std::string_view PREFS_HANGAR_FUEL_HOSE_PLANE_3 = "hangarFuelHosePlane3";
inline constexpr std::string_view PREFS_HANGAR_CARGO_1_USED = "hangarCargo1Used";
inline constexpr std::string_view PREFS_HANGAR_CARGO_2_USED = "hangarCargo2Used";
inline constexpr std::string_view PREFS_HANGAR_CARGO_3_USED = "hangarCargo3Used";
// The hint list refers to this key and not to PREFS_HANGAR_DRUG_USED_2, so setting only the second
// leaves the drug hint pending.
inline constexpr std::string_view PREFS_HANGAR_DRUG_USED = "hangarDrugUsed";
inline constexpr std::string_view PREFS_HANGAR_DRUG_USED_2 = "hangarDrugUsed2";
inline constexpr std::string_view PREFS_HANGAR_DRUG_CINEMATIC_SHOWN = "hangarDrugCinematicShown";
inline constexpr std::string_view PREFS_HANGAR_PLANE_ON_FIRE = "hangarPlaneOnFire";
inline constexpr std::string_view PREFS_HANGAR_BROUGHT_DEAD_BODY = "hangarBroughtDeadBody";
// Kept apart from PREFS_HANGAR_LOST. In the Disassembly rules the similarly named entry holds a
// text such as "mission.lost.2", which the restart compares before emptying it.
inline constexpr std::string_view PREFS_HANGAR_LOST_KEY = "hangarLostKey";
inline constexpr std::string_view PREFS_HANGAR_LOST = "hangarLost";
// The only key in this list without the "hangar" prefix. Its text does not show which mission it
// belongs to, so a generic search for "success" can turn up entries with other meanings.
inline constexpr std::string_view PREFS_HANGAR_SUCCESS = "success";
// First on the hint list: until it is earned, the pager offers this hint whatever else the player
// has done.
inline constexpr std::string_view PREFS_HANGAR_FRONT_ENTERED = "hangarFrontEntered";
inline constexpr std::string_view PREFS_HANGAR_PADLOCK_STATUS = "hangarPadlockStatus";
inline constexpr std::string_view PREFS_HANGAR_PADLOCK_ONE = "hangarPadlockOne";
inline constexpr std::string_view PREFS_HANGAR_PADLOCK_TWO = "hangarPadlockTwo";
inline constexpr std::string_view PREFS_HANGAR_PADLOCK_THREE = "hangarPadlockThree";
// The weights are numbered by cargo, while the fuel entries below are numbered by plane. The two
// sets meet through the cargo and plane keys above, which pair equal numbers.
inline constexpr std::string_view PREFS_HANGAR_WEIGHT_CARGO_1 = "hangarWeightCargo1";
inline constexpr std::string_view PREFS_HANGAR_WEIGHT_CARGO_2 = "hangarWeightCargo2";
inline constexpr std::string_view PREFS_HANGAR_WEIGHT_CARGO_3 = "hangarWeightCargo3";
inline constexpr std::string_view PREFS_HANGAR_FUEL_PLANE_1 = "hangarFuelPlane1";
inline constexpr std::string_view PREFS_HANGAR_FUEL_PLANE_2 = "hangarFuelPlane2";
inline constexpr std::string_view PREFS_HANGAR_FUEL_PLANE_3 = "hangarFuelPlane3";
inline constexpr std::string_view PREFS_HANGAR_DRUG_TESTED = "hangarDrugTested";
inline constexpr std::string_view PREFS_HANGAR_OFFICE_GUY_KILLED = "hangarOfficeGuyKilled";
inline constexpr std::string_view PREFS_HANGAR_OFFICE_GUY_OVERDOSE = "hangarOfficeGuyOverdose";
inline constexpr std::string_view PREFS_HANGAR_OFFICE_GUY_TALKED_ONCE = "hangarOfficeGuyTalkedOnce";
inline constexpr std::string_view PREFS_HANGAR_MUSIC_BOMB = "hangarMusicBomb";
inline constexpr std::string_view PREFS_HANGAR_MUSIC_DRUG = "hangarMusicDrug";
inline constexpr std::string_view PREFS_HANGAR_DEPOSIT_WINDOW_OPENED = "hangarDepositWindowOpened";
inline constexpr std::string_view PREFS_HANGAR_SHOUT_GRILL = "hangarShoutGrill";
// Separate from PREFS_HANGAR_CAR_BROKEN, which is the one the hint list waits for.
inline constexpr std::string_view PREFS_HANGAR_WINDSHIELD_BROKEN = "hangarWindshieldBroken";

// Every key above, in this order.
inline constexpr std::array<std::string_view, 72> STATE_KEYS = {
    PREFS_HANGAR_PADLOCK_COMBINATION,
    PREFS_HANGAR_PADLOCK_ORDER,
    PREFS_HANGAR_OFFICE_GUY_FIXING_CAR,
    PREFS_HANGAR_CAR_BROKEN,
    PREFS_HANGAR_ROUTE_DOOR_OPENED,
    PREFS_HANGAR_ROCK_USED,
    PREFS_HANGAR_PING_PONG_BALL_USED,
    PREFS_HANGAR_DEAD_BODY_USED,
    PREFS_HANGAR_KNIFE_USED,
    PREFS_HANGAR_DEAD_BODY_PICKED_UP,
    PREFS_HANGAR_TRACTOR_WHEEL_USED,
    PREFS_HANGAR_ALUMINUM_USED,
    PREFS_HANGAR_GRILL_BLADE_USED,
    PREFS_HANGAR_DEPOSIT_PADLOCK_OPEN,
    PREFS_HANGAR_PICKED_DRUG,
    PREFS_HANGAR_PICKED_COAT_DRUG,
    PREFS_HANGAR_BODY_IN_CARGO_1,
    PREFS_HANGAR_BODY_IN_CARGO_2,
    PREFS_HANGAR_BODY_IN_CARGO_3,
    PREFS_HANGAR_BODY_PACKED,
    PREFS_HANGAR_KNIFE_PACKED,
    PREFS_HANGAR_TRASHCAN_OPEN,
    PREFS_HANGAR_GRILL_OPEN,
    PREFS_HANGAR_CABLE_IN_PLANE_1,
    PREFS_HANGAR_CABLE_IN_PLANE_2,
    PREFS_HANGAR_CABLE_IN_PLANE_3,
    PREFS_HANGAR_BOOK_CURRENT_PAGE,
    PREFS_HANGAR_FUEL_LOADED,
    PREFS_HANGAR_PLASTIC_TAPE_USED,
    PREFS_HANGAR_PLASTIC_PACKING_USED,
    PREFS_HANGAR_CROSS_KEY_USED,
    PREFS_HANGAR_LIGHTER_USED,
    PREFS_HANGAR_DEPOT_ACCESSED,
    PREFS_HANGAR_CHECKLIST_COMPLETED,
    PREFS_HANGAR_CARGO_1_PLANE_1,
    PREFS_HANGAR_CARGO_2_PLANE_2,
    PREFS_HANGAR_CARGO_3_PLANE_3,
    PREFS_HANGAR_CARGOS_READY,
    PREFS_HANGAR_FUEL_HOSE_PLANE_1,
    PREFS_HANGAR_FUEL_HOSE_PLANE_2,
    PREFS_HANGAR_FUEL_HOSE_PLANE_3,
    PREFS_HANGAR_CARGO_1_USED,
    PREFS_HANGAR_CARGO_2_USED,
    PREFS_HANGAR_CARGO_3_USED,
    PREFS_HANGAR_DRUG_USED,
    PREFS_HANGAR_DRUG_USED_2,
    PREFS_HANGAR_DRUG_CINEMATIC_SHOWN,
    PREFS_HANGAR_PLANE_ON_FIRE,
    PREFS_HANGAR_BROUGHT_DEAD_BODY,
    PREFS_HANGAR_LOST_KEY,
    PREFS_HANGAR_LOST,
    PREFS_HANGAR_SUCCESS,
    PREFS_HANGAR_FRONT_ENTERED,
    PREFS_HANGAR_PADLOCK_STATUS,
    PREFS_HANGAR_PADLOCK_ONE,
    PREFS_HANGAR_PADLOCK_TWO,
    PREFS_HANGAR_PADLOCK_THREE,
    PREFS_HANGAR_WEIGHT_CARGO_1,
    PREFS_HANGAR_WEIGHT_CARGO_2,
    PREFS_HANGAR_WEIGHT_CARGO_3,
    PREFS_HANGAR_FUEL_PLANE_1,
    PREFS_HANGAR_FUEL_PLANE_2,
    PREFS_HANGAR_FUEL_PLANE_3,
    PREFS_HANGAR_DRUG_TESTED,
    PREFS_HANGAR_OFFICE_GUY_KILLED,
    PREFS_HANGAR_OFFICE_GUY_OVERDOSE,
    PREFS_HANGAR_OFFICE_GUY_TALKED_ONCE,
    PREFS_HANGAR_MUSIC_BOMB,
    PREFS_HANGAR_MUSIC_DRUG,
    PREFS_HANGAR_DEPOSIT_WINDOW_OPENED,
    PREFS_HANGAR_SHOUT_GRILL,
    PREFS_HANGAR_WINDSHIELD_BROKEN,
};

}  // namespace missions::hangar
