/*
 * Keeps the breakers and a counter of dark visits per room in the saved preferences, and resets
 * them together.
 */
#include "missions/museum/MuseumPower.h"

#include <string>

#include "game/hud/HudHooks.h"
#include "game/state/Tools.h"
#include "missions/museum/MuseumKeys.h"

namespace missions::museum {

namespace Tools = game::Tools;

namespace {

constexpr std::string_view kVisitsInTheDark = "museum_access_scene_";

}  // namespace

void RestoreThermalValues() {
  static constexpr std::string_view kBoxes[] = {"A1", "A4", "B1", "B3", "B4", "C1", "C2", "C3", "D1", "D2",
                                                "D3", "D4", "D5", "E1", "E2", "F1", "F2", "F3", "F4", "F5"};
  // The counter's key is the prefix plus the scene name, so these must match the names in
  // MuseumScenes.h. A room not listed keeps its count after a restore.
  static constexpr std::string_view kRooms[] = {"MainHall",  "Office",     "TopAisle",       "Embalmment",
                                                "StoreRoom", "RightAisle", "CavemenExhibit", "CrocodileExhibit"};
  for (const std::string_view box : kBoxes) Tools::SetPrefBool("museum_thermal_box_" + std::string(box), true);
  for (const std::string_view room : kRooms) Tools::SetPrefInt(std::string(kVisitsInTheDark) + std::string(room), 0);
  Tools::SetPrefBool(PREFS_MUSEUM_THERMAL_BOX_OPENED, false);
  Tools::AddReturnProgressPref(PREFS_MUSEUM_THERMAL_BOX_OPENED);
}

// With the breaker off, a count of 0 becomes 1 and the room stays dark; a count of 1 brings the
// spoken line and the restore, which puts the count back to 0 for the next cut.
void UpdateThermalSceneState(std::string_view scene, std::string_view pref) {
  // A breaker nobody has touched is on.
  if (Tools::GetPrefBool(pref, true)) return;
  const std::string visits = std::string(kVisitsInTheDark) + std::string(scene);
  const int n = Tools::GetPrefInt(visits, 0);
  if (n != 1) return Tools::SetPrefInt(visits, n + 1);
  game::Say("thermal.switch.back.on");
  RestoreThermalValues();
}

}  // namespace missions::museum
