// The facts the Construction mission keeps in its saved state, each under its named key. The values are spelt as saved
// games know them, slips included.
#pragma once

#include <array>
#include <string_view>

namespace missions::construction {

inline constexpr std::string_view PREFS_CONSTRUCTION_LOST = "constructionLost";
inline constexpr std::string_view PREFS_CONSTRUCTION_LOST_KEY = "constructionLostKey";
inline constexpr std::string_view PREFS_CONSTRUCTION_SUCCESS = "success";
inline constexpr std::string_view PREFS_CONSTRUCTION_DEAD_BODY_PLACED = "constructionDeadBodyPlaced";
inline constexpr std::string_view PREFS_CONSTRUCTION_DEAD_BODY_PUSHED = "constructionDeadBodyPushed";
inline constexpr std::string_view PREFS_CONSTRUCTION_DEAD_BODY_THROWN = "constructionDeadBodyThrown";
inline constexpr std::string_view PREFS_CONSTRUCTION_KEYS_PLACED = "constructionKeysPlaced";
inline constexpr std::string_view PREFS_CONSTRUCTION_CEMENT_APPLIED = "constructionCementApplied";
inline constexpr std::string_view PREFS_CONSTRUCTION_FAUCET_FIXED = "constructionFaucetFixed";
inline constexpr std::string_view PREFS_CONSTRUCTION_TOOLBOX_OPEN = "constructionToolboxOpen";
inline constexpr std::string_view PREFS_CONSTRUCTION_SAND_USED = "constructionSandUsed";
inline constexpr std::string_view PREFS_CONSTRUCTION_CEMENT_USED = "constructionCementUsed";
inline constexpr std::string_view PREFS_CONSTRUCTION_CEMENT_IN = "constructionCementIn";
inline constexpr std::string_view PREFS_CONSTRUCTION_SAND_IN = "constructionSandIn";
inline constexpr std::string_view PREFS_CONSTRUCTION_WATER_IN = "constructionWaterIn";
inline constexpr std::string_view PREFS_CONSTRUCTION_HELP_POS = "constructionHelpPos";
inline constexpr std::string_view PREFS_CONSTRUCTION_MIX_READY = "constructionMixReady";
inline constexpr std::string_view PREFS_CONSTRUCTION_MIX_SETUP = "constructionMixSetup";
inline constexpr std::string_view PREFS_CONSTRUCTION_MIX_PICKED_UP = "constructionMixPickedUp";
inline constexpr std::string_view PREFS_CONSTRUCTION_HELP_INIT = "constructionHelpInit";

// The once-only flag of the line said when the wrench is first taken; the room's own, not part of the catalogue.
inline constexpr std::string_view PREFS_CONSTRUCTION_PICKED_PARROT = "constructionPickedParrot";

// Every key above but the last, in this order.
inline constexpr std::array<std::string_view, 20> STATE_KEYS = {
    PREFS_CONSTRUCTION_LOST,
    PREFS_CONSTRUCTION_LOST_KEY,
    PREFS_CONSTRUCTION_SUCCESS,
    PREFS_CONSTRUCTION_DEAD_BODY_PLACED,
    PREFS_CONSTRUCTION_DEAD_BODY_PUSHED,
    PREFS_CONSTRUCTION_DEAD_BODY_THROWN,
    PREFS_CONSTRUCTION_KEYS_PLACED,
    PREFS_CONSTRUCTION_CEMENT_APPLIED,
    PREFS_CONSTRUCTION_FAUCET_FIXED,
    PREFS_CONSTRUCTION_TOOLBOX_OPEN,
    PREFS_CONSTRUCTION_SAND_USED,
    PREFS_CONSTRUCTION_CEMENT_USED,
    PREFS_CONSTRUCTION_CEMENT_IN,
    PREFS_CONSTRUCTION_SAND_IN,
    PREFS_CONSTRUCTION_WATER_IN,
    PREFS_CONSTRUCTION_HELP_POS,
    PREFS_CONSTRUCTION_MIX_READY,
    PREFS_CONSTRUCTION_MIX_SETUP,
    PREFS_CONSTRUCTION_MIX_PICKED_UP,
    PREFS_CONSTRUCTION_HELP_INIT,
};

}  // namespace missions::construction
