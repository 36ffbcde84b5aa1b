// The words every mission's vocabulary shares. Each mission's item list derives from this, so the body is
// `LabItems::DEAD_BODY` in the Lab as everywhere else.
#pragma once

#include <string_view>

namespace game {

struct Items {
  // The suffix of a hotspot's clickable zone ("ScrewdriverSpot").
  static constexpr std::string_view SPOT = "Spot";
  static constexpr std::string_view DEAD_BODY = "DeadBody";
  // The pager's entry in the briefcase.
  static constexpr std::string_view PAGER = "PagerIcon";
};

}  // namespace game
