// The close-up of the wall safe behind the painting: four wheels of one digit each, turned up by a tap. The code on
// the kitchen calendar opens it, and so does one other that the owners once used.
#pragma once

#include <string>
#include <string_view>

#include "game/room/BaseManager.h"

namespace missions::house {

class SafeManager : public game::BaseManager {
 public:
  static constexpr std::string_view COMBINATION = "7302";
  static constexpr std::string_view COMBINATION_2 = "5730";

  void RestoreSceneState() override;
  const engine::HandlerTable* Handlers() const override;

  // Bound to the wheels with their number, 1 to 4 from the left.
  void ClickButton(int wheel);
  void Exit();

  // The digit a wheel shows: what the state holds for it, 0 when nothing or no digit is stored.
  static int Digit(int wheel);

 private:
  void SetDigitAlpha(int wheel, int digit, float alpha);
};

}  // namespace missions::house
