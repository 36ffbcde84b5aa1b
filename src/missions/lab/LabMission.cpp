#include "missions/lab/LabMission.h"

#include "missions/lab/LabItems.h"
#include "missions/lab/LabKeys.h"
#include "missions/lab/LabScenes.h"

namespace missions::lab {

const game::Mission& LabMission() {
  static const game::Mission mission{
      .name = CHAPTER_LAB,
      .rooms = ROOMS,
      .startRoom = SCENE_LAB_WORKROOM,
      .pairs = LabPairs(),
      .hints = LabHints(),
      .stateKeys = STATE_KEYS,
      .items = LabItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_LAB,
      .totalExtras = TOTAL_PREFS_LAB_EXTRAS,
      .finish = ProcessLabFinish,
      .restart = RestartLabMission,
      .completeAchievement = "LAB_COMPLETE",
      .report = LabReport(),
  };
  return mission;
}

}  // namespace missions::lab
