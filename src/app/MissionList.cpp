/*
 * Holds the one ordered table of missions, built on the first call, which the lookup by name, the
 * registration of rooms and the choice of a fallback start room read.
 */
#include "app/MissionList.h"

#include <algorithm>
#include <array>

#include "missions/church/ChurchMission.h"
#include "missions/construction/ConstructionMission.h"
#include "missions/disassembly/DisassemblyMission.h"
#include "missions/hangar/HangarMission.h"
#include "missions/hospital/HospitalMission.h"
#include "missions/hotel/HotelMission.h"
#include "missions/house/HouseMission.h"
#include "missions/lab/LabMission.h"
#include "missions/museum/MuseumMission.h"
#include "missions/prison/PrisonMission.h"
#include "missions/snow/SnowMission.h"
#include "missions/train/TrainMission.h"
#include "missions/war/WarMission.h"

namespace app {

std::span<const game::Mission* const> Missions() {
  // Static, because the returned span only points into it. The 13 must match the entries: more
  // would not compile, while fewer would leave null pointers at the end, which FindMission and
  // RegisterAll dereference.
  static const std::array<const game::Mission*, 13> list = {
      &missions::construction::ConstructionMission(),
      &missions::lab::LabMission(),
      &missions::war::WarMission(),
      &missions::hotel::HotelMission(),
      &missions::house::HouseMission(),
      &missions::church::ChurchMission(),
      &missions::disassembly::DisassemblyMission(),
      &missions::snow::SnowMission(),
      &missions::museum::MuseumMission(),
      &missions::hangar::HangarMission(),
      &missions::prison::PrisonMission(),
      &missions::hospital::HospitalMission(),
      &missions::train::TrainMission(),
  };
  return list;
}

// Compares the name field of each mission in list order, so the first match wins.
const game::Mission* FindMission(std::string_view name) {
  const auto all = Missions();
  const auto found = std::ranges::find(all, name, &game::Mission::name);
  return found == all.end() ? nullptr : *found;
}

}  // namespace app
