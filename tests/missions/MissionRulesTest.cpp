// The finish and restart rules of the missions, each case a starting state and what the rule must do with it.
#include <gtest/gtest.h>

#include <set>

#include "app/MissionList.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/hud/HudHooks.h"
#include "game/state/Tools.h"
#include "missions/museum/MuseumPower.h"

namespace {

using game::Tools::GetPrefBool;
using game::Tools::GetPrefString;
using game::Tools::SetPrefBool;
using game::Tools::SetPrefInt;
using game::Tools::SetPrefString;

// Records what the rules ask of the game instead of doing it.
struct FakeRules : game::MissionRules {
  std::set<std::string> briefcase;
  std::vector<std::string> calls;
  bool Holds(std::string_view item) override { return briefcase.contains(std::string(item)); }
  void Give(std::string_view item) override {
    briefcase.emplace(item);
    calls.push_back("give " + std::string(item));
  }
  void Remove(std::string_view item) override {
    briefcase.erase(std::string(item));
    calls.push_back("remove " + std::string(item));
  }
  void HideFinishMission() override { calls.push_back("hide finish"); }
  void LoadScene(std::string_view room) override { calls.push_back("lost room " + std::string(room)); }
  void LoadCheckpoint(std::string_view room) override { calls.push_back("checkpoint " + std::string(room)); }
  void ProcessSucceed() override { calls.push_back("won"); }
  std::string Last() const { return calls.empty() ? "" : calls.back(); }
};

struct RulesTest : ::testing::Test {
  engine::World world{engine::WorldSetup{}};
  game::Game game{{world, std::make_shared<game::MemoryStore>(), app::Missions()}};
  FakeRules rules;
  void Play(std::string_view mission) { game::Tools::SetPrefGlobalString("currentMission", mission); }
  void Finish(std::string_view mission) {
    Play(mission);
    app::FindMission(mission)->finish(rules);
  }
  void Restart(std::string_view mission) {
    Play(mission);
    app::FindMission(mission)->restart(rules);
  }
};

TEST_F(RulesTest, EveryMissionHasBothRules) {
  for (const game::Mission* m : app::Missions()) {
    EXPECT_NE(m->finish, nullptr) << m->name;
    EXPECT_NE(m->restart, nullptr) << m->name;
  }
}

// The tutorial's steps point at the construction site's things: only the mission a new game starts in teaches, and
// its hints come without an advert.
TEST_F(RulesTest, OnlyTheFirstMissionTeachesAndGivesItsHintsFree) {
  for (const game::Mission* m : app::Missions()) {
    EXPECT_EQ(m->tutorial, m->name == game::DEFAULT_MISSION) << m->name;
    EXPECT_EQ(m->freeHints, m->name == game::DEFAULT_MISSION) << m->name;
  }
}

TEST_F(RulesTest, AWinIsProcessedAndALossGoesToTheLostRoom) {
  struct Case {
    std::string_view mission, lostRoom;
  };
  for (const Case c : {Case{"Construction", "ConstructionSite"},
                       {"Lab", "WorkRoom"},
                       {"Hotel", "Room"},
                       {"House", "Backyard"},
                       {"Church", "ChurchConfessionary"},
                       {"Disassembly", "Street"},
                       {"Snow", "Truck"},
                       {"Museum", "MainHall"},
                       {"Hangar", "HangarFront"},
                       {"Prison", "Entrance"},
                       {"Hospital", "Reception"},
                       {"Train", "Restaurant"}}) {
    rules.calls.clear();
    Finish(c.mission);
    EXPECT_EQ(rules.calls, (std::vector<std::string>{"hide finish", "lost room " + std::string(c.lostRoom)}))
        << c.mission;
    std::string lost(c.mission);
    lost[0] = static_cast<char>(std::tolower(lost[0]));
    EXPECT_TRUE(GetPrefBool(lost + "Lost")) << c.mission;
    rules.calls.clear();
    SetPrefBool("success", true);
    SetPrefBool("trainBloodCleaned", true);
    Finish(c.mission);
    EXPECT_EQ(rules.Last(), "won") << c.mission;
  }
}

TEST_F(RulesTest, TrainWithBloodLeftLosesTheWin) {
  Play("Train");
  SetPrefBool("success", true);
  Finish("Train");
  EXPECT_EQ(GetPrefString("trainLostKey"), "mission.lost.8");
  EXPECT_FALSE(GetPrefBool("success"));
  EXPECT_TRUE(GetPrefBool("trainLost"));
  EXPECT_EQ(rules.Last(), "lost room Restaurant");
}

TEST_F(RulesTest, HouseWinsWithTheBodyInTheMendedPool) {
  Play("House");
  SetPrefBool("houseHolePoolBodyPlaced", true);
  SetPrefBool("houseHolePoolFixedPainted", true);
  Finish("House");
  EXPECT_EQ(GetPrefString("houseLostKey"), "mission.lost.6");
  SetPrefBool("houseBloodCleaned", true);
  Finish("House");
  EXPECT_TRUE(GetPrefBool("success"));
  EXPECT_EQ(rules.Last(), "won");
}

// A quit in the fade to the police, after the hole was painted or the blood bleached, leaves "success" beside the
// loss. The restart must drop it, or the next finish would win with the body back on the kitchen floor.
TEST_F(RulesTest, HouseRestartDropsAWinStoredBesideTheLoss) {
  Play("House");
  SetPrefBool("success", true);
  SetPrefBool("houseLost", true);
  SetPrefString("houseLostKey", "mission.lost.5");
  Restart("House");
  EXPECT_FALSE(GetPrefBool("success"));
  EXPECT_EQ(rules.Last(), "checkpoint Living");
  Finish("House");
  EXPECT_EQ(rules.Last(), "lost room Backyard");
}

TEST_F(RulesTest, HangarNeedsFuelInEveryPlaneAndItsLossRoomFollowsTheKey) {
  Play("Hangar");
  SetPrefInt("hangarFuelPlane1", 1);
  SetPrefInt("hangarFuelPlane2", 1);
  SetPrefBool("hangarCargo1Plane1", true);
  SetPrefBool("hangarCargo2Plane2", true);
  SetPrefBool("hangarCargo3Plane3", true);
  Finish("Hangar");
  EXPECT_EQ(GetPrefString("hangarLostKey"), "mission.lost.3");
  EXPECT_EQ(rules.Last(), "lost room HangarFront");
  SetPrefString("hangarLostKey", "mission.lost.2");
  SetPrefBool("hangarCargo3Plane3", false);
  Finish("Hangar");
  EXPECT_EQ(rules.Last(), "lost room HangarClearing");
}

TEST_F(RulesTest, HospitalWithTheMorgueOpenLoses) {
  Play("Hospital");
  SetPrefBool("success", true);
  SetPrefBool("hospitalMorgueDoorOpened", true);
  Finish("Hospital");
  EXPECT_FALSE(GetPrefBool("success"));
  EXPECT_EQ(GetPrefString("hospitalLostKey"), "mission.lost.8");
}

// A Museum loss puts the breaker box back as the player found it: every breaker on, the dark rooms' visits counted
// afresh, the box shut, and its half point of the tidy-up given.
TEST_F(RulesTest, MuseumLossShutsTheBreakerBoxWithEveryBreakerOn) {
  Play("Museum");
  SetPrefBool("museum_thermal_box_D3", false);
  SetPrefInt("museum_access_scene_CavemenExhibit", 1);
  SetPrefBool("museumThermalBoxOpened", true);
  Finish("Museum");
  EXPECT_TRUE(GetPrefBool("museum_thermal_box_D3"));
  EXPECT_EQ(game::Tools::GetPrefInt("museum_access_scene_CavemenExhibit", -1), 0);
  EXPECT_FALSE(GetPrefBool("museumThermalBoxOpened"));
  EXPECT_FLOAT_EQ(game::Tools::GetProgressExtraPref("returned_item_museumThermalBoxOpened"), 0.5f);
}

// An exhibit whose breaker is off stays dark on the first visit; the second brings the power back, says so, and
// starts the count again. With the breaker on (or never touched) nothing is counted or said.
TEST_F(RulesTest, ASecondVisitToADarkExhibitRestoresThePower) {
  Play("Museum");
  std::vector<std::string> said;
  game::Hooks().shout = [&](std::string_view key) { said.emplace_back(key); };
  using missions::museum::UpdateThermalSceneState;

  UpdateThermalSceneState("CavemenExhibit", "museum_thermal_box_D3");
  SetPrefBool("museum_thermal_box_C1", true);
  UpdateThermalSceneState("CrocodileExhibit", "museum_thermal_box_C1");
  EXPECT_EQ(game::Tools::GetPrefInt("museum_access_scene_CavemenExhibit", -1), -1);
  EXPECT_EQ(game::Tools::GetPrefInt("museum_access_scene_CrocodileExhibit", -1), -1);

  SetPrefBool("museum_thermal_box_D3", false);
  SetPrefBool("museum_thermal_box_A1", false);
  SetPrefBool("museumThermalBoxOpened", true);
  UpdateThermalSceneState("CavemenExhibit", "museum_thermal_box_D3");
  EXPECT_EQ(game::Tools::GetPrefInt("museum_access_scene_CavemenExhibit", -1), 1);
  EXPECT_TRUE(said.empty());
  EXPECT_FALSE(GetPrefBool("museum_thermal_box_D3", true));

  UpdateThermalSceneState("CavemenExhibit", "museum_thermal_box_D3");
  EXPECT_EQ(said, std::vector<std::string>{"thermal.switch.back.on"});
  EXPECT_TRUE(GetPrefBool("museum_thermal_box_D3"));
  EXPECT_TRUE(GetPrefBool("museum_thermal_box_A1"));
  EXPECT_EQ(game::Tools::GetPrefInt("museum_access_scene_CavemenExhibit", -1), 0);
  EXPECT_FALSE(GetPrefBool("museumThermalBoxOpened"));
  game::Hooks() = {};
}

TEST_F(RulesTest, RestartsClearTheLossAndReturnToTheirCheckpoint) {
  struct Case {
    std::string_view mission, lostKeyName, lostKey, checkpoint;
  };
  for (const Case c : {Case{"Construction", "constructionLostKey", "mission.lost.1", "ConstructionSite"},
                       {"Train", "trainLostKey", "mission.lost.15", "Restaurant"},
                       {"Train", "trainLostKey", "mission.lost.3", "CabinAisle"},
                       {"Prison", "trainLostKey", "mission.lost.5", "Control"},
                       {"Prison", "trainLostKey", "mission.lost.12", "Entrance"},
                       {"Church", "churchLostKey", "mission.lost.2", "ChurchBellTower"},
                       {"War", "warLostKey", "mission.lost.2", "WarHelicopterOutside"},
                       {"Museum", "museumLostKey", "mission.lost.6", "CavemenExhibit"},
                       {"Hangar", "hangarLostKey", "mission.lost.8", "HangarDeposit"}}) {
    Play(c.mission);
    SetPrefString(c.lostKeyName, c.lostKey);
    Restart(c.mission);
    EXPECT_EQ(rules.Last(), "checkpoint " + std::string(c.checkpoint)) << c.mission << " " << c.lostKey;
    EXPECT_EQ(GetPrefString(c.lostKeyName), "") << c.mission;
  }
}

// The body thrown from the tower after the bell fell: the restart rehangs the bell, wherever on the floor it lay.
TEST_F(RulesTest, ChurchRestartAfterTheThrowLiftsAFallenBellFromEveryPlace) {
  for (const std::string_view place : {"churchBellFloorCenter", "churchBellFloorLeft", "churchBellFloorRight"}) {
    Play("Church");
    SetPrefString("churchLostKey", "mission.lost.1");
    SetPrefBool(place, true);
    Restart("Church");
    EXPECT_FALSE(GetPrefBool(place)) << place;
    EXPECT_TRUE(GetPrefBool("churchBellUp")) << place;
    EXPECT_EQ(rules.Last(), "checkpoint ChurchConfessionary");
  }
}

TEST_F(RulesTest, TrainRestartTakesTheRopeOnlyWhenTheBodyWentIntoTheRiver) {
  Play("Train");
  rules.briefcase = {"Rope"};
  SetPrefBool("trainBodyThrownRiver", true);
  SetPrefBool("trainBodyThrownWindow", true);
  Restart("Train");
  EXPECT_TRUE(rules.Holds("Rope"));
  SetPrefBool("trainBodyThrownRiver", true);
  Restart("Train");
  EXPECT_FALSE(rules.Holds("Rope"));
}

TEST_F(RulesTest, HangarRestartGivesBackTheCargoWithTheBody) {
  Play("Hangar");
  SetPrefString("hangarLostKey", "mission.lost.6");
  SetPrefBool("hangarBodyInCargo2", true);
  SetPrefBool("hangarCargo2Plane2", true);
  Restart("Hangar");
  EXPECT_TRUE(rules.Holds("Cargo2"));
  EXPECT_TRUE(rules.Holds("ManualElevator"));
  EXPECT_FALSE(GetPrefBool("hangarCargo2Plane2"));
  EXPECT_EQ(rules.Last(), "checkpoint HangarFront");
}

TEST_F(RulesTest, WarRestartLaysTheMinesAfresh) {
  Play("War");
  SetPrefBool("war_7", true);
  Restart("War");
  EXPECT_FALSE(game::Tools::GetMissionState("War").contains("war_7"));
  EXPECT_EQ(game::Tools::GetPrefInt("warMovements", 0), 99);
  EXPECT_EQ(game::Tools::GetPrefInt("warMinesNode", 0), 1);
}

// After any loss the body must be somewhere the player can reach again, not only after the cages' one.
TEST_F(RulesTest, LabRestartAlwaysFreesTheBody) {
  Play("Lab");
  SetPrefBool("labDeadBodyUsed", true);
  SetPrefBool("labDeadBodyInCages", true);
  SetPrefString("labLostKey", "mission.lost.2");
  Restart("Lab");
  EXPECT_FALSE(GetPrefBool("labDeadBodyUsed"));
  EXPECT_FALSE(GetPrefBool("labDeadBodyInCages"));
}

// A cable cut before another loss, the body in the tank say, would outlive it and, after the win, lose the won
// mission at the terrace door: every restart splices all six and takes the bloody sheets from the briefcase.
TEST_F(RulesTest, HotelRestartSplicesEveryCableAndTakesTheSheets) {
  for (const char* loss : {"mission.lost.6", "mission.lost.4", "mission.lost.13"}) {
    Play("Hotel");
    rules.briefcase = {"BloodSheets", "Pliers"};
    for (int floor = 1; floor <= 6; ++floor) SetPrefBool("hotelCableCutNumber" + std::to_string(floor), true);
    SetPrefBool("hotelDeadBodyInTank", true);
    SetPrefString("hotelLostKey", loss);
    Restart("Hotel");
    for (int floor = 1; floor <= 6; ++floor)
      EXPECT_FALSE(GetPrefBool("hotelCableCutNumber" + std::to_string(floor))) << loss << " floor " << floor;
    EXPECT_FALSE(rules.Holds("BloodSheets")) << loss;
    EXPECT_TRUE(rules.Holds("Pliers")) << loss;
    EXPECT_FALSE(GetPrefBool("hotelDeadBodyInTank")) << loss;
    EXPECT_EQ(rules.Last(), "checkpoint Room") << loss;
  }
}

}  // namespace
