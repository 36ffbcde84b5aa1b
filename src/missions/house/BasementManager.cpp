/*
 * Runs the basement: its sound on arrival, the pick that can be taken and put back, and an
 * electric box repaired in three steps. A click opens the box, the cable used on it is laid in,
 * and the gloves then connect it. Each step is kept as a saved key, and RestoreSceneState rebuilds
 * the picture from those keys. After the win a click on the box hands the cable back, ready to be
 * carried to the garage.
 */
#include "missions/house/BasementManager.h"

#include <string>

#include "game/inventory/GridItem.h"
#include "game/room/Interactable.h"
#include "game/scene/LoadScene.h"
#include "missions/house/HouseItems.h"
#include "missions/house/HouseScenes.h"
#include "missions/house/HouseSteps.h"

namespace missions::house {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = HouseItems;

namespace {

// The basement's own tune has played: it plays once, on the first way down.
constexpr std::string_view PREFS_HOUSE_BASEMENT_MUSIC = "houseBasementMusic";
constexpr std::string_view kBoxOpened = "BoxOpened";
constexpr std::string_view kCableConnected = "CableConnected";
// The record player upstairs, heard through the floor.
constexpr float kJazzVolume = 0.25f;

bool BoxOpen() {
  return Is(PREFS_HOUSE_ELECTRIC_BOX_OPENED);
}
// True between the cable and the gloves. The laid and connected keys start false and false, turn
// true and false when the cable goes in, then false and true once the gloves connect it. The click
// after the win clears the second again.
bool CableLaid() {
  return Is(PREFS_HOUSE_ELECTRIC_BOX_CABLE_NOT_CONNECTED);
}
bool CableFixed() {
  return Is(PREFS_HOUSE_ELECTRIC_BOX_CABLE_CONNECTED);
}

}  // namespace

LOOSE_ENDS_HANDLERS(BasementManager, game::BaseManager, ClickElectricBox, PickUpPick, ReturnPick, Exit, ClickTrashbags,
                    ClickFurniture, ClickBucket, ClickReactor, ClickMakeshiftLab)

void BasementManager::OnFirstFrame() {
  Music();
  showAd_ = true;
  if (!Is(PREFS_HOUSE_BASEMENT_MUSIC)) {
    Set(PREFS_HOUSE_BASEMENT_MUSIC);
    // On the first visit this overrides what Music has just done: jazz it resumed or started is
    // destroyed, so the tune plays alone.
    Controller().PlayMusic(Sound::voyeur, 1, false);
    Controller().DestroyAudioSource(Sound::jazz);
  }
  BaseManager::OnFirstFrame();
}

// The jazz from upstairs carries on down here, softer, unless the basement's own tune still plays.
void BasementManager::Music() {
  game::GameController& controller = Controller();
  if (controller.IsAudioPlaying(Sound::voyeur)) return controller.VolumeDownAndDestroyAudio(Sound::jazz);
  // With the jazz on, a resume that succeeds falls through to the volume change below; one that
  // fails starts the music afresh at 0.25 and returns.
  if (Is(PREFS_HOUSE_JAZZ_ON) && !controller.ResumeAudio(Sound::jazz))
    return controller.PlayMusic(Sound::jazz, kJazzVolume, true);
  controller.ChangeSmoothVolume(Sound::jazz, kJazzVolume);
}

void BasementManager::OnEnd() {
  FadeAwaySound(Sound::voyeur);
}

void BasementManager::RestoreSceneState() {
  if (Holds(Items::PICK)) HideWithSpot(Items::PICK);
  if (!BoxOpen()) {
    for (const std::string_view name : {kCableConnected, Items::CABLE, kBoxOpened}) Hide(name);
    return;
  }
  // Once the cable is connected the laid key is false again, so the loose cable is hidden and the
  // connected one stays.
  if (!CableLaid()) Hide(Items::CABLE);
  if (!CableFixed()) Hide(kCableConnected);
}

void BasementManager::ClickElectricBox() {
  if (!BoxOpen()) {
    Controller().PlaySound(Sound::foldingOpen);
    FadeIn(kBoxOpened);
    return Set(PREFS_HOUSE_ELECTRIC_BOX_OPENED);
  }
  const bool cableHeld = Holds(Items::CABLE);
  // The garage must still be dark. GarageManager clears that key when the cable is carried in, so
  // a cable already returned can't be taken from here a second time.
  if (Won() && !cableHeld && Is(PREFS_HOUSE_GARAGE_LIGHTS_OFF)) {
    // After the job the cable goes back where it came from.
    for (const std::string_view name : {kBoxOpened, kCableConnected, Items::CABLE}) FadeOut(name);
    Set(PREFS_HOUSE_ELECTRIC_BOX_CABLE_CONNECTED, false);
    Controller().PlaySound(Sound::electric);
    Overlay().AddItem(std::string(Items::CABLE), true, false, false);
    return Set(PREFS_HOUSE_ELECTRIC_BOX_OPENED, false);
  }
  if (Won() && cableHeld) return Shout("should.not.touch.anymore");
  if (!CableLaid() && !CableFixed()) return Shout("basement.hit.electric.box.no.cable");
  if (CableLaid()) return Shout("basement.hit.electric.box.cable.broken");
  Shout("basement.hit.electric.box.cable.fixed");
}

void BasementManager::PickUpPick() {
  PickUp(Items::PICK);
  SpotOff(Items::PICK);
  Tools::RemoveReturnProgressPref(Items::PICK);
}

void BasementManager::ReturnPick() {
  Controller().PlaySound(Sound::metalHit);
  Take(Items::PICK);
  FadeIn(Items::PICK, game::ITEMS);
  SpotOn(Items::PICK);
  Tools::AddReturnProgressPref(Items::PICK);
}

void BasementManager::Exit() {
  Tools::LoadScene(SCENE_HOUSE_LIVING, Sound::doorCabinetClose);
}

void BasementManager::ClickTrashbags() {
  Shout("basement.hit.trashbags");
}
void BasementManager::ClickFurniture() {
  Shout("basement.hit.furniture");
}
void BasementManager::ClickBucket() {
  Shout("basement.hit.bucket");
}
void BasementManager::ClickReactor() {
  Shout("basement.hit.reactor");
}
void BasementManager::ClickMakeshiftLab() {
  Shout("basement.hit.makeshiftlab");
}

void BasementManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  // After the win the pick goes back whatever it is used on; before it, only the basement wall
  // takes it.
  if (Won() && item.itemName == Items::PICK) return ReturnPick();
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if (pair.Is(Items::CABLE, Items::ELECTRIC_BOX)) {
    // Checked before Take, so a refused cable stays in hand.
    if (!BoxOpen()) return Shout("box.closed");
    Controller().PlaySound(Sound::switchMove);
    Take(Items::CABLE);
    FadeIn(Items::CABLE);
    return Earn(PREFS_HOUSE_ELECTRIC_BOX_CABLE_NOT_CONNECTED, 1);
  }
  if (pair.Is(Items::GLOVES, Items::ELECTRIC_BOX)) {
    if (!CableLaid()) return Shout("basement.gloves.box");
    Shout("basement.cable.fixed");
    Controller().PlaySound(Sound::electric);
    FadeIn(kCableConnected);
    FadeOut(Items::CABLE);
    Earn(PREFS_HOUSE_ELECTRIC_BOX_CABLE_CONNECTED, 1);
    return Set(PREFS_HOUSE_ELECTRIC_BOX_CABLE_NOT_CONNECTED, false);
  }
  if (pair.Is(Items::PICK, Items::WALL_BASEMENT)) return ReturnPick();
  Shout("does.not.work");
}

}  // namespace missions::house
