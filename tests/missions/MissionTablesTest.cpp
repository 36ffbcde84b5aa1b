// The thirteen missions' tables against the counts they were written from, and the rules that hold between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/mission/Combinations.h"
#include "game/mission/Items.h"
#include "game/mission/Mission.h"
#include "game/mission/ProgressKeys.h"
#include "missions/church/ChurchMission.h"
#include "missions/construction/ConstructionMission.h"
#include "missions/disassembly/DisassemblyMission.h"
#include "missions/hangar/HangarMission.h"
#include "missions/hospital/HospitalMission.h"
#include "missions/hotel/HotelMission.h"
#include "missions/house/HouseMission.h"
#include "missions/lab/LabMission.h"
#include "missions/museum/MuseumMission.h"
#include "missions/prison/PrisonItems.h"
#include "missions/prison/PrisonMission.h"
#include "missions/snow/SnowMission.h"
#include "missions/train/TrainItems.h"
#include "missions/train/TrainMission.h"
#include "missions/war/WarMission.h"
#include "missions/war/WarScenes.h"

namespace {

// Six of the nine tests walk the MISSIONS rows, call a row's function for its mission record, and
// compare the record's tables with the row or with one another. Sizes are pinned first, per
// mission and then summed; after that, names used in one table are looked up in another, such as
// hints among the progress keys and halves of pairs among the items. The remaining tests spell out
// single values of the Lab, Prison and Train records. The tests share only constant rows and
// records, so they can run in any order.
struct Expected {
  // Storing the function instead of its result means that filling MISSIONS calls no mission code;
  // a record is asked for only when a test runs.
  const game::Mission& (*record)();
  std::string_view name;
  // The rows are filled by position, and these counts share one type, so two swapped numbers would
  // still compile. Construction's 36 and 35 mean 36 pairs, one of which repeats another.
  std::size_t stateKeys, distinctStateKeys, rooms, pairs, distinctPairs, hints, items;
  std::string_view startRoom;
};

// A change to a mission's tables needs its row here and the matching sum in the totals test
// changed together. Where the plain and distinct counts differ, the table holds a repeat: Hospital
// lists 66 state keys but 64 different ones.
const Expected MISSIONS[] = {
    {missions::construction::ConstructionMission, "Construction", 20, 20, 1, 36, 35, 10, 19, "ConstructionSite"},
    {missions::lab::LabMission, "Lab", 40, 40, 4, 60, 59, 10, 30, "WorkRoom"},
    {missions::war::WarMission, "War", 48, 48, 8, 78, 76, 32, 45, "WarStation"},
    {missions::hotel::HotelMission, "Hotel", 49, 49, 7, 56, 56, 15, 41, "Room"},
    {missions::house::HouseMission, "House", 41, 41, 8, 50, 48, 19, 38, "Living"},
    {missions::church::ChurchMission, "Church", 61, 61, 11, 92, 91, 32, 58, "ChurchConfessionary"},
    {missions::disassembly::DisassemblyMission, "Disassembly", 60, 60, 7, 52, 52, 20, 42, "Alley"},
    {missions::snow::SnowMission, "Snow", 43, 43, 8, 58, 58, 10, 35, "SnowCabinExterior"},
    {missions::museum::MuseumMission, "Museum", 59, 58, 9, 188, 184, 12, 75, "MainHall"},
    {missions::hangar::HangarMission, "Hangar", 72, 72, 7, 132, 128, 11, 53, "HangarClearing"},
    {missions::prison::PrisonMission, "Prison", 80, 79, 18, 122, 121, 25, 83, "Entrance"},
    {missions::hospital::HospitalMission, "Hospital", 66, 64, 10, 74, 74, 9, 55, "Reception"},
    {missions::train::TrainMission, "Train", 78, 77, 14, 93, 93, 14, 70, "Restaurant"},
};

// The set compares the characters, not the addresses, so equal names from different literals count
// once.
std::size_t Distinct(std::span<const std::string_view> values) {
  return std::set<std::string_view>(values.begin(), values.end()).size();
}

// The match is exact and case-sensitive, and an empty table holds nothing.
bool Holds(std::span<const std::string_view> values, std::string_view value) {
  return std::ranges::find(values, value) != values.end();
}

TEST(MissionTables, EachMissionHasItsCounts) {
  for (const Expected& expected : MISSIONS) {
    const game::Mission& mission = expected.record();
    // The checks below sit on the same lines for every mission, so the trace is what tells a
    // failure in Church from one in Snow.
    SCOPED_TRACE(std::string(expected.name));
    EXPECT_EQ(mission.name, expected.name);
    EXPECT_EQ(mission.stateKeys.size(), expected.stateKeys);
    EXPECT_EQ(Distinct(mission.stateKeys), expected.distinctStateKeys);
    EXPECT_EQ(mission.rooms.size(), expected.rooms);
    EXPECT_EQ(mission.pairs.size(), expected.pairs);
    EXPECT_EQ(Distinct(mission.pairs), expected.distinctPairs);
    EXPECT_EQ(mission.hints.size(), expected.hints);
    EXPECT_EQ(mission.items.size(), expected.items);
    EXPECT_EQ(mission.startRoom, expected.startRoom);
    // The row pins the start room's spelling; this also requires it to be one of the mission's own
    // rooms.
    EXPECT_TRUE(Holds(mission.rooms, mission.startRoom));
    EXPECT_GT(mission.totalPoints, 1);
  }
}

TEST(MissionTables, TogetherTheyHaveTheWholeGamesCounts) {
  std::size_t keys = 0, rooms = 0, pairs = 0, distinctPairs = 0, hints = 0, items = 0;
  std::set<std::string_view> itemNames;
  for (const Expected& expected : MISSIONS) {
    const game::Mission& mission = expected.record();
    keys += mission.stateKeys.size();
    rooms += mission.rooms.size();
    pairs += mission.pairs.size();
    // Repeats are dropped within one mission only, so a pair listed by two missions adds two. The
    // 1091 pairs less the 1075 counted here leave 16 repeats inside single missions.
    distinctPairs += Distinct(mission.pairs);
    hints += mission.hints.size();
    items += mission.items.size();
    // Unlike the running sum, the set spans the missions: an item listed by three of them adds
    // three to the 644 but one name here.
    itemNames.insert(mission.items.begin(), mission.items.end());
  }
  EXPECT_EQ(keys, 717u);
  EXPECT_EQ(rooms, 112u);
  EXPECT_EQ(pairs, 1091u);
  EXPECT_EQ(distinctPairs, 1075u);
  EXPECT_EQ(hints, 219u);
  EXPECT_EQ(items, 644u);
  // The seat answer is a value of our own choosing; the other names come to 540.
  itemNames.erase(missions::train::TrainItems::CORRECT_SEAT_ANSWER);
  EXPECT_EQ(itemNames.size(), 540u);
}

TEST(MissionTables, EveryHintIsAProgressKeyOfItsMission) {
  // Progress keys that are neither a state key nor the pick-up of an item.
  const std::map<std::string_view, std::vector<std::string_view>> otherFacts = {
      {"War",
       {missions::war::SCENE_WAR_HELICOPTER_OUTSIDE_DISCOVERED, missions::war::SCENE_WAR_HELICOPTER_INSIDE_DISCOVERED}},
      {"Prison", {missions::prison::PrisonItems::PLASTIC_BAG_WITH_MEAT}},
      {"Train", {missions::train::TrainItems::CORRECT_SEAT_ANSWER}},
  };
  for (const Expected& expected : MISSIONS) {
    const game::Mission& mission = expected.record();
    // The set owns its strings because the pick-up keys below are built on the spot. The
    // transparent std::less<> lets contains take a string_view hint without making a string of it.
    std::set<std::string, std::less<>> progressKeys(mission.stateKeys.begin(), mission.stateKeys.end());
    for (const std::string_view item : mission.items)
      progressKeys.insert(std::string(game::PICKED_ITEM_PREFIX) += item);
    // The body counts as a possible pick-up in every mission, whether or not the mission's item
    // table lists it.
    progressKeys.insert(std::string(game::PickedItemKey<game::Items::DEAD_BODY>));
    // Most missions have no entry, and for them the state keys and pick-ups must cover every hint.
    if (const auto facts = otherFacts.find(mission.name); facts != otherFacts.end())
      progressKeys.insert(facts->second.begin(), facts->second.end());
    for (const std::string_view hint : mission.hints)
      EXPECT_TRUE(progressKeys.contains(hint)) << mission.name << " hints at " << hint;
  }
}

TEST(MissionTables, HintKeysSpellTheirItems) {
  // The two iterators come from separate calls and form a range only because LabMission returns a
  // reference to the same record each time.
  const std::vector<std::string_view> lab(missions::lab::LabMission().hints.begin(),
                                          missions::lab::LabMission().hints.end());
  // Comparing vectors checks order as well as spelling, so moving a hint fails here even when the
  // count of ten still holds.
  EXPECT_EQ(lab, (std::vector<std::string_view>{"picked_item_MedicCoat", "picked_item_Pipet", "labRatTestedBottle4",
                                                "picked_item_Coffee", "labSecurityGuardSleeping", "picked_item_Tube",
                                                "labValveLoosened", "labAquariumEmpty", "labAquariumDoorBody1",
                                                "labLampraysBottle2"}));
  const auto prison = missions::prison::PrisonMission().hints;
  // The last two of Prison's 25 hints name the same item, first as a pick-up key and then bare.
  // The bare one is no pick-up key, which is why the hint test lists it among its other facts.
  EXPECT_EQ(prison[prison.size() - 2], "picked_item_PlasticBagWithMeat");
  EXPECT_EQ(prison.back(), "PlasticBagWithMeat");
}

TEST(MissionTables, TheSeatAnswerIsThreeDigitsAndNotTheTicketsOwnSeat) {
  using missions::train::TrainItems;
  EXPECT_EQ(TrainItems::CORRECT_SEAT_ANSWER.size(), 3u);
  // all_of is true for an empty string, so this check needs the length check before it.
  EXPECT_TRUE(std::ranges::all_of(TrainItems::CORRECT_SEAT_ANSWER, [](char c) { return std::isdigit(c) != 0; }));
  EXPECT_NE(TrainItems::CORRECT_SEAT_ANSWER, TrainItems::DEFAULT_SEAT);
  // Index 7 is the eighth of Train's 14 hints; a hint put in ahead of it would shift the answer
  // and fail here.
  EXPECT_EQ(missions::train::TrainMission().hints[7], TrainItems::CORRECT_SEAT_ANSWER);
}

TEST(MissionTables, EveryMissionKeepsItsWinAndLoss) {
  for (const Expected& expected : MISSIONS) {
    const game::Mission& mission = expected.record();
    std::string lower(mission.name);
    // tolower is defined only for values that fit an unsigned char, or EOF, hence the parameter
    // type.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Church gives "churchLost" and "churchLostKey". Prison keeps "prisonLost" but has its key
    // under the train's name, so only the key needs the exception.
    const std::string lostKey = mission.name == "Prison" ? "trainLostKey" : lower + "LostKey";
    EXPECT_TRUE(Holds(mission.stateKeys, "success")) << mission.name;
    EXPECT_TRUE(Holds(mission.stateKeys, lower + "Lost")) << mission.name;
    EXPECT_TRUE(Holds(mission.stateKeys, lostKey)) << mission.name;
  }
}

TEST(MissionTables, SceneNamesBelongToOneMissionEach) {
  std::map<std::string_view, std::string_view> owner;
  for (const Expected& expected : MISSIONS) {
    const game::Mission& mission = expected.record();
    for (const std::string_view room : mission.rooms) {
      // emplace leaves an existing entry alone and returns it, so the message can name the room's
      // first owner. A room listed twice by one mission fails as well.
      const auto [where, added] = owner.emplace(room, mission.name);
      EXPECT_TRUE(added) << room << " is a room of " << where->second << " and of " << mission.name;
    }
  }
}

TEST(MissionTables, PairsJoinTwoNamesMostlyFromTheVocabulary) {
  // 67 hotspot names occur only in pairs: numbered hoses, stones, rats and keypad keys and the like.
  std::size_t pairOnlyNames = 0;
  for (const Expected& expected : MISSIONS) {
    const game::Mission& mission = expected.record();
    // The set is new for each mission: a name used in ten pairs of one mission counts once, but a
    // name unknown in two missions counts twice towards the 67.
    std::set<std::string_view> unknown;
    for (const std::string_view pair : mission.pairs) {
      const std::size_t cut = pair.find('_');
      // This has to stop the test: with no underscore, cut + 1 would wrap round to 0 and the
      // second name would be the whole pair.
      ASSERT_NE(cut, std::string_view::npos) << pair;
      const std::string_view first = pair.substr(0, cut), second = pair.substr(cut + 1);
      // The cut is at the first underscore, so "A_B_C" would split into "A" and "B_C"; the last
      // condition turns that down.
      EXPECT_FALSE(first.empty() || second.empty() || second.find('_') != std::string_view::npos) << pair;
      for (const std::string_view name : {first, second})
        if (name != game::Items::DEAD_BODY && !Holds(mission.items, name)) unknown.insert(name);
    }
    pairOnlyNames += unknown.size();
  }
  EXPECT_EQ(pairOnlyNames, 67u);
}

TEST(MissionTables, APairIsLookedUpInTheMissionBeingPlayedOnly) {
  const game::Mission& train = missions::train::TrainMission();
  const game::Mission& lab = missions::lab::LabMission();
  // Each pair is asked of the mission that has it and of one that does not. The Lab question also
  // swaps the ticket and the pen, so neither order may be found there.
  EXPECT_TRUE(game::Combinations::Exists(train, "TrainTicket_Pen"));
  EXPECT_FALSE(game::Combinations::Exists(lab, "Pen_TrainTicket"));
  EXPECT_TRUE(game::Combinations::Exists(lab, "PipetFull_Coffee"));
  EXPECT_FALSE(game::Combinations::Exists(train, "PipetFull_Coffee"));
}

}  // namespace
