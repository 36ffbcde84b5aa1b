/*
 * Dresses the map's pins from stored progress and turns a click on an open one into the selected
 * mission and its briefing. OnCreate tints each pin, fills its note and starts the drop animation.
 * Hovering swaps a pin's colours for highlights and keeps the old ones in two fields shared by all
 * pins, so one pin must be left before the next is entered.
 */
#include "frontend/MapScene.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "frontend/MenuHooks.h"
#include "frontend/Parameters.h"
#include "game/Constants.h"
#include "game/state/Tools.h"

namespace frontend {
namespace {

namespace Tools = game::Tools;
using game::MenuSound::buttonClick;

// Solved means that the mission's success was processed, not that its points are complete; the
// tint and the percentage both rely on this.
bool Solved(std::string_view mission) {
  return Tools::GetPrefBool(mission, game::PREFS_SUCCESS_PROCESSED, false);
}

// Gives null when the child is missing or holds no label, so each caller checks before use.
engine::Label* LabelIn(engine::Object& pin, std::string_view child) {
  engine::Object* o = pin.Find(child);
  return o ? o->GetInChildren<engine::Label>() : nullptr;
}

}  // namespace

LOOSE_ENDS_HANDLERS(MapScene, MenuScreen, ClickMission, ClickBack, ClickComingSoon)

std::string MapScene::PercentageText(std::string_view mission) {
  if (Solved(mission)) return "100%";
  // The fraction is cut off, not rounded: 7 of 9 points gives 77%. With 9 of 9 but the success not
  // yet processed, the result of 100 is held at 99%.
  const int p = static_cast<int>(Tools::GetProgressCount(mission) * 100 / Tools::GetTotalMissionPrefs(mission));
  return std::to_string(std::min(p, 99)) + "%";
}

void MapScene::OnCreate() {
  Hooks().DestroyOverlay();
  Hooks().HideLoadingPanel();
  SetKey("ComingSoonText", std::string(game::DOWNLOAD_NOW));
  engine::Tweens& tweens = GetWorld().GetTweens();
  float delay = 0.2f;
  for (const auto& mission : Tools::GetAllMissions()) {
    engine::Object* pin = Child(mission + "Mission");
    // A mission without a pin is skipped before the delay grows, so it leaves no gap in the
    // animation.
    if (!pin) continue;
    engine::Object* sight = pin->Find("Sight");
    if (!game::MissionUtils::IsMissionUnlocked(mission)) {
      if (sight) sight->tint = LOCKED;
      for (const char* part : {"Title", "Percentage", "Over", "PostIt"})
        if (engine::Object* o = pin->Find(part)) o->SetActive(false);
    } else {
      if (sight) sight->tint = Solved(mission) ? SOLVED : OPEN;
      if (engine::Label* label = LabelIn(*pin, "Percentage")) label->SetText(PercentageText(mission));
      if (engine::Label* label = LabelIn(*pin, "Title")) label->SetKey(mission + "MissionTitle");
    }
    // The pins drop onto the map in the order of the route.
    if (sight) {
      // The laid-out place is saved before the pin is lifted 60 units, so the tween ends exactly
      // there. The first pin starts at 0.2 s, the second at 0.26 s.
      const engine::Vec2 rest = sight->position;
      sight->position.y += 60;
      sight->alpha = 0;
      tweens.Play(engine::MoveTo(*sight, rest, 0.35f)).SetDelay(delay).SetEase(engine::Ease::OutCubic);
      tweens.Play(engine::AlphaTo(*sight, 1, 0.2f)).SetDelay(delay);
    }
    delay += 0.06f;
  }
}

void MapScene::OnHover(engine::Object& button, bool entered) {
  // A pin is known by its name's ending and its "Sight" child; other buttons get the common hover
  // behaviour.
  if (button.Name().ends_with("Mission") && button.Find("Sight")) {
    entered ? OverEnterMission(button) : OverExitMission(button);
    return;
  }
  MenuScreen::OnHover(button, entered);
}

void MapScene::OverEnterMission(engine::Object& pin) {
  engine::Object* sight = pin.Find("Sight");
  engine::Label* percentage = LabelIn(pin, "Percentage");
  // The current colours must be saved before the white highlight overwrites them, because
  // OverExitMission restores from these fields.
  if (sight) sight_ = sight->tint;
  if (percentage) text_ = percentage->style.color;
  if (engine::Object* note = pin.Find("PostIt")) note->tint = NOTE_OVER;
  if (sight) sight->tint = {1, 1, 1, 1};
  if (percentage) percentage->style.color = {1, 1, 1, 1};
  if (engine::Label* title = LabelIn(pin, "Title")) title->style.bold = true;
}

void MapScene::OverExitMission(engine::Object& pin) {
  if (engine::Object* note = pin.Find("PostIt")) note->tint = {1, 1, 1, 1};
  if (engine::Object* sight = pin.Find("Sight")) sight->tint = sight_;
  if (engine::Label* percentage = LabelIn(pin, "Percentage")) percentage->style.color = text_;
  if (engine::Label* title = LabelIn(pin, "Title")) title->style.bold = false;
}

void MapScene::ClickMission(const std::string& mission) {
  // A locked pin ignores the click without a sound and leaves the selected mission unchanged.
  if (!game::MissionUtils::IsMissionUnlocked(mission)) return;
  Parameters::SELECTED_MISSION = mission;
  PlayMenuSound(buttonClick);
  GetWorld().LoadScene(std::string(game::SCENE_MISSION_DETAIL));
}

void MapScene::ClickBack() {
  PlayMenuSound(buttonClick);
  GetWorld().LoadScene(std::string(game::SCENE_MENU));
}

void MapScene::ClickComingSoon() {
  Hooks().ShowComingSoon();
}

void MapScene::OnEscape() {
  // An open coming-soon notice uses up the key press, so Escape leaves the map only when there is
  // none to close.
  if (CloseComingSoon()) return;
  ClickBack();
}

}  // namespace frontend
