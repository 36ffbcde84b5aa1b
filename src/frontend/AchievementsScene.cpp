/*
 * Shows each card's earned or unearned face when the scene is created, then fades the cards in one
 * after another. Going back plays a click and asks the world for the menu scene.
 */
#include "frontend/AchievementsScene.h"

#include <algorithm>
#include <cctype>

#include "engine/Tween.h"
#include "engine/World.h"
#include "frontend/MenuHooks.h"
#include "game/Constants.h"
#include "game/achievements/Achievements.h"

namespace frontend {

LOOSE_ENDS_HANDLERS(AchievementsScene, MenuScreen, CickBack)

void AchievementsScene::OnCreate() {
  Hooks().HideLoadingPanel();
  float delay = 0.1f;
  for (const game::Achievements* a : game::Achievements::GetAll()) {
    std::string name(a->Name);
    // Tile names end in the lowercased name; tolower needs an unsigned value.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    engine::Object* tile = Child("Achiev_" + name);
    if (!tile) continue;
    const bool earned = game::Achievements::Earned(*a);
    if (engine::Object* on = tile->Find("On")) on->SetActive(earned);
    if (engine::Object* off = tile->Find("Off")) off->SetActive(!earned);
    // The cards are dealt onto the board one by one.
    tile->groupAlpha = 0;
    GetWorld().GetTweens().Play(engine::GroupAlphaTo(*tile, 1, 0.3f)).SetDelay(delay);
    // Only tiles that exist take a turn: with 27, the last starts at 0.88 s.
    delay += 0.03f;
  }
}

void AchievementsScene::CickBack() {
  PlayMenuSound(game::MenuSound::buttonClick);
  GetWorld().LoadScene(std::string(game::SCENE_MENU));
}

}  // namespace frontend
