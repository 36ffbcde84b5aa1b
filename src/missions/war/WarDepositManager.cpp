/*
 * Lends out a coil, a rope and a screwdriver and takes them back. What is held decides which of
 * them RestoreSceneState() hides on entry, and DoCombination() sends a returned item to the same
 * handlers that are listed for the room.
 */
#include "missions/war/WarDepositManager.h"

#include "game/controller/GameController.h"
#include "game/inventory/GridItem.h"
#include "game/room/Fades.h"
#include "missions/war/WarItems.h"
#include "missions/war/WarScenes.h"

namespace missions::war {

namespace Sound = game::Sound;
using Items = WarItems;

LOOSE_ENDS_HANDLERS(WarDepositManager, game::BaseManager, PickUpCoil, PickUpRope, PickUpScrewdriver, ClickToolbox,
                    ToStation, ReturnScrewdriver, ReturnCoil, ReturnRope)

void WarDepositManager::OnFirstFrame() {
  WarRoom::OnFirstFrame();
  Controller().DestroyAudioSource(Sound::loopBirds);
}

void WarDepositManager::RestoreSceneState() {
  // A coil held as part of something else still counts as taken, so it must not lie here a second
  // time. The rope below follows the same rule.
  if (Holds(Items::COIL) || Holds(Items::SPEAKER_COIL) || Holds(Items::METAL_DETECTOR)) HideWithSpot(Items::COIL);
  if (Holds(Items::ROPE) || Holds(Items::TORCH) || Holds(Items::JAR_FUEL_ROPE)) HideWithSpot(Items::ROPE);
  if (Holds(Items::SCREWDRIVER)) HideWithSpot(Items::SCREWDRIVER);
}

void WarDepositManager::PickUpCoil() {
  Borrow(Items::COIL);
}
void WarDepositManager::PickUpRope() {
  Borrow(Items::ROPE);
}
void WarDepositManager::PickUpScrewdriver() {
  Borrow(Items::SCREWDRIVER);
}

void WarDepositManager::ClickToolbox() {
  // The toolbox is empty only while the screwdriver itself is held.
  Shout(Holds(Items::SCREWDRIVER) ? "war.hit.toolbox.empty" : "war.hit.toolbox");
}

void WarDepositManager::ToStation() {
  Walk(SCENE_WAR_STATION, Sound::doorCabinetClose);
}

void WarDepositManager::ReturnScrewdriver() {
  PutBack(Items::SCREWDRIVER, Sound::textile1);
}
void WarDepositManager::ReturnCoil() {
  PutBack(Items::COIL, Sound::textile3);
}
void WarDepositManager::ReturnRope() {
  PutBack(Items::ROPE, Sound::textile2);
}

void WarDepositManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  // Once the mission is won, these go back whatever they are used on. Before that the spot
  // matters: the coil used on the toolbox gets "does.not.work", on the floor it is put back.
  if (Won()) {
    if (item.itemName == Items::SCREWDRIVER) return ReturnScrewdriver();
    if (item.itemName == Items::COIL) return ReturnCoil();
    if (item.itemName == Items::ROPE) return ReturnRope();
  }
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if (pair.Is(Items::TOOLBOX, Items::SCREWDRIVER)) return ReturnScrewdriver();
  if (pair.Is(Items::COIL, Items::DEPOSIT_FLOOR)) return ReturnCoil();
  if (pair.Is(Items::ROPE, Items::DEPOSIT_FLOOR)) return ReturnRope();
  Shout("does.not.work");
}

}  // namespace missions::war
