/*
 * Decides what the hall shows, what may be taken from the cart, and whether the player may leave.
 * RestoreSceneState first moves the maid's cart on if its time has come, then hides whatever the
 * saved keys and the briefcase say is not there. Signs, keys and sheets used on their targets come
 * in through DoCombination, which changes the keys that later clicks and restores read. The room
 * door, the laundry, the stairs and the lift make their own tests first and then go through
 * GoToScene, where traces left behind end in a loss.
 */
#include "missions/hotel/HallManager.h"

#include <string>

#include "game/inventory/GridItem.h"
#include "game/room/Interactable.h"
#include "game/scene/LoadScene.h"
#include "missions/hotel/HotelItems.h"
#include "missions/hotel/HotelScenes.h"
#include "missions/hotel/HotelSteps.h"

namespace missions::hotel {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = HotelItems;

namespace {

constexpr std::string_view kDoorOpened = "LoundryDoorOpened";
// This name and kRoomSign are clickable spots, switched on and off; the four longer sign names are
// the pictures that fade.
constexpr std::string_view kNextRoomSign = "NextRoomSign";
constexpr std::string_view kRoomSign = "RoomSign";
constexpr std::string_view kNextRoomSignYes = "NextRoomSignYes";
constexpr std::string_view kNextRoomSignNo = "NextRoomSignNo";
constexpr std::string_view kRoomSignYes = "RoomSignYes";
constexpr std::string_view kRoomSignNo = "RoomSignNo";

bool CartShown() {
  return Is(PREFS_HOTEL_LAUNDRY_CAR_SHOWN);
}
bool LaundryOpen() {
  return Is(PREFS_HOTEL_LAUNDRY_DOOR_OPENED);
}
// The yes sign still hangs at the next room: the maid takes it in with her when the cart comes.
bool NextRoomYesShows() {
  // The key stays set while the cart is here, and GoToScene still reads it; only the picture and
  // the spot treat the sign as gone.
  return Is(PREFS_HOTEL_NEXT_ROOM_SIGN_YES) && !CartShown();
}

}  // namespace

// The ten public click methods; the private helpers are not listed.
LOOSE_ENDS_HANDLERS(HallManager, game::BaseManager, PickUpKeys, PickUpSheets, ReturnKeys, ClickNextRoomSignNo,
                    ClickRoomSignYes, ClickRoomSignNo, ClickRoomDoor, ClickLoundryDoor, ClickStairs, ClickElevator)

void HallManager::RestoreSceneState() {
  // Once the laundry is open and the clean sheets are gone from the cart, the maid moves on, taking the yes sign;
  // never while the fixer still has her keys, or they could not go back.
  if (LaundryOpen() && (Is(PREFS_HOTEL_CLEAN_SHEETS_USED) || Holds(Items::SHEETS)) && !Holds(Items::KEYS)) {
    // The fixer comes back to an empty place by 504 and is told where the cart went.
    if (CartShown()) Shout("hall.cart.gone");
    // Cleared before the tests below, so the same pass already hides the cart and the sign. It
    // also keeps the line about the missing cart from being said again on the next visit.
    Set(PREFS_HOTEL_LAUNDRY_CAR_SHOWN, false);
    Set(PREFS_HOTEL_NEXT_ROOM_SIGN_YES, false);
  }
  // With the cart here, only what was taken from it is hidden; without it, the cart, keys and
  // sheets all go together.
  if (CartShown()) {
    if (Is(PREFS_HOTEL_CLEAN_SHEETS_USED) || Holds(Items::SHEETS)) HideWithSpot(Items::SHEETS);
    if (Holds(Items::KEYS)) HideWithSpot(Items::KEYS);
  } else {
    for (const std::string_view name : {Items::LAUNDRY_CAR, Items::KEYS, Items::SHEETS}) HideWithSpot(name);
  }
  if (!LaundryOpen()) Hide(kDoorOpened);
  // Exactly one of the two camera pictures is hidden, so the other shows the camera's state.
  Hide(Is(PREFS_HOTEL_CAMERA_DISABLED) ? "CameraOn" : "CameraOff");
  if (!NextRoomYesShows()) Hide(kNextRoomSignYes);
  if (!Is(PREFS_HOTEL_NEXT_ROOM_SIGN_NO)) Hide(kNextRoomSignNo);
  if (!Is(PREFS_HOTEL_ROOM_SIGN_YES)) Hide(kRoomSignYes);
  // The saved key alone is not enough: a sign that is back in the briefcase is not drawn on the
  // door, even if its key is still set.
  const bool noOnDoor = Is(PREFS_HOTEL_ROOM_SIGN_NO) && !Holds(Items::SIGN_NO);
  if (!noOnDoor) Hide(kRoomSignNo);
  UpdateNextRoomSpot();
  if (!Is(PREFS_HOTEL_ROOM_SIGN_YES) && !noOnDoor) SpotOff(kRoomSign);
}

// The next room's mark follows its signs: lit while one of them hangs there.
void HallManager::UpdateNextRoomSpot() {
  if (NextRoomYesShows() || Is(PREFS_HOTEL_NEXT_ROOM_SIGN_NO))
    SpotOn(kNextRoomSign);
  else
    SpotOff(kNextRoomSign);
}

void HallManager::PickUpKeys() {
  // Once the laundry is open the keys have done their work. Before that, the camera must be
  // blinded with the multiplexor on floor 5 of the cable box.
  if (LaundryOpen()) return Shout("dont.need.them.anymore");
  if (!Is(PREFS_HOTEL_CAMERA_DISABLED)) return Shout("hall.camera.transmitting");
  PickUp(Items::KEYS, Spot(Items::KEYS));
}

void HallManager::PickUpSheets() {
  if (!Is(PREFS_HOTEL_CAMERA_DISABLED)) return Shout("hall.camera.transmitting");
  // The spot goes dark only if the briefcase reports that the sheets were added.
  if (Overlay().AddItem(std::string(Items::SHEETS), true, true, true, false)) SpotOff(Items::SHEETS);
}

// No key is written: whether the keys are gone is read from the briefcase. Putting them back lets
// the next RestoreSceneState move the cart on.
void HallManager::ReturnKeys() {
  Play(Sound::keys);
  Take(Items::KEYS);
  FadeIn(Items::KEYS);
  SpotOn(Items::KEYS);
}

// A sign taken back off a door; a second tap during its fade finds the key already cleared and does nothing.
void HallManager::ClickNextRoomSignNo() {
  if (!Is(PREFS_HOTEL_NEXT_ROOM_SIGN_NO)) return;
  Play(Sound::paperFlip2);
  Set(PREFS_HOTEL_NEXT_ROOM_SIGN_NO, false);
  Overlay().AddItem(std::string(Items::SIGN_NO), true, false, false, false);
  FadeOut(kNextRoomSignNo);
  // Must follow the clearing of the key, which this reads; the spot stays lit if the yes sign
  // still shows.
  UpdateNextRoomSpot();
}

void HallManager::ClickRoomSignYes() {
  if (!Is(PREFS_HOTEL_ROOM_SIGN_YES)) return;
  Play(Sound::paperFlip2);
  Set(PREFS_HOTEL_ROOM_SIGN_YES, false);
  Overlay().AddItem(std::string(Items::SIGN_YES), true, false, false, false);
  FadeOut(kRoomSignYes);
  // Both signs share one spot on this door, so it stays lit while the other one hangs.
  if (!Is(PREFS_HOTEL_ROOM_SIGN_NO)) SpotOff(kRoomSign);
}

// This sign cannot be taken down again by a click; the line heard when it was hung is repeated.
void HallManager::ClickRoomSignNo() {
  Shout("hall.sign.no.room");
}

void HallManager::ClickRoomDoor() {
  // Tested before the keys, so with the body in the tank the mission ends even while the keys are
  // held. On the stairs the keys are tested first.
  if (Is(PREFS_HOTEL_DEAD_BODY_IN_TANK)) return Controller().FinishMission();
  if (LaundryOpen() && Holds(Items::KEYS)) return Shout("put.keys.back");
  GoToScene(SCENE_HOTEL_ROOM, Sound::doorWoodOpen);
}

void HallManager::ClickLoundryDoor() {
  if (!LaundryOpen()) {
    Shout("door.locked");
    return Play(Sound::doorLocked);
  }
  if (Holds(Items::KEYS)) return Shout("put.keys.back");
  // The way in stays open before the job is done, while the handle is carried, or while the valve
  // is placed. Only when none of these holds does the click shut the door and earn the return
  // credit.
  if (Holds(Items::HANDLE) || !Won() || Is(PREFS_HOTEL_VALVE_PLACED))
    return GoToScene(SCENE_HOTEL_LOUNDRY, Sound::footsteps);
  // After the job, with the tap handle back on its tap, the door is shut as it was found.
  Play(Sound::doorClose);
  FadeOut(kDoorOpened);
  Set(PREFS_HOTEL_LAUNDRY_DOOR_OPENED, false);
  Tools::AddReturnProgressPref(PREFS_HOTEL_LAUNDRY_DOOR_OPENED);
}

void HallManager::ClickStairs() {
  if (LaundryOpen() && Holds(Items::KEYS)) return Shout("put.keys.back");
  if (Is(PREFS_HOTEL_DEAD_BODY_IN_TANK)) return Controller().FinishMission();
  GoToScene(SCENE_HOTEL_TERRACE, Sound::footsteps);
}

void HallManager::ClickElevator() {
  if (LaundryOpen() && Holds(Items::KEYS)) return Shout("put.keys.back");
  // These losses belong to the lift alone: carrying the body gives 12, carrying the bloody sheets
  // gives 13. They come before the finish, so a body in the tank does not excuse sheets in hand.
  if (Holds(Items::DEAD_BODY)) return LoseNow(12);
  if (Holds(Items::BLOOD_SHEETS)) return LoseNow(13);
  if (Is(PREFS_HOTEL_DEAD_BODY_IN_TANK) || Is(PREFS_HOTEL_DEAD_BODY_VAULT)) return Controller().FinishMission();
  GoToScene(SCENE_HOTEL_PARKING, Sound::elevatorDoorRing);
}

void HallManager::GoToScene(std::string_view scene, game::Clip effect) {
  // The order picks which loss is told when several apply: sheets in the laundry first, then
  // sheets in the trash with water running, then the signs.
  if (Is(PREFS_HOTEL_BLOOD_SHEETS_LAUNDRY)) return LoseNow(15);
  if (WaterRuns() && Is(PREFS_HOTEL_BLOOD_SHEETS_TRASH)) return LoseNow(16);
  // Yes on the next room alone loses, and adding no on the own room cures it. Yes on the own room
  // loses whatever else hangs.
  if ((Is(PREFS_HOTEL_NEXT_ROOM_SIGN_YES) && !Is(PREFS_HOTEL_ROOM_SIGN_NO)) || Is(PREFS_HOTEL_ROOM_SIGN_YES)) {
    // The maid walks in on the room; the signs come back to the fixer for the next try.
    for (const std::string_view sign : {Items::SIGN_NO, Items::SIGN_YES})
      if (!Holds(sign)) Overlay().AddItem(std::string(sign), false, false);
    return LoseNow(17);
  }
  // The vault finishes the mission only after the checks above have passed.
  if (Is(PREFS_HOTEL_DEAD_BODY_VAULT)) return Controller().FinishMission();
  Tools::LoadScene(scene, effect);
}

void HallManager::HangSign(std::string_view sign, std::string_view sprite, std::string_view key, std::string_view line,
                           game::Clip sound) {
  // Shared by all four sign pairs. Lighting the spot, bringing the cart and giving credit differ
  // by door, so the callers do those.
  Play(sound);
  Shout(line);
  Take(sign);
  Set(key);
  FadeIn(sprite);
}

void HallManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if (pair.Is(Items::KEYS, Items::LAUNDRY_DOOR)) {
    // The same pair has two meanings: the first use opens the door, a later one puts the keys back
    // on the cart.
    if (LaundryOpen()) return ReturnKeys();
    Play(Sound::metalLock1);
    FadeIn(kDoorOpened);
    Earn(PREFS_HOTEL_LAUNDRY_DOOR_OPENED, 1);
    return Shout("put.keys.back");
  }
  if (pair.Is(Items::SIGN_YES, Items::NEXT_ROOM_DOOR)) {
    HangSign(Items::SIGN_YES, kNextRoomSignYes, PREFS_HOTEL_NEXT_ROOM_SIGN_YES, "hall.sign.yes.next.room",
             Sound::paperFlip);
    SpotOn(kNextRoomSign);
    // The cart needs yes next door and no on the own door, in either order, so the other branch
    // makes the mirrored test. Only the key is set here; the cart is not faded in.
    if (Is(PREFS_HOTEL_ROOM_SIGN_NO)) Set(PREFS_HOTEL_LAUNDRY_CAR_SHOWN);
    // Credit goes to PREFS_HOTEL_ROOM_SIGN_YES, the key HotelHints lists, although the sign hangs
    // next door.
    return Tools::AddProgressPref(PREFS_HOTEL_ROOM_SIGN_YES, 1);
  }
  if (pair.Is(Items::SIGN_NO, Items::NEXT_ROOM_DOOR)) {
    HangSign(Items::SIGN_NO, kNextRoomSignNo, PREFS_HOTEL_NEXT_ROOM_SIGN_NO, "hall.sign.no.next.room",
             Sound::paperFlip2);
    return SpotOn(kNextRoomSign);
  }
  // Allowed, but it earns nothing, and leaving the hall with this sign up is loss 17.
  if (pair.Is(Items::SIGN_YES, Items::ROOM_DOOR)) {
    HangSign(Items::SIGN_YES, kRoomSignYes, PREFS_HOTEL_ROOM_SIGN_YES, "hall.sign.yes.room", Sound::paperFlip2);
    return SpotOn(kRoomSign);
  }
  if (pair.Is(Items::SIGN_NO, Items::ROOM_DOOR)) {
    HangSign(Items::SIGN_NO, kRoomSignNo, PREFS_HOTEL_ROOM_SIGN_NO, "hall.sign.no.room", Sound::paperFlip);
    SpotOn(kRoomSign);
    if (Is(PREFS_HOTEL_NEXT_ROOM_SIGN_YES)) Set(PREFS_HOTEL_LAUNDRY_CAR_SHOWN);
    return Tools::AddProgressPref(PREFS_HOTEL_ROOM_SIGN_NO, 1);
  }
  if (pair.Is(Items::SHEETS, Items::LAUNDRY_CAR)) {
    Play(Sound::textile3);
    Take(Items::SHEETS);
    FadeIn(Items::SHEETS);
    SpotOn(Items::SHEETS);
    // Sheets put back are no longer gone from the cart, so their return credit is removed.
    return Tools::RemoveReturnProgressPref(Items::SHEETS);
  }
  if (pair.Is(Items::KEYS, Items::LAUNDRY_CAR) || pair.Is(Items::KEYS, Items::SHEETS)) return ReturnKeys();
  Shout("does.not.work");
}

}  // namespace missions::hotel
