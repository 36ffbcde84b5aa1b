/*
 * Carries out the steps the War rooms share, mostly by passing them on to the scene, fade and
 * sound tools.
 */
#include "missions/war/WarRoom.h"

#include "game/controller/GameController.h"
#include "game/room/Fades.h"
#include "game/scene/LoadScene.h"
#include "game/state/Tools.h"
#include "missions/war/WarKeys.h"

namespace missions::war {

namespace Tools = game::Tools;

// If PickUp fails, the return entry stays as it was.
void WarRoom::Borrow(std::string_view item) {
  if (!PickUp(item, Spot(item))) return;
  Tools::RemoveReturnProgressPref(item);
}

void WarRoom::Walk(std::string_view scene, game::Clip sound) {
  Tools::LoadScene(scene, sound);
}

void WarRoom::Walk(std::string_view scene) {
  Tools::LoadScene(scene);
}

void WarRoom::Walk(std::string_view scene, float fadeOut, float fadeIn) {
  Tools::LoadScene(scene, fadeOut, fadeIn);
}

// Counts from 1, so with three names and shown = 2 the second fades in and the others go. A speed
// of 0 or less hides the others at once instead of fading them.
void WarRoom::ShowOneOf(std::initializer_list<std::string_view> names, int shown, std::string_view parent,
                        float speed) {
  int n = 0;
  for (std::string_view name : names) {
    if (++n == shown)
      Tools::FadeInSprite(name, parent, speed);
    else if (speed <= 0)
      Tools::InitSpriteFadedOut(name);
    else
      Tools::FadeOutSprite(name, true, speed);
  }
}

// PREFS_WAR_LOST_KEY must be set beforehand, as it picks the words. Two groups and a radioWait of
// 3 give four beats, lasting 1, 1, 1 and 3.
void WarRoom::ShowLoss(std::vector<std::vector<std::string>> arrivals, float radioWait) {
  Controller().DestroyAudioSource(game::Clip{"thriller_i1"});
  Controller().DestroyAudioSource(game::Clip{"thriller_i2"});
  ShoutLoss(Tools::GetPrefString(PREFS_WAR_LOST_KEY));
  std::vector<PoliceBeat> beats;
  for (std::vector<std::string>& group : arrivals) beats.push_back({1, std::move(group)});
  beats.push_back({1, {}, true});
  beats.push_back({radioWait, {}});
  Start(PoliceArrive(std::move(beats), "Police"));
}

}  // namespace missions::war
