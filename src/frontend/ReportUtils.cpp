/*
 * Builds the numbered report by testing a mission's rules against its saved state. GetText numbers
 * the lines of GetValues, which translates the keys that GetKeys filters, so the rules are tested
 * in one place.
 */
#include "frontend/ReportUtils.h"

#include "frontend/MenuHooks.h"
#include "frontend/Parameters.h"
#include "game/Game.h"
#include "game/state/Tools.h"

namespace frontend {

// The item list is read once here, while Flag and Int go back to the preferences on each call.
StoredMissionFacts::StoredMissionFacts(std::string_view mission)
    : mission_(mission), items_(game::Tools::GetPrefStringArray(mission, "items")) {}

bool StoredMissionFacts::Holds(std::string_view item) const {
  for (const auto& held : items_)
    if (held == item) return true;
  return false;
}

bool StoredMissionFacts::Flag(std::string_view key, bool def) const {
  return game::Tools::GetPrefBool(mission_, key, def);
}

int StoredMissionFacts::Int(std::string_view key, int def) const {
  return game::Tools::GetPrefInt(mission_, key, def);
}

std::vector<std::string> ReportUtils::GetKeys(std::string_view mission) {
  std::vector<std::string> keys;
  const game::Mission* record = game::Game::Current().FindMission(mission);
  // An unknown mission gives no keys, so its report is an empty string.
  if (!record) return keys;
  const StoredMissionFacts facts(mission);
  for (const game::ReportRule& rule : record->report)
    if (rule.holds(facts)) keys.emplace_back(rule.line);
  return keys;
}

std::vector<std::string> ReportUtils::GetValues(std::string_view mission) {
  std::vector<std::string> lines;
  for (const auto& key : GetKeys(mission)) lines.push_back(Text(key));
  return lines;
}

std::string ReportUtils::GetText() {
  selectedMission = Parameters::SELECTED_MISSION;
  std::string text;
  int n = 0;
  // The count follows the lines, not the rules: if rules one and three hold, they print as 1 and
  // 2.
  for (const auto& line : GetValues(selectedMission)) text += std::to_string(++n) + "- " + line + "\n";
  return text;
}

}  // namespace frontend
