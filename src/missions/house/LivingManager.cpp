/*
 * Runs the living room, where closet, carpet, floorboards and picture can each be opened, and
 * where a body may be hidden in the closet or under the floor. Saved flags hold what is open and
 * where he lies; RestoreSceneState draws the room from them, and the later methods change flag and
 * picture together. Either hiding place stores a loss through Lose, and the doors to the kitchen
 * and the basement check for it before leading on. Return points follow the carpet, boards,
 * picture, basement door and car keys as they leave their places and come back.
 */
#include "missions/house/LivingManager.h"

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

constexpr std::string_view kBodyCloset = "BodyCloset";
constexpr std::string_view kBodyFloorWood = "BodyFloorWood";
// Closet, carpet, picture and floorboards are drawn as covers, so opening one fades its cover out.
// The safe and the basement door work the other way round and have a picture for the open state.
constexpr std::string_view kClosetClosed = "ClosetClosed";
constexpr std::string_view kCarpetClosed = "CarpetClosed";
constexpr std::string_view kPictureClosed = "PictureClosed";
constexpr std::string_view kSafeOpened = "SafeOpened";
// The key ring as it hangs in the open safe, there while the fixer does not hold it.
constexpr std::string_view kSafeKeys = "SafeKeys";
constexpr std::string_view kBasementDoorOpened = "BasementDoorOpened";
constexpr std::string_view kFloorWood = "FloorWood";
// Handed to Invoke as text, so it has to keep the spelling of the method in the handler list; the
// compiler does not compare the two.
constexpr std::string_view kPlayJazz = "PlayJazz";

// The record's needle takes this long to find the groove before the music starts.
constexpr float kNeedleDrop = 0.8f;

// The flag is what counts, not the picture: a shut closet hides him while he is still inside.
bool BodyInCloset() {
  return Is(PREFS_HOUSE_DEAD_BODY_IN_CLOSET);
}
bool BodyInFloor() {
  return Is(PREFS_HOUSE_DEAD_BODY_IN_WOOD);
}

}  // namespace

LOOSE_ENDS_HANDLERS(LivingManager, game::BaseManager, ClickCloset, ClickCarpet, ClickPicture, ClickSafe, ClickVinyl,
                    PlayJazz, OpenWood, PutWoodBack, GoToKitchen, GoToBasement, ClickRecords, ClickCup, ClickSofa,
                    ClickLamp, ClickPoster, ClickDrawer, ClickTapes, ClickBowl, ClickPictures, ClickBooks, ClickAshtray,
                    ClickDrawers, ClickBox, EndCloset, EndCarpet, EndPicture)

// The carpet and the boards start where they belong: their half points are the player's until they are moved.
void LivingManager::OnFirstFrame() {
  Tools::AddOnceReturnProgressPref(PREFS_HOUSE_WOOD_OPENED);
  Tools::AddOnceReturnProgressPref(PREFS_HOUSE_CARPET_OPENED);
  BaseManager::OnFirstFrame();
  Tools::ShowFax();
  // The record plays on in the next room; back here it is heard at full volume again.
  if (Is(PREFS_HOUSE_JAZZ_ON) && !Controller().ResumeAudio(Sound::jazz))
    Controller().PlayMusic(Sound::jazz, 1, true);
  else
    Controller().ChangeSmoothVolume(Sound::jazz, 1);
}

// Both pictures of the body are hidden first, and one comes back only if its hiding place is open
// and its flag says he is there.
void LivingManager::RestoreSceneState() {
  Hide(kBodyCloset);
  Hide(kBodyFloorWood);
  if (Is(PREFS_HOUSE_CLOSET_OPENED)) {
    if (BodyInCloset()) Show(kBodyCloset, game::PEOPLE);
    Hide(kClosetClosed);
  }
  const bool carpetOpen = Is(PREFS_HOUSE_CARPET_OPENED);
  const bool paintingOpen = Is(PREFS_HOUSE_PAINTING_OPENED);
  if (carpetOpen) Hide(kCarpetClosed);
  if (paintingOpen) Hide(kPictureClosed);
  // The safe can be reached only while the picture is swung aside.
  if (paintingOpen)
    Tools::SetObjectActive(Items::SAFE, game::SCENE_ELEMENTS);
  else
    Tools::SetObjectInactive(Items::SAFE);
  // The open safe needs both flags. Cracked but covered, it stays hidden; uncovered but not
  // cracked, only the closed safe can be seen.
  if (!paintingOpen || !Is(PREFS_HOUSE_SAFE_CRACKED)) Hide(kSafeOpened);
  if (Holds(Items::CAR_KEYS)) Hide(kSafeKeys);
  if (!Is(PREFS_HOUSE_BASEMENT_DOOR_OPENED)) Hide(kBasementDoorOpened);
  // Boards that are up under a closed carpet are not shown: the hole stays off and the wood stays
  // drawn until ClickCarpet uncovers them. Once both are open, the body takes the place of the
  // empty hole.
  if (carpetOpen && Is(PREFS_HOUSE_WOOD_OPENED)) {
    if (BodyInFloor())
      Show(kBodyFloorWood, game::PEOPLE);
    else
      Tools::SetObjectActive(Items::HOLE, game::SCENE_ELEMENTS);
    Hide(kFloorWood);
  } else {
    Tools::SetObjectInactive(Items::HOLE);
  }
}

// One method opens and shuts. The guard drops further clicks until EndCloset is called at the end
// of the door's fade, so the flag and the picture cannot get out of step.
void LivingManager::ClickCloset() {
  if (openingCloset_) return;
  openingCloset_ = true;
  const auto done = Then(this, &LivingManager::EndCloset);
  Play(Sound::furnitureDoor);
  if (Is(PREFS_HOUSE_CLOSET_OPENED)) {
    FadeIn(kClosetClosed, game::SCENE_ELEMENTS, done);
    if (BodyInCloset()) Hide(kBodyCloset);
    return Set(PREFS_HOUSE_CLOSET_OPENED, false);
  }
  // Shown before the door fades, so that he is already there as it clears.
  if (BodyInCloset()) Show(kBodyCloset, game::PEOPLE);
  FadeOut(kClosetClosed, done);
  Set(PREFS_HOUSE_CLOSET_OPENED);
}

void LivingManager::ClickCarpet() {
  if (openingCarpet_) return;
  openingCarpet_ = true;
  const auto done = Then(this, &LivingManager::EndCarpet);
  if (Is(PREFS_HOUSE_CARPET_OPENED)) {
    Play(Sound::textile3);
    FadeIn(kCarpetClosed, game::SCENE_ELEMENTS, done);
    if (BodyInFloor()) Hide(kBodyFloorWood);
    // The hole goes with the carpet, but PREFS_HOUSE_WOOD_OPENED is kept, so the boards are still
    // up when the carpet is opened again.
    Tools::SetObjectInactive(Items::HOLE);
    Tools::AddReturnProgressPref(PREFS_HOUSE_CARPET_OPENED);
    return Set(PREFS_HOUSE_CARPET_OPENED, false);
  }
  if (BodyInFloor()) Show(kBodyFloorWood, game::PEOPLE);
  Play(Sound::textile2);
  FadeOut(kCarpetClosed, done);
  // Catches up after a visit that began with the carpet closed over raised boards, where
  // RestoreSceneState left the hole off and the wood drawn.
  if (Is(PREFS_HOUSE_WOOD_OPENED) && !BodyInFloor()) {
    Tools::SetObjectActive(Items::HOLE, game::SCENE_ELEMENTS);
    FadeOut(kFloorWood);
  }
  // An open carpet is out of its place, so its return points go; closing it gives them back.
  Tools::RemoveReturnProgressPref(PREFS_HOUSE_CARPET_OPENED);
  Set(PREFS_HOUSE_CARPET_OPENED);
}

void LivingManager::ClickPicture() {
  if (openingPicture_) return;
  openingPicture_ = true;
  const auto done = Then(this, &LivingManager::EndPicture);
  const bool cracked = Is(PREFS_HOUSE_SAFE_CRACKED);
  if (Is(PREFS_HOUSE_PAINTING_OPENED)) {
    // Switched off at once instead of faded, so the safe takes no clicks while the picture closes
    // over it.
    Tools::SetObjectInactive(Items::SAFE);
    Play(Sound::foldingClosed);
    FadeIn(kPictureClosed, game::SCENE_ELEMENTS, done);
    Tools::AddReturnProgressPref(PREFS_HOUSE_PAINTING_OPENED);
    // The open-safe picture is on show only after cracking, so there is otherwise nothing to fade.
    if (cracked) FadeOut(kSafeOpened);
    return Set(PREFS_HOUSE_PAINTING_OPENED, false);
  }
  Tools::SetObjectActive(Items::SAFE, game::SCENE_ELEMENTS);
  Play(Sound::foldingOpen);
  FadeOut(kPictureClosed, done);
  Tools::RemoveReturnProgressPref(PREFS_HOUSE_PAINTING_OPENED);
  if (cracked) FadeIn(kSafeOpened);
  Set(PREFS_HOUSE_PAINTING_OPENED);
}

// Goes by how far the safe has come: not cracked leads to its own scene, cracked with the keys
// already held gives only a line, and cracked with the keys inside hands them over.
void LivingManager::ClickSafe() {
  if (!Is(PREFS_HOUSE_SAFE_CRACKED)) return Tools::LoadScene(SCENE_HOUSE_SAFE);
  if (Holds(Items::CAR_KEYS)) return Shout("living.safe.empty");
  Shout("living.safe.keys.inside");
  // The keys fade from the safe only if AddItem returns true; otherwise they stay in the picture.
  if (Overlay().AddItem(std::string(Items::CAR_KEYS), true, false)) FadeOut(kSafeKeys);
  Play(Sound::keys);
  Tools::RemoveReturnProgressPref(Items::CAR_KEYS);
}

// Does not touch the music itself: PlayJazz is called 0.8 seconds later and does the switching.
// The line is spoken only when the record is about to start.
void LivingManager::ClickVinyl() {
  Play(Sound::vynil);
  if (!Is(PREFS_HOUSE_JAZZ_ON)) Shout("listen.jazz");
  Invoke(kPlayJazz, kNeedleDrop);
}

// Switches the record on or off. Here it is destroyed, not paused as on the way from the kitchen
// to the backyard.
void LivingManager::PlayJazz() {
  if (Is(PREFS_HOUSE_JAZZ_ON))
    Controller().DestroyAudioSource(Sound::jazz);
  else
    Controller().PlaySound(Sound::jazz, true);
  // Flipped last, because the branch above needs the old value.
  Set(PREFS_HOUSE_JAZZ_ON, !Is(PREFS_HOUSE_JAZZ_ON));
}

void LivingManager::OpenWood() {
  const bool open = !Is(PREFS_HOUSE_WOOD_OPENED);
  Set(PREFS_HOUSE_WOOD_OPENED, open);
  if (open)
    FadeOut(kFloorWood);
  else
    FadeIn(kFloorWood);
}

// The reverse of ForceWood. A body below only fades from view: PREFS_HOUSE_DEAD_BODY_IN_WOOD and
// the stored loss remain, so closing the floor does not undo the loss.
void LivingManager::PutWoodBack() {
  if (BodyInFloor()) FadeOut(kBodyFloorWood);
  Play(Sound::woodForce);
  Set(PREFS_HOUSE_WOOD_OPENED, false);
  FadeIn(kFloorWood);
  Tools::SetObjectInactive(Items::HOLE);
  Tools::AddReturnProgressPref(PREFS_HOUSE_WOOD_OPENED);
}

// Raises the boards and takes their return points away. A body left there earlier comes back into
// view.
void LivingManager::ForceWood() {
  Play(Sound::woodForce);
  Set(PREFS_HOUSE_WOOD_OPENED);
  FadeOut(kFloorWood);
  Tools::SetObjectActive(Items::HOLE, game::SCENE_ELEMENTS);
  if (BodyInFloor()) FadeIn(kBodyFloorWood, game::PEOPLE);
  Tools::RemoveReturnProgressPref(PREFS_HOUSE_WOOD_OPENED);
}

// With a stored loss the mission ends here and the kitchen is not loaded.
void LivingManager::GoToKitchen() {
  if (FinishIfLost()) return;
  Tools::LoadScene(SCENE_HOUSE_KITCHEN, Sound::doorWoodOpen);
}

// The loss is checked before the lock, so even a locked basement door ends a lost mission.
void LivingManager::GoToBasement() {
  if (FinishIfLost()) return;
  if (Is(PREFS_HOUSE_BASEMENT_DOOR_OPENED)) return Tools::LoadScene(SCENE_HOUSE_BASEMENT, Sound::doorWoodOpen);
  Shout("door.locked");
  Play(Sound::doorLocked);
}

// From here to ClickBox the clicks speak a line and change nothing.
void LivingManager::ClickRecords() {
  Shout("living.hit.records");
}
void LivingManager::ClickCup() {
  Shout("living.hit.cup");
}
void LivingManager::ClickSofa() {
  Shout("living.hit.sofa");
}
void LivingManager::ClickLamp() {
  Shout("living.hit.lamp");
}
void LivingManager::ClickPoster() {
  Shout("living.hit.poster");
}
void LivingManager::ClickDrawer() {
  Shout("living.hit.drawer");
}
void LivingManager::ClickTapes() {
  Shout("living.hit.tapes");
}
void LivingManager::ClickBowl() {
  Shout("living.hit.bowl");
}
// Not to be confused with ClickPicture, which uncovers the safe.
void LivingManager::ClickPictures() {
  Shout("living.hit.pictures");
}
void LivingManager::ClickBooks() {
  Shout("living.hit.books");
}
void LivingManager::ClickAshtray() {
  Shout("living.hit.ashtray");
}
void LivingManager::ClickDrawers() {
  Shout("living.hit.drawers");
}
void LivingManager::ClickBox() {
  Shout("living.hit.box");
}

// Carpet and boards must both be open. A refusal comes before Take, so he stays in the briefcase
// and no loss is stored.
void LivingManager::BodyIntoFloor() {
  if (!Is(PREFS_HOUSE_WOOD_OPENED) || !Is(PREFS_HOUSE_CARPET_OPENED)) return Shout("cant.leave.him.there");
  // Keeps the kitchen from drawing him on its floor again now that he has left the briefcase.
  Set(PREFS_HOUSE_DEAD_BODY_USED);
  Take(Items::DEAD_BODY);
  Play(Sound::bodyFall3);
  FadeIn(kBodyFloorWood, game::PEOPLE);
  Set(PREFS_HOUSE_DEAD_BODY_IN_WOOD);
  Lose(1);
}

// The same course as BodyIntoFloor with one condition, the open closet. The number given to Lose
// chooses the loss key that is stored.
void LivingManager::BodyIntoCloset() {
  if (!Is(PREFS_HOUSE_CLOSET_OPENED)) return Shout("cant.leave.him.there");
  Take(Items::DEAD_BODY);
  Play(Sound::bodyFall);
  FadeIn(kBodyCloset, game::PEOPLE);
  Set(PREFS_HOUSE_DEAD_BODY_USED);
  Set(PREFS_HOUSE_DEAD_BODY_IN_CLOSET);
  Lose(2);
}

// No answer for a pair the room does not know: the mission's list says which ones it hears.
void LivingManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const game::CombinationKey pair = GetCombination(item, hotspot);
  // These keys do not fit this door, so the pair gets an answer and changes no state.
  if (pair.Is(Items::CAR_KEYS, Items::BASEMENT_DOOR)) {
    Play(Sound::doorLocked2);
    return Shout("does.not.match");
  }
  // The same keys lock and unlock. Unlocking removes the return points and adds 2 progress points
  // under the door's key; locking puts the return points back.
  if (pair.Is(Items::BASEMENT_KEYS, Items::BASEMENT_DOOR)) {
    if (Is(PREFS_HOUSE_BASEMENT_DOOR_OPENED)) {
      Set(PREFS_HOUSE_BASEMENT_DOOR_OPENED, false);
      Play(Sound::doorClose);
      FadeOut(kBasementDoorOpened);
      return Tools::AddReturnProgressPref(PREFS_HOUSE_BASEMENT_DOOR_OPENED);
    }
    Set(PREFS_HOUSE_BASEMENT_DOOR_OPENED);
    Play(Sound::metalLock1);
    FadeIn(kBasementDoorOpened);
    Tools::RemoveReturnProgressPref(PREFS_HOUSE_BASEMENT_DOOR_OPENED);
    return Tools::AddProgressPref(PREFS_HOUSE_BASEMENT_DOOR_OPENED, 2);
  }
  // The crowbar on the carpet works both ways: it raises boards that are down and lays back boards
  // that are up.
  if (pair.Is(Items::CROWBAR, Items::CARPET)) {
    if (Is(PREFS_HOUSE_WOOD_OPENED)) return PutWoodBack();
    return ForceWood();
  }
  // Hole and body come into view when the boards are up, so from here the crowbar only closes the
  // floor.
  if (pair.Is(Items::CROWBAR, Items::HOLE) || pair.Is(Items::CROWBAR, kBodyFloorWood)) return PutWoodBack();
  if (pair.Is(Items::DEAD_BODY, Items::HOLE)) return BodyIntoFloor();
  if (pair.Is(Items::DEAD_BODY, Items::CLOSET)) return BodyIntoCloset();
  // No check that the safe is cracked: in this room ClickSafe hands the keys over only after that.
  // Putting them back restores the return points it took.
  if (pair.Is(Items::CAR_KEYS, Items::SAFE)) {
    Play(Sound::keys);
    Tools::AddReturnProgressPref(Items::CAR_KEYS);
    Take(Items::CAR_KEYS);
    FadeIn(kSafeKeys, kSafeOpened);
  }
}

}  // namespace missions::house
