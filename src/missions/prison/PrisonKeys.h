// The facts the Prison mission keeps in its saved state, each under its named key. The values are spelt as saved
// games know them, slips included.
// Where two names share one value they are one fact; rooms use either.
#pragma once

#include <array>
#include <string_view>

namespace missions::prison {

// The constants only name the text: the report looks facts up by literals such as
// "prisonTapeInVCR", so a value changed here alone would leave that row asking for the old key.
// STATE_KEYS is what the mission record receives, and a constant missing from it still compiles.
// Its size is written out: an extra entry without a larger number fails to build, while a larger
// number without an entry leaves an empty name at the end.
inline constexpr std::string_view PREFS_PRISON_CURRENT_DUCT_NODE = "prisonCurrentDuctNode";
inline constexpr std::string_view PREFS_PRISON_CURRENT_CELL_BLOCK = "prisonCurrentCellBlock";
inline constexpr std::string_view PREFS_PRISON_CELL_BLOCK_DISCOVERED = "prisonCellBlockDiscovered";
// A restart after "mission.lost.5" removes this key with DeletePrefsKey before loading the room
// "Control"; the other loss reasons leave it as it is.
inline constexpr std::string_view PREFS_PRISON_CONTROL_BUTTONS_ON = "prisonControlButtonsOn";
inline constexpr std::string_view PREFS_PRISON_CONTROL_STREAM_TAPE = "prisonControlStreamTape";
inline constexpr std::string_view PREFS_PRISON_CONTROL_ROOM_ACCESSED = "prisonControlRoomAccessed";
// Raises the row "balance_prison_tape_running" and at the same time holds back
// "balance_prison_tape", so the report never lists both.
inline constexpr std::string_view PREFS_PRISON_TAPE_IN_VCR = "prisonTapeInVCR";
// Holds back the row "balance_prison_tape" unless the player still has a "Tape" in hand.
inline constexpr std::string_view PREFS_PRISON_TAPE_DESTROYED = "prisonTapeDestroyed";
inline constexpr std::string_view PREFS_PRISON_SEWER_DOOR_OPENED = "prisonSewerDoorOpened";
// Read before the copy is made and set only once the trade has gone through. A second try with
// CanFull and SewerKey says "key.already.copied" and gives up no can.
inline constexpr std::string_view PREFS_PRISON_KEY_COPIED = "prisonKeyCopied";
inline constexpr std::string_view PREFS_PRISON_WOOD_IN_CHIMNEY = "prisonWoodInChimney";
inline constexpr std::string_view PREFS_PRISON_CHIMNEY_ON = "prisonChimneyOn";
inline constexpr std::string_view PREFS_PRISON_POT_IN_CHIMNEY = "prisonPotInChimney";
inline constexpr std::string_view PREFS_PRISON_PLUMB_USED = "prisonPlumbUsed";
inline constexpr std::string_view PREFS_PRISON_TRAP_USED = "prisonTrapUsed";
// Set together with PREFS_PRISON_STICK_USED when the trap is made. If the trade is refused the
// recipe returns first, and neither fact is set.
inline constexpr std::string_view PREFS_PRISON_METAL_BOX_USED = "prisonMetalBoxUsed";
inline constexpr std::string_view PREFS_PRISON_STICK_USED = "prisonStickUsed";
inline constexpr std::string_view PREFS_PRISON_ROTTEN_APPLE_USED = "prisonRottenAppleUsed";
inline constexpr std::string_view PREFS_PRISON_FENCE_LIFTED_UP = "prisonFenceLiftedUp";
inline constexpr std::string_view PREFS_PRISON_CABLE_CUT = "prisonCableCut";
inline constexpr std::string_view PREFS_PRISON_CABLE_FIXED = "prisonCableFixed";
inline constexpr std::string_view PREFS_PRISON_GUARD_FIXING = "prisonGuardFixing";
// The saved text ends in "Opens", unlike the constant. Code that spells the key by hand has to
// keep that final letter.
inline constexpr std::string_view PREFS_PRISON_ENTRANCE_LOCK_OPEN = "prisonEntranceLockOpens";
inline constexpr std::string_view PREFS_PRISON_ELECTRIC_BOARD_OPEN = "prisonElectricBoardOpen";
inline constexpr std::string_view PREFS_PRISON_TOILET_MOVED = "prisonToiletMoved";
inline constexpr std::string_view PREFS_PRISON_DEAD_BODY_THROWN = "prisonDeadBodyThrown";
inline constexpr std::string_view PREFS_PRISON_DEAD_BODY_USED = "prisonDeadBodyUsed";
inline constexpr std::string_view PREFS_PRISON_DEAD_BODY_TUBE_PICKED = "prisonDeadBodyTubePicked";
// The saved text says "SewerCan" where the constant says only CAN.
inline constexpr std::string_view PREFS_PRISON_CAN_USED = "prisonSewerCanUsed";
// Set when CanKey and MeltedPlumb become the plastic key, not when the sardine can takes the copy
// of the sewer key; that step sets PREFS_PRISON_KEY_COPIED.
inline constexpr std::string_view PREFS_PRISON_SARDINES_USED = "prisonSardinesUsed";
inline constexpr std::string_view PREFS_PRISON_KNIFE_USED = "prisonKnifeUsed";
inline constexpr std::string_view PREFS_PRISON_LIGHTER_USED = "prisonLighterUsed";
inline constexpr std::string_view PREFS_PRISON_BOTTLE_USED = "prisonBottleUsed";
// The ladder row of the report appears for this fact, for PREFS_PRISON_LADDER_ART_USED, or for a
// ladder still held; any one of them is enough.
inline constexpr std::string_view PREFS_PRISON_LADDER_USED = "prisonLadderUsed";
inline constexpr std::string_view PREFS_PRISON_TUNNELS_ENTERED = "prisonTunnelsEntered";
inline constexpr std::string_view PREFS_PRISON_WRENCH_USED_GRID_TUNNEL = "prisonWrenchUsedGridTunnel";
inline constexpr std::string_view PREFS_PRISON_LADDER_ART_USED = "prisonLadderArtUsed";
// The same fact as PREFS_PRISON_PASTIC_BAG_USED below, so setting or clearing one name does it for
// both. STATE_KEYS lists both names, which makes its 80 entries 79 different keys. A restart after
// "mission.lost.6" or "mission.lost.7" clears it.
inline constexpr std::string_view PREFS_PRISON_PLASTIC_BAG_USED = "prisonPlasticBagUsed";
inline constexpr std::string_view PREFS_PRISON_JACK_USED = "prisonJackUsed";
// The pager follows the order of the hint list, not the order here: there this fact comes right
// after PREFS_PRISON_KNIFE_USED and PREFS_PRISON_ENTRANCE_LOCK_OPEN.
inline constexpr std::string_view PREFS_PRISON_BATTERY_USED = "prisonBatteryUsed";
inline constexpr std::string_view PREFS_PRISON_FIRE_WOOD_USED = "prisonFireWoodUsed";
inline constexpr std::string_view PREFS_PRISON_RAT_USED = "prisonRatUsed";
inline constexpr std::string_view PREFS_PRISON_ART_GRID_OPEN = "prisonArtGridOpen";
// This is the fact behind the row "balance_prison_tube_floor";
// PREFS_PRISON_WRENCH_USED_GRID_TUNNEL is a separate one that the report does not read.
inline constexpr std::string_view PREFS_PRISON_WRENCH_USED = "prisonWrenchUsed";
inline constexpr std::string_view PREFS_PRISON_PAINT_USED = "prisonPaintUsed";
inline constexpr std::string_view PREFS_PRISON_PAINT_PLACED = "prisonPaintPlaced";
inline constexpr std::string_view PREFS_PRISON_ACID_USED = "prisonAcidUsed";
inline constexpr std::string_view PREFS_PRISON_PASTIC_BAG_USED = "prisonPlasticBagUsed";
// Both a hint and a report row depend on this fact. PREFS_PRISON_CELL_DOOR_GRAPHIC_OPENED is kept
// apart from it and feeds neither.
inline constexpr std::string_view PREFS_PRISON_CELL_DOOR_OPENED = "prisonCellDoorOpened";
inline constexpr std::string_view PREFS_PRISON_CELL_DOOR_GRAPHIC_OPENED = "prisonCellDoorGraphicOpened";
inline constexpr std::string_view PREFS_PRISON_CELL_BLOCK_FOUND = "prisonCellBlockFound";
inline constexpr std::string_view PREFS_PRISON_TAPE_USED = "prisonTapeUsed";
inline constexpr std::string_view PREFS_PRISON_TAPE_RECORDED = "prisonTapeRecorded";
inline constexpr std::string_view PREFS_PRISON_SHOUT_DOOR_OPENED = "prisonShoutDoorOpened";
inline constexpr std::string_view PREFS_PRISON_HOOD_OPEN = "prisonHoodOpen";
inline constexpr std::string_view PREFS_PRISON_TRUNK_OPEN = "prisonTrunkOpen";
// Set by the restart after "mission.lost.2", so it belongs to the replay and is not among the
// facts the restart clears.
inline constexpr std::string_view PREFS_PRISON_SHOW_WARNING_CAMERAS = "prisonShowWarningCameras";
// Saved without the "prison" prefix of its neighbours. The finish rule reads it before the loss,
// so if both are set the mission counts as won.
inline constexpr std::string_view PREFS_PRISON_SUCCESS = "success";
inline constexpr std::string_view PREFS_PRISON_MISSION_SUCCESS_SHOWN = "prisonMissionSuccessShown";
// The flag of a loss, while PREFS_PRISON_LOST_KEY tells which loss it was. The finish rule hands
// it to LoseTo with the entrance, and each restart clears it.
inline constexpr std::string_view PREFS_PRISON_LOST = "prisonLost";
// Holds text, not a flag: a reason such as "mission.lost.2". The restart copies it before blanking
// it, because the copy then decides which facts are cleared, which items come back and which room
// loads. With "mission.lost.2" the warning about the cameras is set and "ArtDeposit" loads; a
// reason with no room of its own, such as "mission.lost.8", loads the entrance.
inline constexpr std::string_view PREFS_PRISON_LOST_KEY = "trainLostKey";
inline constexpr std::string_view PREFS_PRISON_RAT_CAPTURED = "prisonRatCaptured";
inline constexpr std::string_view PREFS_PRISON_RAT_CAPTURED_SHOUT = "prisonRatCapturedShout";
inline constexpr std::string_view PREFS_PRISON_CELL_FIRST_SHOUT = "prisonCellFirstShout";
// The saved text turns the words round: "CellMusic", not "MusicCell".
inline constexpr std::string_view PREFS_PRISON_MUSIC_CELL = "prisonCellMusic";
inline constexpr std::string_view PREFS_PRISON_ENTRANCE_ACTION_MUSIC_PLAYED = "prisonEntranceActionMusicPlayed";
// Cleared on each restart whatever the reason, along with the loss flag, the wood crasher's blood
// and the bag in the river.
inline constexpr std::string_view PREFS_PRISON_GUARD_KILLED = "prisonGuardKilled";
// "Deadbody" has a small b here, while the other dead body keys write "DeadBody".
inline constexpr std::string_view PREFS_PRISON_DEAD_BODY_PLASTIC_BAG_RIVER = "prisonDeadbodyPlasticBagRiver";
inline constexpr std::string_view PREFS_PRISON_CELL_BLOCK_GRAPH_OPENED = "prisonCellBlockGraphOpened";
inline constexpr std::string_view PREFS_PRISON_GUARD_ACTION_DONE_MUSIC = "prisonGuardActionDoneMusic";
inline constexpr std::string_view PREFS_PRISON_SUCCESS_MUSIC_PLAYED = "prisonSuccessMusicPlayed";
// The saved text leaves out the "Up" of the constant's name.
inline constexpr std::string_view PREFS_PRISON_PIPE_PICKED_UP_BODY_EVENT = "prisonPipePickedBodyEvent";
inline constexpr std::string_view PREFS_PRISON_ONLY_4_CAMS_SHOUT = "prisonOnly4CamsShout";
inline constexpr std::string_view PREFS_PRISON_GUARD_FIXING_SHOUT = "prisonGuardFixingShout";
inline constexpr std::string_view PREFS_PRISON_CABIN_EXTERIOR_SMOKE_SHOUT = "prisonCabinSmokeShout";
// Cleared only after "mission.lost.6" or "mission.lost.7", together with both placed bags and the
// used bag; the body then returns to the player and "CabinWoods" loads.
inline constexpr std::string_view PREFS_PRISON_WOOD_CRASHER_LEGS_ON = "prisonWoodCrasherLegsOn";
inline constexpr std::string_view PREFS_PRISON_WOOD_CRASHER_PLASTIC_BAG_EMPTY_PLACED =
    "prisonWoodCrasherPlasticBagEmptyPlaced";
inline constexpr std::string_view PREFS_PRISON_WOOD_CRASHER_PLASTIC_BAG_BODY_PLACED =
    "prisonWoodCrasherPlasticBagBodyPlaced";
inline constexpr std::string_view PREFS_PRISON_WOOD_CRASHER_BLOOD = "prisonWoodCrasherBlood";
inline constexpr std::string_view PREFS_PRISON_GUARD_TALKED_ONCE = "prisonGuardTalkedOnce";

// Every key above, in this order.
inline constexpr std::array<std::string_view, 80> STATE_KEYS = {
    PREFS_PRISON_CURRENT_DUCT_NODE,
    PREFS_PRISON_CURRENT_CELL_BLOCK,
    PREFS_PRISON_CELL_BLOCK_DISCOVERED,
    PREFS_PRISON_CONTROL_BUTTONS_ON,
    PREFS_PRISON_CONTROL_STREAM_TAPE,
    PREFS_PRISON_CONTROL_ROOM_ACCESSED,
    PREFS_PRISON_TAPE_IN_VCR,
    PREFS_PRISON_TAPE_DESTROYED,
    PREFS_PRISON_SEWER_DOOR_OPENED,
    PREFS_PRISON_KEY_COPIED,
    PREFS_PRISON_WOOD_IN_CHIMNEY,
    PREFS_PRISON_CHIMNEY_ON,
    PREFS_PRISON_POT_IN_CHIMNEY,
    PREFS_PRISON_PLUMB_USED,
    PREFS_PRISON_TRAP_USED,
    PREFS_PRISON_METAL_BOX_USED,
    PREFS_PRISON_STICK_USED,
    PREFS_PRISON_ROTTEN_APPLE_USED,
    PREFS_PRISON_FENCE_LIFTED_UP,
    PREFS_PRISON_CABLE_CUT,
    PREFS_PRISON_CABLE_FIXED,
    PREFS_PRISON_GUARD_FIXING,
    PREFS_PRISON_ENTRANCE_LOCK_OPEN,
    PREFS_PRISON_ELECTRIC_BOARD_OPEN,
    PREFS_PRISON_TOILET_MOVED,
    PREFS_PRISON_DEAD_BODY_THROWN,
    PREFS_PRISON_DEAD_BODY_USED,
    PREFS_PRISON_DEAD_BODY_TUBE_PICKED,
    PREFS_PRISON_CAN_USED,
    PREFS_PRISON_SARDINES_USED,
    PREFS_PRISON_KNIFE_USED,
    PREFS_PRISON_LIGHTER_USED,
    PREFS_PRISON_BOTTLE_USED,
    PREFS_PRISON_LADDER_USED,
    PREFS_PRISON_TUNNELS_ENTERED,
    PREFS_PRISON_WRENCH_USED_GRID_TUNNEL,
    PREFS_PRISON_LADDER_ART_USED,
    PREFS_PRISON_PLASTIC_BAG_USED,
    PREFS_PRISON_JACK_USED,
    PREFS_PRISON_BATTERY_USED,
    PREFS_PRISON_FIRE_WOOD_USED,
    PREFS_PRISON_RAT_USED,
    PREFS_PRISON_ART_GRID_OPEN,
    PREFS_PRISON_WRENCH_USED,
    PREFS_PRISON_PAINT_USED,
    PREFS_PRISON_PAINT_PLACED,
    PREFS_PRISON_ACID_USED,
    PREFS_PRISON_PASTIC_BAG_USED,
    PREFS_PRISON_CELL_DOOR_OPENED,
    PREFS_PRISON_CELL_DOOR_GRAPHIC_OPENED,
    PREFS_PRISON_CELL_BLOCK_FOUND,
    PREFS_PRISON_TAPE_USED,
    PREFS_PRISON_TAPE_RECORDED,
    PREFS_PRISON_SHOUT_DOOR_OPENED,
    PREFS_PRISON_HOOD_OPEN,
    PREFS_PRISON_TRUNK_OPEN,
    PREFS_PRISON_SHOW_WARNING_CAMERAS,
    PREFS_PRISON_SUCCESS,
    PREFS_PRISON_MISSION_SUCCESS_SHOWN,
    PREFS_PRISON_LOST,
    PREFS_PRISON_LOST_KEY,
    PREFS_PRISON_RAT_CAPTURED,
    PREFS_PRISON_RAT_CAPTURED_SHOUT,
    PREFS_PRISON_CELL_FIRST_SHOUT,
    PREFS_PRISON_MUSIC_CELL,
    PREFS_PRISON_ENTRANCE_ACTION_MUSIC_PLAYED,
    PREFS_PRISON_GUARD_KILLED,
    PREFS_PRISON_DEAD_BODY_PLASTIC_BAG_RIVER,
    PREFS_PRISON_CELL_BLOCK_GRAPH_OPENED,
    PREFS_PRISON_GUARD_ACTION_DONE_MUSIC,
    PREFS_PRISON_SUCCESS_MUSIC_PLAYED,
    PREFS_PRISON_PIPE_PICKED_UP_BODY_EVENT,
    PREFS_PRISON_ONLY_4_CAMS_SHOUT,
    PREFS_PRISON_GUARD_FIXING_SHOUT,
    PREFS_PRISON_CABIN_EXTERIOR_SMOKE_SHOUT,
    PREFS_PRISON_WOOD_CRASHER_LEGS_ON,
    PREFS_PRISON_WOOD_CRASHER_PLASTIC_BAG_EMPTY_PLACED,
    PREFS_PRISON_WOOD_CRASHER_PLASTIC_BAG_BODY_PLACED,
    PREFS_PRISON_WOOD_CRASHER_BLOOD,
    PREFS_PRISON_GUARD_TALKED_ONCE,
};

}  // namespace missions::prison
