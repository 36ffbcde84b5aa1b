/*
 * Sets the landing site to match the saved flags, then keeps its light, smoke, birds and music
 * going. OnCreate finds the scene objects that later methods reach through handles, and an object
 * that is not found is simply skipped. RestoreSceneState chooses between the whole helicopter and
 * the wreck; for the wreck it also records the loss, which must happen before CheckLost reads it.
 * While the wreck burns, DoSmoke calls CreateSmokes again and again. OnEnd fades the music and
 * kills the tower light's endless tween.
 */
#include "missions/war/WarHelicopterOutsideManager.h"

#include <array>
#include <memory>

#include "engine/World.h"
#include "game/Constants.h"
#include "game/controller/GameController.h"
#include "game/inventory/GridItem.h"
#include "game/room/Fades.h"
#include "game/state/Tools.h"
#include "missions/war/WarItems.h"
#include "missions/war/WarKeys.h"
#include "missions/war/WarScenes.h"

namespace missions::war {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = WarItems;

namespace {

// The scene's length unit, in canvas units.
constexpr float kUnit = 100;
// Where a rising puff ends: 9 * 100 = 900 canvas units.
constexpr float kSmokeTop = 9 * kUnit;

}  // namespace

LOOSE_ENDS_HANDLERS(WarHelicopterOutsideManager, game::BaseManager, PickUpHose, ReturnHose, InitSmoke, ToHelicopter,
                    ToFoundry, ToStation, CheckLost)

void WarHelicopterOutsideManager::OnCreate() {
  // The handles are filled before the base call, so anything it sets going already finds them;
  // RestoreSceneState needs smoke_ and backdroundDestroyed_.
  engine::Object& root = GetWorld().SceneRoot();
  towerLight_ = root.FindDeep("TowerLight");
  backdroundDestroyed_ = root.FindDeep("backdroundDestroyed");
  smoke_ = root.FindDeep("smoke");
  WarRoom::OnCreate();
}

void WarHelicopterOutsideManager::OnFirstFrame() {
  Tools::AddProgressPref(SCENE_WAR_HELICOPTER_OUTSIDE_DISCOVERED, 1);
  WarRoom::OnFirstFrame();
  if (towerLight_) {
    auto sequence = std::make_unique<engine::Sequence>();
    engine::Handle<engine::Object> light = towerLight_;
    // One round lasts two seconds: the light goes on at second 1 and off at second 2, then the
    // round repeats without end.
    sequence->AppendInterval(1)
        .AppendCallback([light] {
          if (light) light->SetActive(true);
        })
        .AppendInterval(1)
        .AppendCallback([light] {
          if (light) light->SetActive(false);
        })
        .SetLoops(-1);
    // The owner is set before the move, since sequence is empty afterwards.
    sequence->SetOwner(this);
    sequenceTower_ = &GetWorld().GetTweens().Play(std::move(sequence));
  }
  if (!Controller().IsAudioPlaying(Sound::loopBirds)) Controller().PlaySound(Sound::loopBirds, true);
  Controller().DestroyAudioSource(Sound::loopWind1);
  // The flag is saved at the first visit, so this music starts only once per saved game state.
  if (!Is(PREFS_WAR_MUSIC_HELIOCPTER_OUTSIDE)) {
    Set(PREFS_WAR_MUSIC_HELIOCPTER_OUTSIDE);
    Controller().PlayMusic(Sound::voyeur, 1, false);
  }
}

void WarHelicopterOutsideManager::OnEnd() {
  FadeAwaySound(Sound::voyeur);
  if (sequenceTower_) sequenceTower_->Kill();
}

void WarHelicopterOutsideManager::RestoreSceneState() {
  if (Is(PREFS_WAR_HOSE_USED) || Holds(Items::HOSE)) HideWithSpot(Items::HOSE);
  if (Is(PREFS_WAR_HELICOPTER_EXPLODED)) {
    for (const char* name :
         {"PropellerSpot", "Propeller", "DoorHelicopterSpot", "DoorHelicopter", "HelicopterSpot", "Helicopter"})
      Tools::SetObjectInactive(name);
    // Thirty still puffs stand at order 5 (z is -5) from the start; the rising ones from DoSmoke
    // get order 4.
    CreateSmokes(30, -5, false);
    Start(DoSmoke());
    if (backdroundDestroyed_) backdroundDestroyed_->SetActive(true);
    Controller().PlayMusic(std::array{Sound::thriller1, Sound::thriller2});
    Tools::SetPrefString(PREFS_WAR_LOST_KEY, "mission.lost.2");
    Set(PREFS_WAR_LOST);
  }
  // The chimney smokes when the oven burns, low or high.
  if (!Is(PREFS_WAR_OVEN_ON_LOW) && !Is(PREFS_WAR_OVEN_ON_HIGH)) {
    Tools::SetObjectInactive("Smoke1");
    Tools::SetObjectInactive("Smoke2");
  }
  CheckLost();
}

void WarHelicopterOutsideManager::CreateSmokes(int count, float z, bool moving) {
  if (!smoke_) return;
  engine::Random& random = GetWorld().GetRandom();
  for (int n = 0; n < count; ++n) {
    const bool left = random.Range(0, 100) < 50;
    engine::Object* puff =
        GetWorld().Instantiate(left ? "Prefabs/Snow/SmokeLeft" : "Prefabs/Snow/SmokeRight", smoke_.Get());
    if (!puff) return;
    // In canvas units, SmokeLeft puffs land at x 500 to 760 and SmokeRight puffs at -360 to -80.
    // The height comes from the prefab.
    const float x = (left ? random.Range(5.0f, 7.6f) : random.Range(-3.6f, -0.8f)) * kUnit;
    puff->position = {x, puff->position.y};
    puff->order = static_cast<int>(-z);
    if (!moving) continue;
    engine::Handle<engine::Object> handle = puff;
    const float seconds = static_cast<float>(random.Range(11, 18));
    // A puff lives 11 to 18 seconds. At 15 to 30 new ones a second, roughly 165 to 540 can be in
    // the air, so destroying them here keeps the number bounded. The handle covers a puff that is
    // gone before its tween ends.
    GetWorld().GetTweens().Play(engine::MoveTo(*puff, {x, kSmokeTop}, seconds)).OnComplete([handle] {
      if (handle) handle->Destroy();
    });
  }
}

void WarHelicopterOutsideManager::InitSmoke() {
  CreateSmokes(30, -5, false);
}

// New puffs rise from the wreck every second, though not while the game is paused.
engine::Routine WarHelicopterOutsideManager::DoSmoke() {
  engine::Random& random = GetWorld().GetRandom();
  while (true) {
    if (!Tools::Find("PauseModal")) CreateSmokes(random.Range(15, 30), -4, true);
    co_await engine::Seconds(1);
  }
}

void WarHelicopterOutsideManager::PickUpHose() {
  Borrow(Items::HOSE);
  // If the flag stayed set, RestoreSceneState would keep hiding the hose even after ReturnHose.
  Set(PREFS_WAR_HOSE_USED, false);
}

void WarHelicopterOutsideManager::ReturnHose() {
  PutBack(Items::HOSE, Sound::textile2);
}

void WarHelicopterOutsideManager::ToHelicopter() {
  if (Is(PREFS_WAR_PUZZLE_SOLVED)) return Walk(SCENE_WAR_HELICOPTER_INSIDE, Sound::doorCabinetOpen);
  Walk(SCENE_WAR_PUZZLE);
}

void WarHelicopterOutsideManager::ToFoundry() {
  Walk(SCENE_WAR_FOUNDRY, Sound::doorCabinetOpen);
}

void WarHelicopterOutsideManager::ToStation() {
  Walk(SCENE_WAR_STATION, Sound::footstepsSnow);
}

void WarHelicopterOutsideManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if ((Won() && item.itemName == Items::HOSE) || pair.Is(Items::BOXES_RIGHT, Items::HOSE)) return ReturnHose();
  Shout("does.not.work");
}

void WarHelicopterOutsideManager::CheckLost() {
  // Police and tape are faded out first, so they stay unseen without a loss and ShowLoss starts
  // from a blank scene.
  for (const char* name : {"Police1", "Police2", "Tape1", "Tape2"}) Tools::InitSpriteFadedOut(name);
  if (!Is(PREFS_WAR_LOST)) return;
  ShowLoss({{"Tape1", "Tape2"}, {"Police1"}, {"Police2"}}, 1);
}

}  // namespace missions::war
