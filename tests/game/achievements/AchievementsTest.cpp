/*
 * Checks the rules that turn deeds in the saved game into earned achievements. Each rule test
 * writes global flags through Tools or names a finished mission, calls the matching update method
 * and asks Earned for the result. Tools and Achievements are called without a game object, so the
 * fixture's Game has to be built before either is used.
 */
#include <gtest/gtest.h>

#include "app/MissionList.h"
#include "game/Game.h"
#include "game/achievements/Achievements.h"
#include "game/state/Tools.h"

namespace game {
namespace {

// A new store for each test keeps flags from one test out of the next. The game takes the world
// and the store, so it is declared last.
struct AchievementsTest : ::testing::Test {
  engine::World world{engine::WorldSetup{}};
  std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
  Game game{{world, store, app::Missions()}};
};

TEST_F(AchievementsTest, TwentySevenRecordsInTheirOrder) {
  // ASSERT, since front and back on an empty list would be undefined.
  ASSERT_EQ(Achievements::GetAll().size(), 27u);
  EXPECT_EQ(Achievements::GetAll().front()->Name, "PYROMANIACAL");
  EXPECT_EQ(Achievements::GetAll().back()->Name, "COFFEE");
}

TEST_F(AchievementsTest, RulesNeedEveryDeedOfTheirs) {
  Tools::SetPrefGlobalBool("achiev_GuineaPigBottle1", true);
  Tools::SetPrefGlobalBool("achiev_GuineaPigBottle3", true);
  Achievements::UpdateGuineaPig();
  EXPECT_FALSE(Achievements::Earned(Achievements::GUINEA_PIG));
  Tools::SetPrefGlobalBool("achiev_GuineaPigBottle2", true);
  Tools::SetPrefGlobalBool("achiev_GuineaPigBottle4", true);
  Achievements::UpdateGuineaPig();
  EXPECT_TRUE(Achievements::Earned(Achievements::GUINEA_PIG));
}

TEST_F(AchievementsTest, ChapterRecordsSkipWarAndChurch) {
  Achievements::UpdateChapterFinished("War");
  Achievements::UpdateChapterFinished("Church");
  Achievements::UpdateChapterFinished("construction");  // a name's case counts
  // Looks at every record, so a wrong one earned by these names would fail too.
  for (const Achievements* a : Achievements::GetAll()) EXPECT_FALSE(Achievements::Earned(*a)) << a->Name;
  Achievements::UpdateChapterFinished("Construction");
  EXPECT_TRUE(Achievements::Earned(Achievements::CONSTRUCTION_COMPLETE));
}

TEST_F(AchievementsTest, TheGameIsFinishedWithoutWarAndChurchAndMasterNeedsNoHints) {
  // Ten missions, giving keys such as "MissionFinishedLab". Construction is left out on purpose,
  // and the first update must refuse because of it.
  for (const auto m :
       {"Lab", "Hotel", "House", "Snow", "Hospital", "Train", "Prison", "Hangar", "Museum", "Disassembly"})
    Tools::SetPrefGlobalBool(std::string("MissionFinished") + m, true);
  // The used pager stands for a hint taken: it leaves GAME_FINISHED open but must keep MASTER from
  // being earned.
  Tools::SetPrefGlobalBool("prefsPagerUsed", true);
  Achievements::UpdateGameFinished();
  EXPECT_FALSE(Achievements::Earned(Achievements::GAME_FINISHED));
  Tools::SetPrefGlobalBool("MissionFinishedConstruction", true);
  Achievements::UpdateGameFinished();
  EXPECT_TRUE(Achievements::Earned(Achievements::GAME_FINISHED));
  EXPECT_FALSE(Achievements::Earned(Achievements::MASTER));
}

}  // namespace
}  // namespace game
