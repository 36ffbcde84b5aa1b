/*
 * Turns four digit wheels by taps and opens the safe when they spell either code. The saved
 * preferences are the only record of the digits: ClickButton writes the new digit there and then
 * reads all four back to build the code, and RestoreSceneState draws the wheels from the same
 * values.
 */
#include "missions/house/SafeManager.h"

#include <array>

#include "game/scene/LoadScene.h"
#include "missions/house/HouseScenes.h"
#include "missions/house/HouseSteps.h"

namespace missions::house {

namespace Sound = game::Sound;
namespace Tools = game::Tools;

namespace {

constexpr int kWheels = 4;
// Wheels are numbered from 1 and this array from 0, hence the wheel - 1 wherever it is indexed.
constexpr std::array<std::string_view, kWheels> kWheelKeys{PREFS_HOUSE_COMBINATION_1, PREFS_HOUSE_COMBINATION_2,
                                                           PREFS_HOUSE_COMBINATION_3, PREFS_HOUSE_COMBINATION_4};

std::string WheelName(int wheel) {
  return "Button" + std::to_string(wheel);
}
std::string DigitName(int digit) {
  return "Digit" + std::to_string(digit);
}

}  // namespace

LOOSE_ENDS_HANDLERS(SafeManager, game::BaseManager, ClickButton, Exit)

// A saved game may hold anything under a wheel's key; a wheel can only show a digit, so anything else is a 0.
int SafeManager::Digit(int wheel) {
  const int digit = Tools::GetPrefInt(kWheelKeys[wheel - 1], 0);
  return digit >= 0 && digit <= 9 ? digit : 0;
}

void SafeManager::SetDigitAlpha(int wheel, int digit, float alpha) {
  engine::Object* button = GetWorld().SceneRoot().FindDeep(WheelName(wheel));
  // A wheel or digit face absent from the scene is skipped, so only the drawing suffers; the
  // stored digit still changes.
  if (!button) return;
  if (engine::Object* face = button->Find(DigitName(digit))) face->alpha = alpha;
}

// Each wheel shows its digit; the other nine stay in the stack, transparent.
void SafeManager::RestoreSceneState() {
  for (int wheel = 1; wheel <= kWheels; ++wheel) {
    engine::Object* button = GetWorld().SceneRoot().FindDeep(WheelName(wheel));
    if (!button) continue;
    const std::string shown = DigitName(Digit(wheel));
    for (const auto& child : button->Children())
      if (child->Name().find("Digit") != std::string::npos && child->Name() != shown) child->alpha = 0;
  }
}

void SafeManager::ClickButton(int wheel) {
  if (wheel < 1 || wheel > kWheels) return;
  int digit = Digit(wheel);
  SetDigitAlpha(wheel, digit, 0);
  // Wraps upwards only: 8 becomes 9, and 9 becomes 0.
  digit = (digit + 1) % 10;
  Play(Sound::toolAdjust);
  SetDigitAlpha(wheel, digit, 1);
  // Must be stored before the code is built, since the loop below reads the saved digits. With
  // wheels at 1, 9, 0, 4, a tap on wheel 2 stores 0 and gives "1004".
  Tools::SetPrefInt(kWheelKeys[wheel - 1], digit);
  std::string code;
  for (int w = 1; w <= kWheels; ++w) code += std::to_string(Digit(w));
  if (code != COMBINATION && code != COMBINATION_2) return;
  Set(PREFS_HOUSE_SAFE_CRACKED);
  Shout("voala");
  Tools::AddProgressPref(PREFS_HOUSE_SAFE_CRACKED, 2);
  Tools::LoadScene(SCENE_HOUSE_LIVING, Sound::doorCabinetOpen);
}

// Leaving keeps the digits as they stand, because each tap has already saved its own.
void SafeManager::Exit() {
  Tools::LoadScene(SCENE_HOUSE_LIVING);
}

}  // namespace missions::house
