// The loose-ends report: the things a solved mission left behind (tools still in the briefcase, doors left open),
// as numbered lines that the briefing appends to its text and the fax prints. Each mission's rows come with its
// record; every row reads the state of the mission being reported, whichever mission is current.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/mission/Mission.h"

namespace frontend {

// The facts of one mission's saved state, read without changing the current mission.
class StoredMissionFacts final : public game::MissionFacts {
 public:
  explicit StoredMissionFacts(std::string_view mission);
  bool Holds(std::string_view item) const override;
  bool Flag(std::string_view key, bool def = false) const override;
  int Int(std::string_view key, int def) const override;

 private:
  std::string mission_;
  std::vector<std::string> items_;
};

struct ReportUtils {
  // The mission of the last report made.
  static inline std::string selectedMission;

  // The report of the selected mission: "1- line\n2- line\n..."; "" when nothing is left.
  static std::string GetText();
  // The lines of a mission's rows that hold, in the player's language, in table order.
  static std::vector<std::string> GetValues(std::string_view mission);
  // The same before translation: the rows' text keys.
  static std::vector<std::string> GetKeys(std::string_view mission);
};

}  // namespace frontend
