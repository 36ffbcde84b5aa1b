// The steps that the missions' finish and restart rules are written in.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/mission/MissionRules.h"
#include "game/state/Tools.h"

namespace game::rules {

inline bool Get(std::string_view key) {
  return Tools::GetPrefBool(key);
}

// Stores each key false.
inline void Clear(std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) Tools::SetPrefBool(key, false);
}

// The loss path of a finish rule: the lost flag stored, the finish button hidden, the lost room loaded.
inline void LoseTo(MissionRules& rules, std::string_view lostFlag, std::string_view room) {
  Tools::SetPrefBool(lostFlag, true);
  rules.HideFinishMission();
  rules.LoadScene(room);
}

}  // namespace game::rules
