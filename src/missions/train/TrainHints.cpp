// The order in which the pager offers the Train mission's hints: the first key here that the player has not earned
// yet is the next hint, and earning a key on this list lights the pager.
#include <string_view>

#include "game/mission/ProgressKeys.h"
#include "missions/train/TrainItems.h"
#include "missions/train/TrainKeys.h"
#include "missions/train/TrainMission.h"

namespace missions::train {

namespace {
constexpr std::string_view HINTS[] = {
    PREFS_TRAIN_TOILET_BODY_DISCOVERED,
    PREFS_TRAIN_TOILET_FLOODED,
    PREFS_TRAIN_BAGGAGE_CABIN_USED,
    PREFS_TRAIN_AC_BROKEN_TALKED,
    PREFS_TRAIN_WOMAN_ASLEEP,
    game::PickedItemKey<TrainItems::BOOK_RESTAURANT>,
    game::PickedItemKey<TrainItems::TICKET>,
    TrainItems::CORRECT_SEAT_ANSWER,
    PREFS_TRAIN_STOPPED,
    PREFS_TRAIN_DEAD_BODY_IN_CABIN,
    PREFS_TRAIN_DEAD_BODY_ROPED_UP,
    PREFS_TRAIN_BODY_IN_TUBE,
    PREFS_TRAIN_CARGO_BODY_THROWN_RIVER,
    PREFS_TRAIN_BLOOD_CLEANED,
};
}  // namespace

std::span<const std::string_view> TrainHints() {
  return HINTS;
}

}  // namespace missions::train
