/*
 * Runs the backyard: the chairs on the lawn, the grave that can be dug under them, the pump that
 * empties the pool, and the ways to the pool floor, garage and kitchen. Flags store the state of
 * each, and RestoreSceneState turns them into sprites, settling first what the pump did while the
 * fixer was away. The pool can be entered only when it is empty, and all ways into it go through
 * LoadPoolScene. Burying the body in the lawn loses the mission at once.
 */
#include "missions/house/BackyardManager.h"

#include "game/cues/OnceOnlyCues.h"
#include "game/inventory/GridItem.h"
#include "game/room/Interactable.h"
#include "game/scene/LoadScene.h"
#include "missions/house/HouseItems.h"
#include "missions/house/HouseScenes.h"
#include "missions/house/HouseSteps.h"
#include "missions/house/PoolManager.h"

namespace missions::house {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = HouseItems;

namespace {

// Two flags of the mission's state that only this room reads: the pump's one complaint, and the advert seen on the
// way down into the pool.
constexpr std::string_view kPumpShout = "housePumpShout";
constexpr std::string_view kPoolEntered = "house_pool_entered";

constexpr std::string_view kChairs = "Chairs";
constexpr std::string_view kChairsMoved = "ChairsMoved";
constexpr std::string_view kDirtCovered = "DirtCovered";
constexpr std::string_view kBodyDirtHole = "BodyDirtHole";
constexpr std::string_view kPumpSwitchOn = "PumpSwitchOn";
constexpr std::string_view kPumpActivated = "PumpActivated";
constexpr std::string_view kDarkWindow = "DarkWindow";
constexpr std::string_view kPolice[] = {"PoliceTapeLeft", "PoliceTapeRight", "PolicePhotographer", "PoliceLeft"};

bool PumpHasPower() {
  return Is(PREFS_HOUSE_ELECTRIC_BOX_CABLE_CONNECTED);
}

bool PoolEmpty() {
  return Is(PREFS_HOUSE_POOL_EMPTY);
}

// The water goes, the pool stays: its picture fades but it still takes taps, the way down to its floor.
void DrainPool() {
  Set(PREFS_HOUSE_POOL_EMPTY);
  Tools::FadeOutSprite(Items::POOL, false);
}

}  // namespace

LOOSE_ENDS_HANDLERS(BackyardManager, game::BaseManager, ClickChairs, ClickPump, ClickPool, LoadPoolScene, PickUpCement,
                    ReturnCement, GoToGarage, GoToKitchen, CheckLost, EndMoveChairs, EndPumpSwitch)

void BackyardManager::OnFirstFrame() {
  // The chairs stand on the lawn and the lawn is whole: that is how the owners left them.
  Tools::AddOnceReturnProgressPref(PREFS_HOUSE_CHAIRS_MOVED);
  Tools::AddOnceReturnProgressPref(PREFS_HOUSE_HOLE_DIGGED);
  BaseManager::OnFirstFrame();
  // The crickets are left playing on the way to the pool, so on the return they may still be
  // heard; they are started only if they are not.
  if (!Controller().IsAudioPlaying(Sound::crickets)) Controller().PlaySound(Sound::crickets, 1, true);
  // Read once as the room loads; LoadPoolScene uses it to show the advert on the first way down
  // only.
  showedAd_ = Is(kPoolEntered);
}

void BackyardManager::RestoreSceneState() {
  if (Holds(Items::CEMENT)) HideWithSpot(Items::CEMENT);
  if (!Is(PREFS_HOUSE_GARAGE_LIGHTS_OFF)) Hide(kDarkWindow);
  // The switch and the running pump are separate sprites. Switch off: neither shows. Switch on
  // without power: the switch alone. Switch on with power: both, and the pool is empty.
  if (!Is(PREFS_HOUSE_PUMP_SWITCH_ON)) {
    Hide(kPumpSwitchOn);
    Hide(kPumpActivated);
  } else if (PumpHasPower()) {
    // The switch was on before the power came: the pump has run while the fixer was away.
    Set(PREFS_HOUSE_POOL_EMPTY);
    // The same key and 3 points as in ClickPump, where the pump is started by hand.
    Tools::AddProgressPref(PREFS_HOUSE_POOL_EMPTY, 3);
  } else {
    Hide(kPumpActivated);
  }
  Hide(Is(PREFS_HOUSE_CHAIRS_MOVED) ? kChairs : kChairsMoved);
  const bool dug = Is(PREFS_HOUSE_HOLE_DIGGED);
  const bool covered = Is(PREFS_HOUSE_HOLE_DIGGED_COVERED);
  // An untouched lawn shows none of the three. An open hole shows itself, with the body in it if
  // one was buried; a covered one shows only the patch of dirt.
  if (covered || !dug) Hide(Items::HOLE);
  if (!covered) Hide(kDirtCovered);
  if (!(dug && !covered && Is(PREFS_HOUSE_DEAD_BODY_BURIED))) Hide(kBodyDirtHole);
  // Must follow the pump's branch above, which may only just have marked the pool as empty.
  if (PoolEmpty()) Tools::InitSpriteFadedOut(Items::POOL, true);
  CheckLost();
}

// The lost screen: the loss in the police colour, then an officer, the photographer with his flash and the tape
// across the lawn, one after the other before the red panel.
void BackyardManager::CheckLost() {
  // Hidden on every load, so that a lawn without a loss has no police on it; PoliceArrive brings
  // them back in turn.
  for (const std::string_view name : kPolice) Hide(name);
  if (!Is(PREFS_HOUSE_LOST)) return;
  Controller().DestroyAudioSource(Sound::thriller1);
  Controller().DestroyAudioSource(Sound::thriller2);
  ShoutLoss(Tools::GetPrefString(PREFS_HOUSE_LOST_KEY));
  Start(PoliceArrive({{1, {"PoliceLeft"}},
                      {1, {"PoliceTapeLeft", "PolicePhotographer"}, true},
                      {2, {"PoliceTapeRight"}},
                      {1.5f, {}}}));
}

void BackyardManager::ClickChairs() {
  // A second click while the chairs are still being carried changes nothing.
  if (movingChairs_) return;
  movingChairs_ = true;
  const auto done = Then(this, &BackyardManager::EndMoveChairs);
  if (Is(PREFS_HOUSE_CHAIRS_MOVED)) {
    Play(Sound::grassMove1);
    // The chairs cannot stand over an open hole; once it is filled in they can go back.
    if (Is(PREFS_HOUSE_HOLE_DIGGED)) {
      Shout("backyard.cant.put.chairs.back");
      // This way out starts no fade that would call EndMoveChairs, so the lock is released by
      // hand.
      movingChairs_ = false;
      return;
    }
    FadeOut(kChairsMoved);
    FadeIn(kChairs, game::SCENE_ELEMENTS, done);
    Tools::AddReturnProgressPref(PREFS_HOUSE_CHAIRS_MOVED);
  } else {
    Play(Sound::grassMove2);
    FadeOut(kChairs);
    FadeIn(kChairsMoved, game::SCENE_ELEMENTS, done);
    Tools::RemoveReturnProgressPref(PREFS_HOUSE_CHAIRS_MOVED);
  }
  // Flipped last, because the branches above still need the old value. The refusal returns earlier
  // and leaves it as it was.
  Set(PREFS_HOUSE_CHAIRS_MOVED, !Is(PREFS_HOUSE_CHAIRS_MOVED));
}

// The switch moves with or without power, and its new position is stored. Without power the water
// stays as it is, but a switch left on empties the pool at the first load after the cable is
// connected. With power, on drains the pool and off fills it again.
void BackyardManager::ClickPump() {
  if (pumpSwitchFading_) return;
  pumpSwitchFading_ = true;
  const bool on = Is(PREFS_HOUSE_PUMP_SWITCH_ON);
  const auto done = Then(this, &BackyardManager::EndPumpSwitch);
  if (!PumpHasPower()) {
    Tools::ShoutOnlyOnce(kPumpShout, "backyard.pump.disconnected");
  } else if (on) {
    Play(Sound::waterSart);
    FadeOut(kPumpActivated);
    FadeIn(Items::POOL, game::SCENE_ELEMENTS, done);
    // Filling the pool shuts the way to its floor again, but earns the return point for leaving it
    // as it was.
    Set(PREFS_HOUSE_POOL_EMPTY, false);
    Tools::AddReturnProgressPref(PREFS_HOUSE_POOL_EMPTY);
  } else {
    DrainPool();
    Play(Sound::waterEnd);
    FadeIn(kPumpActivated, game::SCENE_ELEMENTS, done);
    Tools::AddProgressPref(PREFS_HOUSE_POOL_EMPTY, 3);
    Tools::RemoveReturnProgressPref(PREFS_HOUSE_POOL_EMPTY);
  }
  if (on) {
    Play(Sound::switch1);
    FadeOut(kPumpSwitchOn, done);
  } else {
    Play(Sound::switch2);
    FadeIn(kPumpSwitchOn, game::SCENE_ELEMENTS, done);
  }
  Set(PREFS_HOUSE_PUMP_SWITCH_ON, !on);
}

void BackyardManager::ClickPool() {
  if (!PoolEmpty()) return Shout("backyard.hit.pool");
  // The flag is static and outlives this room, so a plain click clears what an earlier visit with
  // the pick has set.
  PoolManager::picked = false;
  LoadPoolScene();
}

void BackyardManager::LoadPoolScene() {
  if (showedAd_) return Tools::LoadScene(SCENE_HOUSE_POOL);
  // Stored before leaving, so that the next load of the backyard finds it and skips the advert.
  Set(kPoolEntered);
  ShowInterstitialAndLoadScene(SCENE_HOUSE_POOL);
}

void BackyardManager::PickUpCement() {
  PickUp(Items::CEMENT, Spot(Items::CEMENT));
  Tools::RemoveReturnProgressPref(Items::CEMENT);
}

void BackyardManager::ReturnCement() {
  PutBack(Items::CEMENT, Sound::textile2);
}

void BackyardManager::GoToGarage() {
  // After a loss either way into the house ends the mission and loads no room.
  if (FinishIfLost()) return;
  // The crickets belong outdoors, so both ways into the house end them.
  Controller().DestroyAudioSource(Sound::crickets);
  Tools::LoadScene(SCENE_HOUSE_GARAGE, Sound::doorWoodOpen);
}

void BackyardManager::GoToKitchen() {
  if (FinishIfLost()) return;
  Controller().DestroyAudioSource(Sound::crickets);
  Tools::LoadScene(SCENE_HOUSE_KITCHEN, Sound::footsteps);
}

void BackyardManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  // After the win the cement goes back to its place wherever it is dropped.
  if (Won() && item.itemName == Items::CEMENT) return ReturnCement();
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if (pair.Is(Items::CEMENT, Items::PIECE_FURNITURE)) return ReturnCement();
  if (pair.Is(Items::SHOVEL, Items::DIRT)) {
    // With the job won a new hole would only spoil the lawn, so digging is refused; filling one in
    // below is still allowed.
    if (Won()) return Shout("dont.lose.body.disposed");
    // The dog that gives a lawn grave away is heard of before the body goes in.
    Shout("backyard.grave.dug");
    FadeIn(Items::HOLE);
    Play(Sound::digging1);
    Set(PREFS_HOUSE_HOLE_DIGGED);
    return Tools::RemoveReturnProgressPref(PREFS_HOUSE_HOLE_DIGGED);
  }
  if (pair.Is(Items::SHOVEL, Items::HOLE)) {
    Play(Sound::digging2);
    // Filling in undoes the digging: the flag goes, the return point comes back and the chairs can
    // stand here again. A buried body fades with the hole but keeps its flag.
    FadeOut(Items::HOLE);
    Set(PREFS_HOUSE_HOLE_DIGGED, false);
    Tools::AddReturnProgressPref(PREFS_HOUSE_HOLE_DIGGED);
    if (Is(PREFS_HOUSE_DEAD_BODY_BURIED)) FadeOut(kBodyDirtHole);
    return;
  }
  if (pair.Is(Items::DEAD_BODY, Items::HOLE)) {
    Play(Sound::grassFall);
    FadeIn(kBodyDirtHole, game::PEOPLE);
    // Both flags are stored before Lose, so a later load shows the body in the open hole.
    Set(PREFS_HOUSE_DEAD_BODY_BURIED);
    Set(PREFS_HOUSE_DEAD_BODY_USED);
    Take(Items::DEAD_BODY);
    return Lose(4);
  }
  if (pair.Is(Items::EMPTY_BOTTLE, Items::POOL)) {
    // The bottle can be filled only while there is water, so he must do it before draining the
    // pool or after filling it again.
    if (PoolEmpty()) return Shout("backyard.hit.pool.empty");
    Shout("bottle.full.water");
    Take(Items::EMPTY_BOTTLE);
    PickUp(Items::WATER_BOTTLE);
    return Play(Sound::waterEnd);
  }
  if (pair.Is(Items::CEMENT, Items::POOL)) return Shout(PoolEmpty() ? "backyard.hit.pool.empty" : "use.cement.on.pool");
  if (pair.Is(Items::PICK, Items::POOL)) {
    if (!PoolEmpty()) return Shout("backyard.hit.pool");
    // Set before the load, so that this visit counts as one with the pick; ClickPool sets it to
    // false.
    PoolManager::picked = true;
    return LoadPoolScene();
  }
  if (pair.Is(Items::DEAD_BODY, Items::POOL)) {
    if (!PoolEmpty()) return Shout("backyard.hit.pool");
    return LoadPoolScene();
  }
  if (pair.Is(Items::CEMENT, Items::EMPTY_BOTTLE)) return Shout("bottle.empty");
  if (pair.Is(Items::CEMENT, Items::WATER_BOTTLE)) return Shout("pick.up.first");
  Shout("does.not.work");
}

}  // namespace missions::house
