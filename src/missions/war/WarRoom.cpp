#include "missions/war/WarRoom.h"

#include <array>
#include "game/Constants.h"

#include "game/controller/GameController.h"
#include "game/hud/HUD.h"
#include "game/room/Fades.h"
#include "game/scene/LoadScene.h"
#include "game/state/Tools.h"
#include "missions/war/WarKeys.h"

namespace missions::war {

namespace Tools = game::Tools;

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

void WarRoom::ShowLoss(std::vector<std::vector<std::string>> arrivals, float radioWait) {
  Controller().DestroyAudioSource(game::Clip{"thriller_i1"});
  Controller().DestroyAudioSource(game::Clip{"thriller_i2"});
  ShoutLoss(Tools::GetPrefString(PREFS_WAR_LOST_KEY));
  Start(PoliceScene(std::move(arrivals), radioWait));
}

engine::Routine WarRoom::PoliceScene(std::vector<std::vector<std::string>> arrivals, float radioWait) {
  PlaySound(game::Sound::gameLost);
  game::HUD::Instance()->ActivateRedPanel();
  for (const auto& group : arrivals) {
    co_await engine::Seconds(1);
    for (const std::string& name : group) Tools::FadeInSprite(name, "Police");
  }
  co_await engine::Seconds(1);
  PlaySound(std::array{game::Sound::policeRadio, game::Sound::policeRadio2});
  co_await engine::Seconds(radioWait);
  // The overlay of the start may be gone by now, with the controller, on the way to the menu.
  if (Playing()) game::HUD::Instance()->ShowRedPanel();
}

}  // namespace missions::war
