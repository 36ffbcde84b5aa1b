/*
 * Keeps the helicopter's cabin in step with the saved flags and the player's items, and handles
 * each click and combination made there. RestoreSceneState hides what is held or used up and
 * relights the stove if its flag is set; later clicks change that same state. stoveOn_ is this
 * room's copy of PREFS_WAR_KITCHEN_ON, so ClickKitchen changes both together. The lit stove is the
 * one place here where an item becomes another: the jar with fuel and rope turns into the torch.
 */
#include "missions/war/WarHelicopterInsideManager.h"

#include "game/Constants.h"
#include "game/controller/GameController.h"
#include "game/inventory/GridItem.h"
#include "game/room/Fades.h"
#include "game/state/Tools.h"
#include "missions/war/FlameCycle.h"
#include "missions/war/WarClips.h"
#include "missions/war/WarItems.h"
#include "missions/war/WarKeys.h"
#include "missions/war/WarScenes.h"

namespace missions::war {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = WarItems;

LOOSE_ENDS_HANDLERS(WarHelicopterInsideManager, game::BaseManager, PickUpPliers, PickUpJar, PickUpDeadBody,
                    PickUpBullets, ClickKitchen, ReturnPliers, ReturnJar, ReturnDeadBody, ToOutside)

void WarHelicopterInsideManager::OnFirstFrame() {
  WarRoom::OnFirstFrame();
  Tools::AddProgressPref(SCENE_WAR_HELICOPTER_INSIDE_DISCOVERED, 1);
  // The bird loop belongs to the landing site, whose OnFirstFrame starts it again when it is not
  // playing.
  Controller().DestroyAudioSource(Sound::loopBirds);
}

void WarHelicopterInsideManager::RestoreSceneState() {
  // The jar changes its name as it is filled, so its later forms count too. With TORCH in hand and
  // JAR gone, testing JAR alone would show a second jar in the cabin.
  if (Holds(Items::JAR) || Holds(Items::JAR_FUEL) || Holds(Items::JAR_FUEL_ROPE) || Holds(Items::TORCH))
    HideWithSpot(Items::JAR);
  if (Is(PREFS_WAR_BULLETS_USED) || Holds(Items::BULLETS)) HideWithSpot(Items::BULLETS);
  if (Holds(Items::PLIERS)) HideWithSpot(Items::PLIERS);
  if (Is(PREFS_WAR_DEAD_BODY_USED) || Holds(Items::DEAD_BODY)) HideWithSpot(Items::DEAD_BODY);
  stoveOn_ = Is(PREFS_WAR_KITCHEN_ON);
  if (stoveOn_)
    StartStove();
  else
    for (const char* name : {"Stove1", "Stove2", "Stove3"}) Tools::InitSpriteFadedOut(name);
}

void WarHelicopterInsideManager::StartStove() {
  // Ending the old cycle first keeps two routines from driving the same sprites.
  Stop(stoveEffect_);
  stoveEffect_ = Start(FlameCycle(GetWorld().GetRandom(), "Stove", "Stove"));
}

void WarHelicopterInsideManager::StopStove() {
  // The cycle stops before the sprites are faded out; a running one could show a flame again.
  Stop(stoveEffect_);
  for (const char* name : {"Stove1", "Stove2", "Stove3"}) Tools::InitSpriteFadedOut(name);
}

void WarHelicopterInsideManager::PickUpPliers() {
  Borrow(Items::PLIERS);
}

void WarHelicopterInsideManager::PickUpJar() {
  Borrow(Items::JAR);
}

void WarHelicopterInsideManager::PickUpDeadBody() {
  PickUp(Items::DEAD_BODY, Spot(Items::DEAD_BODY));
}

void WarHelicopterInsideManager::PickUpBullets() {
  // Gunpowder, held or already used, bars the bullets just as holding them does.
  if (Holds(Items::BULLETS) || Holds(Items::GUNPOWDER) || Is(PREFS_WAR_GUNPOWDER_USED))
    return Shout("dont.need.bullets");
  PickUp(Items::BULLETS, Spot(Items::BULLETS));
}

void WarHelicopterInsideManager::ClickKitchen() {
  if (!stoveOn_) {
    // Lighting withdraws the key's return progress and turning off gives it back, so the two
    // branches must stay mirror images.
    Tools::RemoveReturnProgressPref(PREFS_WAR_KITCHEN_ON);
    PlaySound(Sound::stoveOn);
    stoveOn_ = true;
    StartStove();
    Earn(PREFS_WAR_KITCHEN_ON, 1);
    return Shout("stove.lit");
  }
  Tools::AddReturnProgressPref(PREFS_WAR_KITCHEN_ON);
  PlaySound(Sound::stoveOff);
  stoveOn_ = false;
  StopStove();
  Set(PREFS_WAR_KITCHEN_ON, false);
  Shout("stove.turned.off");
}

void WarHelicopterInsideManager::ReturnPliers() {
  PutBack(Items::PLIERS, Sound::textile1);
}

void WarHelicopterInsideManager::ReturnJar() {
  PutBack(Items::JAR, Sound::glassTouch);
}

// The body goes back where it lay; it earns nothing, it was never borrowed.
void WarHelicopterInsideManager::ReturnDeadBody() {
  // With the body no longer held, RestoreSceneState leaves it visible on the next visit, which
  // matches the sprite and spot brought back below.
  Take(Items::DEAD_BODY);
  PlaySound(Sound::bodyFall);
  Tools::FadeInSprite(Items::DEAD_BODY, game::ITEMS);
  SpotOn(Items::DEAD_BODY);
}

void WarHelicopterInsideManager::ToOutside() {
  Walk(SCENE_WAR_HELICOPTER_OUTSIDE, Sound::doorCabinetClose);
}

void WarHelicopterInsideManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  // After the win the pliers and the jar go back on whatever hotspot they are used; before it they
  // need one of the pairs below.
  if (Won()) {
    if (item.itemName == Items::PLIERS) return ReturnPliers();
    if (item.itemName == Items::JAR) return ReturnJar();
  }
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if (pair.Is(Items::PLIERS, Items::HELICOPTER_FLOOR) || pair.Is(Items::PLIERS, Items::HELICOPTER_TABLE))
    return ReturnPliers();
  if (pair.Is(Items::DEAD_BODY, Items::HELICOPTER_FLOOR)) return ReturnDeadBody();
  if (pair.Is(Items::JAR, Items::COUNTER) || pair.Is(Items::JAR, Items::KITCHEN)) return ReturnJar();
  if (pair.Is(Items::KITCHEN, Items::GUNPOWDER)) return Shout("use.jar.fuel.on.kitchen");
  if (pair.Is(Items::KITCHEN, Items::BULLETS)) return Shout("use.bullets.on.kitchen");
  if (pair.Is(Items::KITCHEN, Items::JAR_FUEL)) return Shout("use.jar.fuel.on.kitchen");
  if (pair.Is(Items::ROPE, Items::KITCHEN)) return Shout("use.rope.on.kitchen");
  if (pair.Is(Items::KITCHEN, Items::SPARK_PLUG)) return Shout("use.spark.plug.kitchen");
  if (pair.Is(Items::KITCHEN, Items::JAR_FUEL_ROPE)) {
    // Tested before Take, so a cold stove costs the player nothing.
    if (!Is(PREFS_WAR_KITCHEN_ON)) return Shout("kitchen.off");
    Take(Items::JAR_FUEL_ROPE);
    PlaySound(WarClips::torchLight);
    PickUp(Items::TORCH);
    return Shout("torch.lit");
  }
  Shout("does.not.work");
}

}  // namespace missions::war
