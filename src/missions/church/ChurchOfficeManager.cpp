#include "missions/church/ChurchOfficeManager.h"

#include <string>

#include "game/inventory/GridItem.h"
#include "game/room/Interactable.h"
#include "game/scene/LoadScene.h"
#include "missions/church/ChurchLibraryManager.h"
#include "missions/church/ChurchSteps.h"

namespace missions::church {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = ChurchItems;

namespace {

constexpr std::string_view kLibraryNormal = "LibraryNormal";
constexpr std::string_view kLibraryMoved = "LibraryMoved";

// A rosary shows in its keyhole of the mechanism, turned or not, once the library has put it there.
void ShowRosary(std::string_view rosary, std::string_view usedKey, std::string_view rotatedKey) {
  const std::string turned = std::string(rosary) + "Rotated";
  const bool used = Is(usedKey);
  const bool rotated = Is(rotatedKey);
  if (!used || rotated) Hide(rosary);
  if (!used || !rotated) Hide(turned);
}

}  // namespace

LOOSE_ENDS_HANDLERS(ChurchOfficeManager, game::BaseManager, PickUpAllen, PickUpGloves, ClickLibrary, ClickMechanism,
                    ToAisle, ToPuzzle)

void ChurchOfficeManager::RestoreSceneState() {
  if (Holds(Items::ALLEN_WRENCH)) HideWithSpot(Items::ALLEN_WRENCH);
  if (Holds(Items::LEATHER_GLOVES)) HideWithSpot(Items::LEATHER_GLOVES);
  // The rosaries sit inside the moved bookcase's picture: they are set while it still stands.
  ShowRosary(Items::ROSARY_RED, PREFS_CHURCH_ROSARY_RED_USED, PREFS_CHURCH_ROSARY_RED_ROTATED);
  ShowRosary(Items::ROSARY_GREEN, PREFS_CHURCH_ROSARY_GREEN_USED, PREFS_CHURCH_ROSARY_GREEN_ROTATED);
  if (Is(PREFS_CHURCH_LIBRARY_MOVED)) return Hide(kLibraryNormal);
  HideWithSpot(kLibraryMoved);
}

std::string_view ChurchOfficeManager::Sequence() const {
  return moving ? "the bookcase sliding back" : std::string_view{};
}

void ChurchOfficeManager::PickUpAllen() {
  PickUp(Items::ALLEN_WRENCH);
  SpotOff(Items::ALLEN_WRENCH);
  Tools::RemoveReturnProgressPref(Items::ALLEN_WRENCH);
}

void ChurchOfficeManager::PickUpGloves() {
  PickUp(Items::LEATHER_GLOVES);
  SpotOff(Items::LEATHER_GLOVES);
  Tools::RemoveReturnProgressPref(Items::LEATHER_GLOVES);
}

// Shut, the bookcase is the way to its books; moved aside, a tap slides it back over the mechanism. A second tap
// while it slides does nothing, though it counts as shut already.
void ChurchOfficeManager::ClickLibrary() {
  if (moving) return;
  if (!Is(PREFS_CHURCH_LIBRARY_MOVED)) return Tools::LoadScene(SCENE_CHURCH_LIBRARY);
  moving = true;
  FadeIn(kLibraryNormal);
  FadeOut(kLibraryMoved, Then(this, &ChurchOfficeManager::EndMove));
  SpotOff(kLibraryMoved);
  Set(PREFS_CHURCH_LIBRARY_MOVED, false);
  Tools::AddReturnProgressPref(PREFS_CHURCH_LIBRARY_MOVED);
  Play(Sound::metalSlide1);
}

void ChurchOfficeManager::EndMove() {
  moving = false;
}

void ChurchOfficeManager::ClickMechanism() {
  Tools::LoadScene(SCENE_CHURCH_LIBRARY);
}

void ChurchOfficeManager::ToAisle() {
  Tools::LoadScene(SCENE_CHURCH_AISLE, Sound::doorWoodOpen);
}

void ChurchOfficeManager::ToPuzzle() {
  if (Is(PREFS_CHURCH_PUZZLE_DESK_SOLVED) && Holds(Items::MASTER_KEY)) return Shout("key.already.picked");
  Tools::LoadScene(SCENE_CHURCH_PUZZLE_DESK);
}

void ChurchOfficeManager::ReturnAllen() {
  PutBack(Items::ALLEN_WRENCH, Sound::textile2);
}

void ChurchOfficeManager::ReturnGloves() {
  PutBack(Items::LEATHER_GLOVES, Sound::textile1);
}

// The key goes back into its box on the desk, where the close-up shows it whenever it is not held.
void ChurchOfficeManager::ReturnMasterKey() {
  Play(Sound::keys);
  Take(Items::MASTER_KEY);
  Tools::AddReturnProgressPref(Items::MASTER_KEY);
}

void ChurchOfficeManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  if (Won()) {
    if (item.itemName == Items::ALLEN_WRENCH) return ReturnAllen();
    if (item.itemName == Items::LEATHER_GLOVES) return ReturnGloves();
    if (item.itemName == Items::MASTER_KEY) return ReturnMasterKey();
  }
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if (pair.Is(Items::ALLEN_WRENCH, Items::DESK)) return ReturnAllen();
  if (pair.Is(Items::LEATHER_GLOVES, Items::COAT_RACK)) return ReturnGloves();
  if (pair.Is(Items::MASTER_KEY, Items::DESK) || pair.Is(Items::MASTER_KEY, Items::BOX)) return ReturnMasterKey();
  if (pair.Is(Items::ROSARY_GREEN, Items::MECHANISM) || pair.Is(Items::ROSARY_RED, Items::MECHANISM)) {
    ChurchLibraryManager::itemName = item.itemName;
    return Tools::LoadScene(SCENE_CHURCH_LIBRARY);
  }
  Shout("does.not.work");
}

}  // namespace missions::church
