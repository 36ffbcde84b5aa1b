/*
 * Checks the loose-ends report at three levels: which line keys a stored mission state yields, how
 * those lines are numbered as text, and whether each key has an English text. A state is put into
 * the store under the mission's name, and ReportUtils judges it by the mission's rules. GetKeys is
 * handed the mission, while GetText takes the one in Parameters::SELECTED_MISSION. The last test
 * reads the rules and achievements directly and looks their keys up in the baked text table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "FrontendFixture.h"
#include "frontend/ReportUtils.h"
#include "game/achievements/Achievements.h"

namespace frontend {
namespace {

namespace Tools = game::Tools;
using testing::FrontendFixture;

using ReportTest = FrontendFixture;

// One mission state: its items and its keys, as the rooms would have saved them.
struct Case {
  const char* what;
  const char* mission;
  game::Json state;
  // The expected keys, compared as a whole vector, so their order counts as well as their
  // presence.
  std::vector<std::string> lines;
};

TEST_F(ReportTest, RowsHoldForTheirStates) {
  // An absent key is not the same as a stored false: without hotelValveOpened the Hotel gives no
  // line, with it stored as false it gives balance_hotel_water. An empty state may still have
  // loose ends: Lab yields nothing, but Snow yields balance_snow_shells and Hangar its checklist
  // line.
  const std::vector<Case> cases = {
      {"nothing left", "Lab", game::Json::object(), {}},
      {"held or full pipette, open door",
       "Lab",
       {{"items", {"PipetFull", "SecurityCard"}}, {"labDoorOpened", true}},
       {"balance_lab_pipet", "balance_lab_card", "balance_lab_door"}},
      {"water counts as off only once stored", "Hotel", {{"hotelCleanSheetsUsed", true}}, {}},
      {"water shut off",
       "Hotel",
       {{"hotelCleanSheetsUsed", true}, {"hotelValveOpened", false}},
       {"balance_hotel_water"}},
      {"any rewired camera cable",
       "Hotel",
       {{"hotelCleanSheetsUsed", true}, {"hotelCableMultiplexorNumber4", true}},
       {"balance_hotel_multiplexor"}},
      {"shells held are never shells left lying", "Snow", {{"items", {"Shells"}}}, {"balance_snow_shells_on_user"}},
      {"shells neither discarded nor held", "Snow", game::Json::object(), {"balance_snow_shells"}},
      {"tape running", "Prison", {{"prisonTapeInVCR", true}}, {"balance_prison_tape_running"}},
      {"tape destroyed and gone", "Prison", {{"prisonTapeDestroyed", true}}, {}},
      {"tape destroyed but still held",
       "Prison",
       {{"prisonTapeDestroyed", true}, {"items", {"Tape"}}},
       {"balance_prison_tape"}},
      {"no extra cubes at -1 or 0", "Disassembly", {{"disassemblyCarsCubed", 0}}, {}},
      {"extra cubes", "Disassembly", {{"disassemblyCarsCubed", 2}}, {"balance_disassembly_extra_car_cubes"}},
      {"chandelier left on the organ's hose",
       "Church",
       {{"churchOrganHoseConnection", 1}},
       {"balance_church_chandelier"}},
      {"chandelier back in place", "Church", {{"churchOrganHoseConnection", -1}}, {}},
      {"hangar checklist", "Hangar", game::Json::object(), {"balance_hangar_checklist_not_done"}},
      {"train cloth",
       "Train",
       {{"trainClothReturned", true}, {"items", {"Gap"}}, {"trainCargoDoorOpened", true}},
       {"balance_train_cap", "balance_train_side_door"}},
  };
  // Reports read the mission they judge, whichever is current.
  Tools::SetPrefGlobalString("currentMission", "Construction");
  for (const Case& c : cases) {
    // Set replaces the mission's whole state, so nothing leaks from one case into the next. The
    // Prison case after the running tape would otherwise still see prisonTapeInVCR.
    store->Set(c.mission, c.state);
    EXPECT_EQ(ReportUtils::GetKeys(c.mission), c.lines) << c.what;
  }
}

TEST_F(ReportTest, LinesAreNumberedFromOneWhateverRowsWereSkipped) {
  // These two facts match two of War's rules. The text must then start with "1- ", go on with "2-
  // " on a new line and hold no "3- ", so rules that do not match use up no number.
  store->Set("War", {{"items", {"Jar"}}, {"warOvenOnHigh", true}});
  Parameters::SELECTED_MISSION = "War";
  const std::string text = ReportUtils::GetText();
  EXPECT_EQ(text.rfind("1- ", 0), 0u) << text;
  EXPECT_NE(text.find("\n2- "), std::string::npos) << text;
  EXPECT_EQ(text.find("3- "), std::string::npos) << text;
  store->Set("War", game::Json::object());
  EXPECT_EQ(ReportUtils::GetText(), "");
}

TEST_F(ReportTest, EveryMissionHasItsRowsAndEveryLineIsWritten) {
  std::ifstream file(std::string(LOOSE_ENDS_CONTENT) + "/texts/en/localizedText_en.json");
  // Stops the test here, since parsing the empty text of an unopened file would throw instead of
  // giving this message.
  ASSERT_TRUE(file) << "the English texts are not baked";
  std::string bytes((std::istreambuf_iterator<char>(file)), {});
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
  std::set<std::string> keys;
  const nlohmann::json table = nlohmann::json::parse(bytes);
  for (const auto& item : table["items"]) keys.insert(item["key"].get<std::string>());

  size_t rows = 0;
  for (const game::Mission* m : app::Missions()) {
    EXPECT_FALSE(m->report.empty()) << m->name;
    rows += m->report.size();
    for (const game::ReportRule& rule : m->report) EXPECT_TRUE(keys.contains(std::string(rule.line))) << rule.line;
    // Text keys are the mission's name with a suffix, such as "LabMissionTitle" for Lab.
    for (const char* suffix : {"MissionTitle", "MissionDate", "MissionContent", "MissionContentSuccess"})
      EXPECT_TRUE(keys.contains(std::string(m->name) + suffix)) << m->name << suffix;
  }
  // Pins the number of rules over all missions, so a rule dropped by accident is noticed. Adding
  // or removing one on purpose means changing this number too.
  EXPECT_EQ(rows, 183u);
  for (const game::Achievements* a : game::Achievements::GetAll()) {
    std::string name(a->Name);
    // Text keys use the name in lower case: "COFFEE" gives "achievement_coffee_title". The cast to
    // unsigned char is needed because std::tolower is undefined for negative values other than
    // EOF.
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(keys.contains("achievement_" + name + "_title")) << name;
    EXPECT_TRUE(keys.contains("achievement_" + name + "_desc")) << name;
  }
}

}  // namespace
}  // namespace frontend
