// The state calls that no room makes yet but that the jobs to come and the languages' layout will: which script the
// player reads in, and a mission's stored keys by name, counted and wiped.
#include <gtest/gtest.h>

#include "../support/GameFixture.h"
#include "game/Constants.h"
#include "game/state/Tools.h"

namespace game {
namespace {

using ToolsTest = test::GameFixture;

TEST_F(ToolsTest, EachScriptTestAnswersForItsOwnLanguageOnly) {
  const struct {
    const char* language;
    bool arabic, korean, chinese, japanese;
  } cases[] = {
      {"ar", true, false, false, false}, {"kr", false, true, false, false},  {"ch", false, false, true, false},
      {"jp", false, false, false, true}, {"en", false, false, false, false}, {"ko", false, false, false, false},
  };
  EXPECT_FALSE(Tools::IsArabicLanguage()) << "no language stored reads as English";
  for (const auto& c : cases) {
    Tools::SetPrefGlobalString(PREFS_LANGUAGE, c.language);
    EXPECT_EQ(Tools::IsArabicLanguage(), c.arabic) << c.language;
    EXPECT_EQ(Tools::IsKoreanLanguage(), c.korean) << c.language;
    EXPECT_EQ(Tools::IsChineseLanguage(), c.chinese) << c.language;
    EXPECT_EQ(Tools::IsJapaneseLanguage(), c.japanese) << c.language;
  }
}

TEST_F(ToolsTest, AMissionsKeysAreListedInStoredOrderCountedAndWipedTogether) {
  Tools::SetPrefGlobalString("currentMission", "Lab");
  EXPECT_EQ(Tools::GetPrefsMissionCount(), 0);
  Tools::SetPrefBool("labDoorOpened", true);
  Tools::SetPrefInt("labCoffeeCount", 3);
  Tools::AddProgressPref("labDoorOpened", 1);
  Tools::SetPrefBool("War", "warJeepOn", true);
  EXPECT_EQ(Tools::GetPrefsMission("Lab"), (std::vector<std::string>{"labDoorOpened", "labCoffeeCount", "Progress"}));
  EXPECT_EQ(Tools::GetPrefsMissionCount("Lab"), 3);
  EXPECT_EQ(Tools::GetPrefsMissionCount(), 3);
  EXPECT_EQ(Tools::GetPrefsMissionCount("War"), 1);
  Tools::DeleteAllPrefs();
  EXPECT_TRUE(Tools::GetPrefsMission("Lab").empty());
  EXPECT_FALSE(Tools::GetPrefBool("labDoorOpened"));
  EXPECT_TRUE(Tools::GetPrefBool("War", "warJeepOn", false)) << "only the current mission is wiped";
}

}  // namespace
}  // namespace game
