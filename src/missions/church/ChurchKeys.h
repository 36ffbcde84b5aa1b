// The facts the Church mission keeps in its saved state, each under its named key. The values are spelt as saved
// games know them, slips included.
#pragma once

#include <array>
#include <string_view>

namespace missions::church {

// Stored as soon as the body leaves the window, before the fall has played out.
inline constexpr std::string_view PREFS_CHURCH_LOST = "churchLost";
// Holds a text, the key of the reason for the loss, where most of its neighbours are plain yes or
// no.
inline constexpr std::string_view PREFS_CHURCH_LOST_KEY = "churchLostKey";
// Carries no "church" prefix, unlike the other values here. Set when the body is laid in the open
// tomb.
inline constexpr std::string_view PREFS_CHURCH_SUCCESS = "success";
// Until this is set, the library stops the player at the fourth book.
inline constexpr std::string_view PREFS_CHURCH_MACHINE_ARMED = "churchMachineArmed";
// Set at that fourth book. From then on no book can be pulled until the machine is armed.
inline constexpr std::string_view PREFS_CHURCH_BOOK_PUZZLE_WARN = "churchBookPuzzleWarn";
// Spelt with a small b in "body", unlike the two other dead-body keys.
inline constexpr std::string_view PREFS_CHURCH_DEAD_BODY_THROWN = "churchDeadbodyThrown";
inline constexpr std::string_view PREFS_CHURCH_PUZZLE_DESK_SOLVED = "churchPuzzleDeskSolved";
// Puts the bookcase at its moved place on return, bares the keyholes and ends the book puzzle.
inline constexpr std::string_view PREFS_CHURCH_LIBRARY_MOVED = "churchLibraryMoved";
inline constexpr std::string_view PREFS_CHURCH_LIBRARY_UNLOCKED = "churchLibraryUnlocked";
inline constexpr std::string_view PREFS_CHURCH_MACHINE_SHOWN = "churchMachineShown";
inline constexpr std::string_view PREFS_CHURCH_MACHINE_SOLVED = "churchMachineSolved";
inline constexpr std::string_view PREFS_CHURCH_MACHINE_SHOWING_LIGHTS = "churchMachineShowingLights";
inline constexpr std::string_view PREFS_CHURCH_ROOM_STONE_OUT = "churchRoomStoneOut";
inline constexpr std::string_view PREFS_CHURCH_ROOM_DRAWER_OPEN = "churchRoomDrawerOpen";
inline constexpr std::string_view PREFS_CHURCH_ROOM_DOOR_OPENED = "churchRoomDoorOpened";
inline constexpr std::string_view PREFS_CHURCH_CHANDELIER_USED = "churchChandelierUsed";
inline constexpr std::string_view PREFS_CHURCH_MIRROR_USED = "churchMirrorUsed";
// The rosary is in its keyhole; whether it is also turned is kept apart, in the rotated key.
inline constexpr std::string_view PREFS_CHURCH_ROSARY_GREEN_USED = "churchRosaryGreenUsed";
inline constexpr std::string_view PREFS_CHURCH_ROSARY_GREEN_ROTATED = "churchRosaryGreenRotated";
inline constexpr std::string_view PREFS_CHURCH_ROSARY_RED_ROTATED = "churchRosaryRedRotated";
inline constexpr std::string_view PREFS_CHURCH_ROSARY_RED_USED = "churchRosaryRedUsed";
// True while the pot stands in the tower; picking it up clears it.
inline constexpr std::string_view PREFS_CHURCH_FLOWER_POT_USED = "churchFlowerPotUsed";
// Set both when the body is thrown and when it is laid in the tomb, so it does not tell the two
// apart; the thrown and in-catacomb keys do.
inline constexpr std::string_view PREFS_CHURCH_DEAD_BODY_USED = "churchDeadBodyUsed";
inline constexpr std::string_view PREFS_CHURCH_CONFESSIONARY_LIGHTS_OFF = "churchConfessionaryLightsOff";
inline constexpr std::string_view PREFS_CHURCH_PAPER_USED = "churchPaperUsed";
inline constexpr std::string_view PREFS_CHURCH_PAPER_NOTE_USED = "churchPaperNoteUsed";
inline constexpr std::string_view PREFS_CHURCH_HEART_USED = "churchHeartUsed";
inline constexpr std::string_view PREFS_CHURCH_LIGHT_BULB_USED = "churchLightBulbUsed";
inline constexpr std::string_view PREFS_CHURCH_DEAD_BODY_IN_CATACOMB = "churchDeadBodyInCatacomb";
// Follows the lid up and down, and also serves as the key of the lid's return mark.
inline constexpr std::string_view PREFS_CHURCH_CATACOMB_OPEN = "churchCatacombOpen";
inline constexpr std::string_view PREFS_CHURCH_PAPER_THROWN = "churchPaperThrown";
inline constexpr std::string_view PREFS_CHURCH_PAPER_THROWN_SHOUT = "churchPaperThrownShout";
inline constexpr std::string_view PREFS_CHURCH_ORGAN_PANEL_OFF = "churchOrganPanelOff";
inline constexpr std::string_view PREFS_CHURCH_ORGAN_HOSE_CONNECTION = "churchOrganHoseConnection";
// The capital A inside "PAper" belongs to the saved key; correcting it would lose the value in
// existing games.
inline constexpr std::string_view PREFS_CHURCH_ORGAN_PAPER_STUCK_SHOUT = "churchOrganPAperStuckShout";
inline constexpr std::string_view PREFS_CHURCH_DO_PAPER_DISCOVERED = "churchDoPaperDiscovered";
inline constexpr std::string_view PREFS_CHURCH_DO_PAPER_EFFECT = "churchDoPaperEffect";
// The value leaves out "Paper", so searching saved data for the constant's wording finds nothing.
inline constexpr std::string_view PREFS_CHURCH_PAPER_OFF_ORGAN = "churchOffOrgan";
inline constexpr std::string_view PREFS_CHURCH_LEVER_DOWN = "churchLeverDown";
// The value says "RopeUp", but the code sets it when the rope is cut and clears it when the rope
// is hung back.
inline constexpr std::string_view PREFS_CHURCH_ROPE_CUT = "churchRopeUp";
// The rope is on the tomb lid. The tower then hides the loose piece, and the library holds back
// the rosaries.
inline constexpr std::string_view PREFS_CHURCH_ROPE_USED = "churchRopeUsed";
inline constexpr std::string_view PREFS_CHURCH_ROPE_ATTACHED_TOMB = "churchRopeAttachedTomb";
// A number from 1 to 4, not a yes or no; 4 is the place that props the bell.
inline constexpr std::string_view PREFS_CHURCH_STONE_POS = "churchStonePos";
inline constexpr std::string_view PREFS_CHURCH_STONE_SHOUT = "churchStoneShout";
// Earned when the rope is cut over both props. Hanging the rope back does not clear it.
inline constexpr std::string_view PREFS_CHURCH_BELL_DOWN_SUCCESS = "churchBellDownSuccess";
// Read with a default of true, so it has to be stored as false whenever the bell leaves its beam.
inline constexpr std::string_view PREFS_CHURCH_BELL_UP = "churchBellUp";
inline constexpr std::string_view PREFS_CHURCH_BELL_DOWN = "churchBellDown";
// One of these three is set when an unpropped bell falls. While one is set, the rope cannot be
// hung back during play.
inline constexpr std::string_view PREFS_CHURCH_BELL_FLOOR_CENTER = "churchBellFloorCenter";
inline constexpr std::string_view PREFS_CHURCH_BELL_FLOOR_LEFT = "churchBellFloorLeft";
inline constexpr std::string_view PREFS_CHURCH_BELL_FLOOR_RIGHT = "churchBellFloorRight";
inline constexpr std::string_view PREFS_CHURCH_STATUE_TOMB_OPENED = "churchStatueTombOpened";
// The library clears this whenever a rosary is turned back; while it is set, turning the rosaries
// does not ask for the passage again.
inline constexpr std::string_view PREFS_CHURCH_STATUE_CATACOMB_OPENED = "churchStatueCatacombOpened";
// Set by the library once both rosaries are turned.
inline constexpr std::string_view PREFS_CHURCH_STATUE_OPEN_SECRET_CATACOMBS = "churchStatueOpenSecretCatacombs";
// Once this is set, turning both rosaries no longer takes the player to the statue.
inline constexpr std::string_view PREFS_CHURCH_STATUE_SECRET_CATACOMB_EFFECT_DONE =
    "churchStatueSecretCatacombEffectDone";
inline constexpr std::string_view PREFS_CHURCH_STATUE_BROKEN_OFF = "churchStatueBrokenOff";
inline constexpr std::string_view PREFS_CHURCH_STATUE_BROKEN_ON = "churchStatueBrokenOn";
inline constexpr std::string_view PREFS_CHURCH_STATUE_NORMAL_OFF = "churchStatueNormalOff";
inline constexpr std::string_view PREFS_CHURCH_STATUE_NORMAL_ON = "churchStatueNormalOn";
inline constexpr std::string_view PREFS_CHURCH_STATUE_OPEN_OFF = "churchStatueOpenOff";
inline constexpr std::string_view PREFS_CHURCH_STATUE_OPEN_ON = "churchStatueOpenOn";
// A key added to this list goes into STATE_KEYS as well, with the size raised from 61.
inline constexpr std::string_view PREFS_CHURCH_PAPER_BURNT = "churchPaperBurnt";

// Every key above, in this order.
inline constexpr std::array<std::string_view, 61> STATE_KEYS = {
    PREFS_CHURCH_LOST,
    PREFS_CHURCH_LOST_KEY,
    PREFS_CHURCH_SUCCESS,
    PREFS_CHURCH_MACHINE_ARMED,
    PREFS_CHURCH_BOOK_PUZZLE_WARN,
    PREFS_CHURCH_DEAD_BODY_THROWN,
    PREFS_CHURCH_PUZZLE_DESK_SOLVED,
    PREFS_CHURCH_LIBRARY_MOVED,
    PREFS_CHURCH_LIBRARY_UNLOCKED,
    PREFS_CHURCH_MACHINE_SHOWN,
    PREFS_CHURCH_MACHINE_SOLVED,
    PREFS_CHURCH_MACHINE_SHOWING_LIGHTS,
    PREFS_CHURCH_ROOM_STONE_OUT,
    PREFS_CHURCH_ROOM_DRAWER_OPEN,
    PREFS_CHURCH_ROOM_DOOR_OPENED,
    PREFS_CHURCH_CHANDELIER_USED,
    PREFS_CHURCH_MIRROR_USED,
    PREFS_CHURCH_ROSARY_GREEN_USED,
    PREFS_CHURCH_ROSARY_GREEN_ROTATED,
    PREFS_CHURCH_ROSARY_RED_ROTATED,
    PREFS_CHURCH_ROSARY_RED_USED,
    PREFS_CHURCH_FLOWER_POT_USED,
    PREFS_CHURCH_DEAD_BODY_USED,
    PREFS_CHURCH_CONFESSIONARY_LIGHTS_OFF,
    PREFS_CHURCH_PAPER_USED,
    PREFS_CHURCH_PAPER_NOTE_USED,
    PREFS_CHURCH_HEART_USED,
    PREFS_CHURCH_LIGHT_BULB_USED,
    PREFS_CHURCH_DEAD_BODY_IN_CATACOMB,
    PREFS_CHURCH_CATACOMB_OPEN,
    PREFS_CHURCH_PAPER_THROWN,
    PREFS_CHURCH_PAPER_THROWN_SHOUT,
    PREFS_CHURCH_ORGAN_PANEL_OFF,
    PREFS_CHURCH_ORGAN_HOSE_CONNECTION,
    PREFS_CHURCH_ORGAN_PAPER_STUCK_SHOUT,
    PREFS_CHURCH_DO_PAPER_DISCOVERED,
    PREFS_CHURCH_DO_PAPER_EFFECT,
    PREFS_CHURCH_PAPER_OFF_ORGAN,
    PREFS_CHURCH_LEVER_DOWN,
    PREFS_CHURCH_ROPE_CUT,
    PREFS_CHURCH_ROPE_USED,
    PREFS_CHURCH_ROPE_ATTACHED_TOMB,
    PREFS_CHURCH_STONE_POS,
    PREFS_CHURCH_STONE_SHOUT,
    PREFS_CHURCH_BELL_DOWN_SUCCESS,
    PREFS_CHURCH_BELL_UP,
    PREFS_CHURCH_BELL_DOWN,
    PREFS_CHURCH_BELL_FLOOR_CENTER,
    PREFS_CHURCH_BELL_FLOOR_LEFT,
    PREFS_CHURCH_BELL_FLOOR_RIGHT,
    PREFS_CHURCH_STATUE_TOMB_OPENED,
    PREFS_CHURCH_STATUE_CATACOMB_OPENED,
    PREFS_CHURCH_STATUE_OPEN_SECRET_CATACOMBS,
    PREFS_CHURCH_STATUE_SECRET_CATACOMB_EFFECT_DONE,
    PREFS_CHURCH_STATUE_BROKEN_OFF,
    PREFS_CHURCH_STATUE_BROKEN_ON,
    PREFS_CHURCH_STATUE_NORMAL_OFF,
    PREFS_CHURCH_STATUE_NORMAL_ON,
    PREFS_CHURCH_STATUE_OPEN_OFF,
    PREFS_CHURCH_STATUE_OPEN_ON,
    PREFS_CHURCH_PAPER_BURNT,
};

}  // namespace missions::church
