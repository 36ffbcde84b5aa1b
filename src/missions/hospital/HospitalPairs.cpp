// The pairs the Hospital mission answers: using the one thing on the other, in either order, means something here.
// Anything else gets a plain "that does not work" before the room is asked.
#include <string_view>

#include "missions/hospital/HospitalMission.h"

namespace missions::hospital {

namespace {
// Each row is two item names joined by an underscore, using the string values and not the
// constants' names, so TAPE appears as DuctTape. One row serves both orders. Matching is by whole
// name: a numbered or altered variant needs its own row, which is why the lamp has ten rows for
// Num0 to Num9. A room that gains a new reaction needs its pair here too, or the plain refusal
// comes first.
constexpr std::string_view PAIRS[] = {
    "DonationBox_DrinkerCap",
    "Chocolate_Desk",
    "ChocolateCard_Desk",
    "Chocolate_Secretary",
    "ChocolateCard_Secretary",
    "ChocolateCard_Phone",
    "Chocolate_Phone",
    "Chocolate_Cards",
    "Key_Board",
    "Key_DeskDoor",
    "Coin_VendingMachine",
    "Drinker_DrinkerCap",
    "DeadBody_Bed",
    "DuctTape_Closet",
    "Spanner_TV",
    "Chart_CertRed",
    "Chart_CertGreen",
    "Chart1_CertRed",
    "Chart1_CertGreen",
    "Chart2_CertRed",
    "Chart2_CertGreen",
    "CertGreen_BodySirko",
    "CertGreen_BodyRoman",
    "CertRed_BodySirko",
    "CertRed_BodyRoman",
    "Bandage_DeadBody",
    "Bandage_Viktor",
    "Bandage_Table102",
    "Phillips_Closet102",
    "Sign_Spanner",
    "Sign_Phillips",
    "Sign_DuctTape",
    "DeskOpener_AngryManRight",
    "DeskOpener_AngryManLeft",
    "DeskOpener_Secretary",
    "DeskOpener_DeadBody",
    "DeskOpener_Library",
    "DeskOpener_Couple",
    "DeskOpener_Surgery",
    "Phillips_Surgery",
    "DeskOpener_Doctor",
    "DeskOpener_BodySirko",
    "Bandage_BodySirko",
    "DeskOpener_BodyRoman",
    "Cards_DeskTable",
    "GrillUp_Phillips",
    "Grill_Phillips",
    "GrillDown_Phillips",
    "OperatingSaw_TableSurgery",
    "OperatingSaw_DeadBody",
    "DeadBody_TableSurgery",
    "OperatingSaw_TableDoc",
    "UVLamp_TableDoc",
    "UVLamp_TableSurgery",
    "OperatingSaw_MorgueDoor",
    "OperatingSawOn_MorgueDoor",
    "OperatingSaw_Plug",
    "CertRed_PaperShredder",
    "CertGreen_PaperShredder",
    "DeadBody_Stretcher",
    "DeadBody_Storage",
    "UVLamp_ScreenComputer",
    "UVLamp_Computer",
    "UVLamp_Num0",
    "UVLamp_Num1",
    "UVLamp_Num2",
    "UVLamp_Num3",
    "UVLamp_Num4",
    "UVLamp_Num5",
    "UVLamp_Num6",
    "UVLamp_Num7",
    "UVLamp_Num8",
    "UVLamp_Num9",
    "UVLamp_Cancel",
};
}  // namespace

// The span takes its length from the array, so adding or removing a row needs no count changed. It
// points at static data and stays valid for the whole run.
std::span<const std::string_view> HospitalPairs() {
  return PAIRS;
}

}  // namespace missions::hospital
