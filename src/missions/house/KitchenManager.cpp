/*
 * Runs the kitchen from saved flags and the contents of the briefcase. RestoreSceneState draws the
 * room from them on entry, and the click and pick-up methods then change flag and picture
 * together, so that the next visit draws the same room. Fridge, oven and counter each have a guard
 * that drops clicks until the running fade calls its EndFade method. Items dragged onto the scene
 * arrive in DoCombination, which sends things being put back to the Return methods and handles the
 * back door, the blood and the tap itself.
 */
#include "missions/house/KitchenManager.h"

#include <string>

#include "game/cues/OnceOnlyCues.h"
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

constexpr std::string_view kCalendar = "Calendar";
// Door and calendar take turns: this one is active while the fridge is open, the calendar while it
// is shut.
constexpr std::string_view kFridgeDoor = "FridgeDoor";
constexpr std::string_view kFridgeOpened = "FridgeOpened";
// The empty bottle at the back of the open fridge, there while the fixer holds no bottle.
constexpr std::string_view kFridgeBottle = "FridgeBottle";
constexpr std::string_view kOvenOpened = "OvenOpened";
// The counter and the back door have a picture for their closed state, the fridge and the oven for
// their open one. Opening the counter therefore fades this out, where opening the oven fades its
// picture in.
constexpr std::string_view kCounterClosed = "CounterClosed";
constexpr std::string_view kDoorClosed = "DoorClosed";
// Kept from the first build of the game, so that the music of a win already heard is not heard again.
constexpr std::string_view kSuccessMusicPlayed = "trainSuccessMusicPlayed";

// The record player in the living room, heard through the wall.
constexpr float kJazzThroughTheWall = 0.25f;
constexpr float kHum = 0.5f;

}  // namespace

LOOSE_ENDS_HANDLERS(KitchenManager, game::BaseManager, ClickFridge, ClickFridgeDoor, ClickOven, ClickCounter,
                    PickUpBleach, PickUpGloves, PickUpDeadBody, ReturnBleach, ReturnGloves, ReturnBottle, ClickCalendar,
                    GoToLiving, GoToBackyard, ClickBroom, ClickWindow, ClickTopCounters, ClickCan, ClickSoap, ClickTap,
                    ClickPan, ClickDishes, EndFadeFridge, EndFadeOven, EndFadeCounter)

void KitchenManager::OnFirstFrame() {
  BaseManager::OnFirstFrame();
  // One tube, one hum: coming back from the calendar finds it still humming.
  if (!Controller().IsAudioPlaying(Sound::loopAmbientFluorecent))
    Controller().PlaySound(Sound::loopAmbientFluorecent, kHum, true);
  // PlayMusic is reached only when the flag is set and ResumeAudio returns false. A record that
  // was resumed, or one that is switched off, goes to the volume change instead.
  if (Is(PREFS_HOUSE_JAZZ_ON) && !Controller().ResumeAudio(Sound::jazz))
    Controller().PlayMusic(Sound::jazz, kJazzThroughTheWall, true);
  else
    Controller().ChangeSmoothVolume(Sound::jazz, kJazzThroughTheWall);
}

// Sets the end state directly, without sounds or fades. A click that changes a flag has to leave
// the scene as this method would draw it from that flag.
void KitchenManager::RestoreSceneState() {
  if (Holds(Items::GLOVES)) HideWithSpot(Items::GLOVES);
  if (Holds(Items::BLEACH)) Hide(Items::BLEACH);
  // Both tests are needed: he is in the briefcase while carried, and the flag takes over once he
  // has been hidden somewhere. RestartHouseMission clears the flag, which lets him lie here again.
  if (Is(PREFS_HOUSE_DEAD_BODY_USED) || Holds(Items::DEAD_BODY)) HideWithSpot(Items::DEAD_BODY);
  // Full and empty are the same bottle, so holding either leaves the place in the fridge bare.
  if (Holds(Items::EMPTY_BOTTLE) || Holds(Items::WATER_BOTTLE)) Hide(kFridgeBottle);
  if (Is(PREFS_HOUSE_FRIDGE_OPENED)) {
    // The calendar hangs on the door, which now stands open at the side.
    Tools::SetObjectInactive(kCalendar);
    SpotOff(kCalendar);
  } else {
    Tools::SetObjectInactive(kFridgeDoor);
    Hide(kFridgeOpened);
  }
  if (!Is(PREFS_HOUSE_OVEN_OPENED)) Hide(kOvenOpened);
  // Bleach in the briefcase was hidden above. Otherwise it follows the counter: shown when open,
  // hidden when shut.
  if (Is(PREFS_HOUSE_COUNTER_OPENED)) {
    if (!Holds(Items::BLEACH)) Show(Items::BLEACH, game::ITEMS);
    Hide(kCounterClosed);
  } else if (!Holds(Items::BLEACH)) {
    Hide(Items::BLEACH);
  }
  if (Is(PREFS_HOUSE_BACKYARD_DOOR_OPENED)) Hide(kDoorClosed);
  if (Is(PREFS_HOUSE_BLOOD_CLEANED)) Hide(Items::BLOOD);
}

// Into the briefcase with its banner, sound and point; the mark goes and the return points with it even when the
// briefcase is full, so that the next visit shows the thing back in its place.
void KitchenManager::PickUpCounting(std::string_view item) {
  Overlay().AddItem(std::string(item));
  SpotOff(item);
  Tools::RemoveReturnProgressPref(item);
}

// What a click does depends on how far the player has come. From a fresh start the first click
// opens the fridge, the second only speaks a line, the third hands over the empty bottle and a
// fourth finds nothing more to take.
void KitchenManager::ClickFridge() {
  if (openingFridge_) return;
  openingFridge_ = true;
  if (!Is(PREFS_HOUSE_FRIDGE_OPENED)) {
    Play(Sound::doorCabinetOpen);
    Tools::SetObjectActive(kFridgeDoor, game::SCENE_ELEMENTS);
    Tools::SetObjectInactive(kCalendar);
    FadeIn(kFridgeOpened, game::SCENE_ELEMENTS, Then(this, &KitchenManager::EndFadeFridge));
    Set(PREFS_HOUSE_FRIDGE_OPENED);
    // Returns with the guard still set; EndFadeFridge clears it when the fade is done.
    return SpotOff(kCalendar);
  }
  // No fade starts on the paths below, so no callback would clear the guard and the fridge would
  // stop answering.
  openingFridge_ = false;
  if (!Is(PREFS_HOUSE_CLICK_FRIDGE_ONCE)) {
    Set(PREFS_HOUSE_CLICK_FRIDGE_ONCE);
    return Shout("kitchen.fridge.click.once");
  }
  if (Holds(Items::EMPTY_BOTTLE) || Holds(Items::WATER_BOTTLE)) return Shout("kitchen.fridge.open");
  Overlay().AddItem(std::string(Items::EMPTY_BOTTLE));
  Tools::RemoveReturnProgressPref(Items::EMPTY_BOTTLE);
  Hide(kFridgeBottle);
  Shout("kitchen.fridge.bottle");
}

// Shares its guard with ClickFridge, so the door cannot be shut while the fridge is still fading
// open.
void KitchenManager::ClickFridgeDoor() {
  if (openingFridge_) return;
  openingFridge_ = true;
  Play(Sound::doorCabinetClose);
  Tools::SetObjectInactive(kFridgeDoor);
  Tools::SetObjectActive(kCalendar, game::SCENE_ELEMENTS);
  FadeOut(kFridgeOpened, Then(this, &KitchenManager::EndFadeFridge));
  Set(PREFS_HOUSE_FRIDGE_OPENED, false);
  SpotOn(kCalendar);
}

// The flag changes at once and the fade follows. Leaving the room halfway through therefore still
// restores the oven in its new state.
void KitchenManager::ClickOven() {
  if (openingOven_) return;
  openingOven_ = true;
  const auto done = Then(this, &KitchenManager::EndFadeOven);
  if (Is(PREFS_HOUSE_OVEN_OPENED)) {
    Play(Sound::doorCabinetClose);
    FadeOut(kOvenOpened, done);
    return Set(PREFS_HOUSE_OVEN_OPENED, false);
  }
  Play(Sound::doorCabinetOpen);
  FadeIn(kOvenOpened, game::SCENE_ELEMENTS, done);
  Set(PREFS_HOUSE_OVEN_OPENED);
}

void KitchenManager::ClickCounter() {
  if (openingCounter_) return;
  openingCounter_ = true;
  // Given to the fade of the counter front alone, which runs in both directions. The bleach fade
  // runs only when the bottle is here, so it could not be relied on to clear the guard.
  const auto done = Then(this, &KitchenManager::EndFadeCounter);
  const bool bleachHere = !Holds(Items::BLEACH);
  if (Is(PREFS_HOUSE_COUNTER_OPENED)) {
    Play(Sound::foldingClosed);
    FadeIn(kCounterClosed, game::SCENE_ELEMENTS, done);
    if (bleachHere) FadeOut(Items::BLEACH);
    return Set(PREFS_HOUSE_COUNTER_OPENED, false);
  }
  Play(Sound::foldingOpen);
  if (bleachHere) FadeIn(Items::BLEACH, game::ITEMS);
  FadeOut(kCounterClosed, done);
  Set(PREFS_HOUSE_COUNTER_OPENED);
}

void KitchenManager::PickUpBleach() {
  Overlay().AddItem(std::string(Items::BLEACH));
  Tools::RemoveReturnProgressPref(Items::BLEACH);
}

void KitchenManager::PickUpGloves() {
  PickUpCounting(Items::GLOVES);
}

// Unlike the gloves and the bleach, he has no return points to take away.
void KitchenManager::PickUpDeadBody() {
  Overlay().AddItem(std::string(Items::DEAD_BODY));
  SpotOff(Items::DEAD_BODY);
}

// The counter is checked before Take, so a refusal leaves the bleach in the briefcase.
void KitchenManager::ReturnBleach() {
  if (!Is(PREFS_HOUSE_COUNTER_OPENED)) return Shout("door.closed");
  Take(Items::BLEACH);
  FadeIn(Items::BLEACH, game::ITEMS);
  Tools::AddReturnProgressPref(Items::BLEACH);
}

// Undoes PickUpGloves step by step: the picture, the mark and the return points all come back.
void KitchenManager::ReturnGloves() {
  Play(Sound::textile1);
  Take(Items::GLOVES);
  FadeIn(Items::GLOVES, game::ITEMS);
  SpotOn(Items::GLOVES);
  Tools::AddReturnProgressPref(Items::GLOVES);
}

// Full or empty, the bottle goes back among the others; its return points are the empty one's either way.
void KitchenManager::ReturnBottle(std::string_view item) {
  Play(Sound::waterEnd);
  Take(item);
  Tools::AddReturnProgressPref(Items::EMPTY_BOTTLE);
  Show(kFridgeBottle, kFridgeOpened);
}

// The hum is left playing here, unlike at the two doors, and OnFirstFrame finds it on the way
// back.
void KitchenManager::ClickCalendar() {
  Tools::LoadScene(SCENE_HOUSE_CALENDAR);
}

// Without this the hum would go on in the living room. The jazz is left alone, since the living
// room turns it up itself.
void KitchenManager::GoToLiving() {
  Controller().DestroyAudioSource(Sound::loopAmbientFluorecent);
  Tools::LoadScene(SCENE_HOUSE_LIVING, Sound::doorWoodOpen);
}

void KitchenManager::GoToBackyard() {
  if (!Is(PREFS_HOUSE_BACKYARD_DOOR_OPENED)) {
    Shout("door.locked");
    return Play(Sound::doorLocked);
  }
  Controller().DestroyAudioSource(Sound::loopAmbientFluorecent);
  Tools::LoadScene(SCENE_HOUSE_BACKYARD, Sound::footsteps);
  // Paused, not destroyed, so that ResumeAudio in OnFirstFrame can pick the record up again.
  Controller().PauseAudio(Sound::jazz);
}

// The clicks from here to ClickDishes speak a line and change no state.
void KitchenManager::ClickBroom() {
  Shout("kitchen.hit.broom");
}
void KitchenManager::ClickWindow() {
  Shout("kitchen.hit.window");
}
void KitchenManager::ClickTopCounters() {
  Shout("kitchen.hit.top.counters");
}
void KitchenManager::ClickCan() {
  Shout("kitchen.hit.can");
}
void KitchenManager::ClickSoap() {
  Shout("kitchen.hit.laundry.soap");
}
void KitchenManager::ClickTap() {
  Shout("kitchen.hit.tap");
}
void KitchenManager::ClickPan() {
  Shout("kitchen.hit.pan");
}
void KitchenManager::ClickDishes() {
  Shout("kitchen.hit.dishes");
}

// The first matching branch returns, so the order of the tests matters.
void KitchenManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const std::string& dragged = item.itemName;
  // After a win these things go back wherever they are dropped. An empty bottle dragged to the tap
  // returns to the fridge instead of being filled. Bleach on blood is left out, so that it still
  // reaches the cleaning below.
  if (Won()) {
    if (dragged == Items::BLEACH && hotspot.Name() != Items::BLOOD) return ReturnBleach();
    if (dragged == Items::GLOVES) return ReturnGloves();
    if (dragged == Items::WATER_BOTTLE || dragged == Items::EMPTY_BOTTLE) return ReturnBottle(dragged);
  }
  const game::CombinationKey pair = GetCombination(item, hotspot);
  // The same keys lock and unlock. Unlocking takes the door's return points away and locking gives
  // them back.
  if (pair.Is(Items::CAR_KEYS, Items::BACKYARD_DOOR)) {
    if (Is(PREFS_HOUSE_BACKYARD_DOOR_OPENED)) {
      Set(PREFS_HOUSE_BACKYARD_DOOR_OPENED, false);
      Play(Sound::doorClose);
      FadeIn(kDoorClosed);
      return Tools::AddReturnProgressPref(PREFS_HOUSE_BACKYARD_DOOR_OPENED);
    }
    Set(PREFS_HOUSE_BACKYARD_DOOR_OPENED);
    Play(Sound::metalLock1);
    FadeOut(kDoorClosed);
    Tools::RemoveReturnProgressPref(PREFS_HOUSE_BACKYARD_DOOR_OPENED);
    return Earn(PREFS_HOUSE_BACKYARD_DOOR_OPENED, 1);
  }
  if (pair.Is(Items::BLOOD, Items::BLEACH)) {
    Play(Sound::cleaning);
    // Success is stored here only if the pool's hole is already fixed and painted. In the other
    // order the cleaning earns its 2 points and the win is left to a later step.
    if (Is(PREFS_HOUSE_HOLE_POOL_FIXED_PAINTED)) {
      Set(PREFS_HOUSE_SUCCESS);
      Tools::PlayMusic(kSuccessMusicPlayed, Sound::voyeur);
    }
    FadeOut(Items::BLOOD);
    // The bleach stays in the briefcase, to be put back under the counter.
    return Earn(PREFS_HOUSE_BLOOD_CLEANED, 2);
  }
  if (pair.Is(Items::GLOVES, Items::SHELF) || pair.Is(Items::GLOVES, Items::CAN)) return ReturnGloves();
  if (pair.Is(Items::BLEACH, Items::COUNTER)) return ReturnBleach();
  if (pair.Is(Items::DEAD_BODY, Items::FLOOR)) {
    // He lies where he was found; nothing of the job changes.
    Play(Sound::bodyFall);
    // PREFS_HOUSE_DEAD_BODY_USED stays unset, so RestoreSceneState goes on drawing him here.
    Take(Items::DEAD_BODY);
    FadeIn(Items::DEAD_BODY, game::ITEMS);
    return SpotOn(Items::DEAD_BODY);
  }
  // Both answers are refusals and he stays in the briefcase; the door only decides which line is
  // spoken.
  if (pair.Is(Items::DEAD_BODY, Items::OVEN))
    return Shout(Is(PREFS_HOUSE_OVEN_OPENED) ? "oven.not.fit" : "oven.closed");
  if (pair.Is(Items::EMPTY_BOTTLE, Items::TAP)) {
    Shout("bottle.full.water");
    // The empty bottle goes before the full one comes, so the fixer does not hold both.
    Take(Items::EMPTY_BOTTLE);
    Overlay().AddItem(std::string(Items::WATER_BOTTLE));
    return Play(Sound::waterEnd);
  }
  // The dragged name is passed on because Take has to remove the bottle actually held, full or
  // empty.
  if (pair.Is(Items::EMPTY_BOTTLE, Items::FRIDGE) || pair.Is(Items::WATER_BOTTLE, Items::FRIDGE))
    return ReturnBottle(dragged);
  if (pair.Is(Items::CROWBAR, Items::DEAD_BODY)) return Shout("already.dead");
  // Reached by listed pairs that have no branch here, such as the full bottle on the tap before a
  // win.
  Shout("does.not.work");
}

}  // namespace missions::house
