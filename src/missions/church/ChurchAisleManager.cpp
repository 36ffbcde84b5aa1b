#include "missions/church/ChurchAisleManager.h"

#include "game/inventory/GridItem.h"
#include "game/room/Interactable.h"
#include "game/scene/LoadScene.h"
#include "missions/church/ChurchSteps.h"

namespace missions::church {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = ChurchItems;

LOOSE_ENDS_HANDLERS(ChurchAisleManager, game::BaseManager, ToBellTower, ToOffice, ToConfessionary, ToRoom,
                    PickUpChandelier, PickUpFlowerPot, EndPotFadeIn)

void ChurchAisleManager::RestoreSceneState() {
  // The chandelier hangs on the organ's hose once it is there, or is in the briefcase.
  if (Tools::GetPrefInt(PREFS_CHURCH_ORGAN_HOSE_CONNECTION, -1) != -1 || Holds(Items::CHANDELIER))
    HideWithSpot(Items::CHANDELIER);
  if (Is(PREFS_CHURCH_FLOWER_POT_USED) || Holds(Items::FLOWER_POT)) {
    HideWithSpot(Items::FLOWER_POT);
    Hide(Items::FLOWER_POT_DECO);
  } else {
    HideWithSpot(Items::FLOWERS);
  }
}

void ChurchAisleManager::ToBellTower() {
  Tools::LoadScene(SCENE_CHURCH_BELL_TOWER, Sound::footsteps);
}

void ChurchAisleManager::ToOffice() {
  Tools::LoadScene(SCENE_CHURCH_OFFICE, Sound::doorWoodOpen);
}

void ChurchAisleManager::ToConfessionary() {
  Tools::LoadScene(SCENE_CHURCH_CONFESSIONARY, Sound::doorWoodOpen);
}

void ChurchAisleManager::ToRoom() {
  if (Is(PREFS_CHURCH_ROOM_DOOR_OPENED)) return Tools::LoadScene(SCENE_CHURCH_ROOM, Sound::doorWoodOpen);
  Shout("door.locked");
  Play(Sound::doorLocked);
}

void ChurchAisleManager::PickUpChandelier() {
  Overlay().AddItem(std::string(Items::CHANDELIER));
  SpotOff(Items::CHANDELIER);
  Tools::RemoveReturnProgressPref(Items::CHANDELIER);
}

// The flowers come out of the pot and are left lying on the stand: only the pot is wanted.
void ChurchAisleManager::PickUpFlowerPot() {
  if (potFadingIn) return;
  Overlay().AddItem(std::string(Items::FLOWER_POT));
  SpotOff(Items::FLOWER_POT);
  FadeIn(Items::FLOWERS);
  FadeOut(Items::FLOWER_POT_DECO);
  SpotOn(Items::FLOWERS);
  Tools::RemoveReturnProgressPref(Items::FLOWER_POT);
}

void ChurchAisleManager::ReturnChandelier() {
  Overlay().RemoveItem(std::string(Items::CHANDELIER));
  SpotOn(Items::CHANDELIER);
  FadeIn(Items::CHANDELIER);
  Tools::AddReturnProgressPref(Items::CHANDELIER);
}

void ChurchAisleManager::ReturnFlowerPot() {
  Overlay().RemoveItem(std::string(Items::FLOWER_POT));
  SpotOff(Items::FLOWERS);
  SpotOn(Items::FLOWER_POT);
  potFadingIn = true;
  // The flowers go back into the pot: the planted ones fade in after their fade-out has begun, so they end shown.
  FadeOut(Items::FLOWER_POT_DECO);
  FadeIn(Items::FLOWER_POT, game::SCENE_ELEMENTS, Then(this, &ChurchAisleManager::EndPotFadeIn));
  FadeIn(Items::FLOWER_POT_DECO);
  FadeOut(Items::FLOWERS);
  Play(Sound::textile3);
  Tools::AddReturnProgressPref(Items::FLOWER_POT);
}

// The master key works the priest's door both ways and stays in the briefcase.
void ChurchAisleManager::TurnDoorKey() {
  if (Is(PREFS_CHURCH_ROOM_DOOR_OPENED)) {
    Set(PREFS_CHURCH_ROOM_DOOR_OPENED, false);
    Play(Sound::metalLock2);
    Tools::AddReturnProgressPref(PREFS_CHURCH_ROOM_DOOR_OPENED);
    return Shout("door.closed");
  }
  Play(Sound::metalLock1);
  Tools::RemoveReturnProgressPref(PREFS_CHURCH_ROOM_DOOR_OPENED);
  Earn(PREFS_CHURCH_ROOM_DOOR_OPENED, 1);
  Shout("door.opened");
}

void ChurchAisleManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  if (Won() && item.itemName == Items::CHANDELIER) return ReturnChandelier();
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if (pair.Is(Items::FLOWER_POT, Items::FLOWERS)) return ReturnFlowerPot();
  if (pair.Is(Items::CHANDELIER, Items::FURNITURE) || pair.Is(Items::CHANDELIER, Items::AISLE_BOOKS))
    return ReturnChandelier();
  if (pair.Is(Items::MASTER_KEY, "DoorShip") || pair.Is(Items::MASTER_KEY, "DoorOffice"))
    return Shout("door.is.already.open");
  if (pair.Is(Items::MASTER_KEY, Items::DOOR_ROOM)) return TurnDoorKey();
  Shout("does.not.work");
}

}  // namespace missions::church
