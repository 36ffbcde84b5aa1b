// The mission map: the city with a pin for each of the 13 jobs along a route, green once solved, dark while locked,
// the progress written on a note beside it. A pin opens its mission's briefing; Back and Escape go to the menu.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "frontend/MenuScreen.h"

namespace frontend {

class MapScene : public MenuScreen {
 public:
  static constexpr engine::Color SOLVED = {0x18 / 255.f, 0x6d / 255.f, 0x27 / 255.f, 1};
  static constexpr engine::Color LOCKED = {0x2c / 255.f, 0x2c / 255.f, 0x2c / 255.f, 1};
  // The pins are drawn white so that these tints give their colours exactly; an open pin takes the menu's red.
  static constexpr engine::Color OPEN = {0xae / 255.f, 0x01 / 255.f, 0x03 / 255.f, 1};
  static constexpr engine::Color NOTE_OVER = {0xe5 / 255.f, 0xe5 / 255.f, 0xe5 / 255.f, 1};

  void OnCreate() override;
  const engine::HandlerTable* Handlers() const override;

  void ClickMission(const std::string& mission);
  void ClickBack();
  void ClickComingSoon();
  void OverEnterMission(engine::Object& pin);
  void OverExitMission(engine::Object& pin);

  // What a pin's note says: "100%" once the success was processed, else the points' share, never above 99.
  static std::string PercentageText(std::string_view mission);

 protected:
  void OnEscape() override;
  void OnHover(engine::Object& button, bool entered) override;

 private:
  engine::Color sight_;
  engine::Color text_;
};

}  // namespace frontend
