/*
 * Runs the hotel room: what can be taken from it and put back, the closet and TV table that open
 * and shut, and the ways out by window and door. Each change is stored as a flag when the click is
 * made, and RestoreSceneState rebuilds the picture from those flags and from what the fixer holds.
 * DoCombination sorts the dragged items and calls the same small methods that put things back.
 * Losses stored here or in the street are settled in ClickDoor, and CheckLost shows the police on
 * the next load once the mission is lost.
 */
#include "missions/hotel/RoomManager.h"

#include <array>

#include "engine/Skeleton.h"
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

constexpr std::string_view kShouts = "Shouts";
constexpr std::string_view kBodyCloset = "BodyCloset";
constexpr std::string_view kClosetClosed = "ClosetClosed";
constexpr std::string_view kCoat = "Coat";
constexpr std::string_view kDoorOpen = "DoorOpen";
constexpr std::string_view kEvacuationPlan = "EvacuationPlan";
constexpr std::string_view kTvTableClosed = "TvTableClosed";

// The closet's bi-fold doors fold open or shut in this time, as "ClosetClosed" draws them frame by frame.
constexpr float kClosetSwing = 0.45f;

// True while either sign hangs on either door. The two signs are picked up together, so one of
// them hanging anywhere means that the pair has left its first place.
bool AnySignHangs() {
  return Is(PREFS_HOTEL_NEXT_ROOM_SIGN_YES) || Is(PREFS_HOTEL_NEXT_ROOM_SIGN_NO) || Is(PREFS_HOTEL_ROOM_SIGN_YES) ||
         Is(PREFS_HOTEL_ROOM_SIGN_NO);
}

}  // namespace

LOOSE_ENDS_HANDLERS(RoomManager, game::BaseManager, PickUpDeadBody, PickUpBloodSheets, PickUpBedBars, PickUpSigns,
                    CloseDoor, ClickCloset, ClickCoat, ClickTVTable, ClickMultiplexor, ClickWindow, ClickDoor,
                    ReturnMultiplexor, AddCleanSheets, EndFadeCloset, EndFadeTVTable, CheckLost)

void RoomManager::RestoreSceneState() {
  // A throw from the window that a quit cut short must not happen at the next look at the street.
  Set(PREFS_HOTEL_DEAD_BODY_THROWN_WINDOW, false);
  // The box and its bare cable take turns: with the box in his hands or in use elsewhere the cable
  // shows, otherwise the box covers it.
  if (Is(PREFS_HOTEL_MULTIPLEXOR_USED) || Holds(Items::MULTIPLEXOR))
    HideWithSpot(Items::MULTIPLEXOR);
  else
    Hide(Items::CABLE_TV);
  if (Is(PREFS_HOTEL_BED_BARS_USED) || Holds(Items::BED_BARS)) HideWithSpot(Items::BED_BARS);
  if (Is(PREFS_HOTEL_BLOOD_SHEETS_USED) || Holds(Items::BLOOD_SHEETS)) Hide(Items::BLOOD_SHEETS);
  // The other way round from the bloody sheets: clean ones are not in the room at first and show
  // only once they have been put on the bed.
  if (Holds(Items::SHEETS) || !Is(PREFS_HOTEL_CLEAN_SHEETS_USED)) Hide(Items::SHEETS);
  if (Is(PREFS_HOTEL_DEAD_BODY_USED) || Holds(Items::DEAD_BODY)) HideWithSpot(Items::DEAD_BODY);
  // Read with true as the fallback, here and in ClickDoor, so the door counts as open until
  // CloseDoor stores false. The signs can only be reached with the door shut.
  if (Is(PREFS_HOTEL_ROOM_DOOR_OPENED, true)) {
    HideWithSpot(Items::SIGNS);
    // The plan hangs on the door's inside, which only the shut door shows.
    Tools::SetObjectInactive(kEvacuationPlan);
  } else {
    HideWithSpot(kDoorOpen);
    if (Holds(Items::SIGN_NO) || Holds(Items::SIGN_YES) || AnySignHangs()) HideWithSpot(Items::SIGNS);
  }
  if (Is(PREFS_HOTEL_CLOSET_OPENED)) {
    if (!Is(PREFS_HOTEL_DEAD_BODY_IN_CLOSET)) Hide(kBodyCloset);
    Hide(kClosetClosed);
  } else {
    // The coat hangs behind the doors, so it is there to click only while the closet is open;
    // ClickCloset switches it in the same way.
    Tools::SetObjectInactive(kCoat);
    Hide(kBodyCloset);
  }
  if (Is(PREFS_HOTEL_TV_TABLE_OPENED)) Hide(kTvTableClosed);
  // Needed on every load, lost or not, because it is also what hides the police sprites.
  CheckLost();
  // A loss on the roof brings the fixer back here; the roof's birds stay up there.
  StopSound(Sound::loopBirds);
  // The alarm carries on from the street and is heard faintly in here; the street sets it back to
  // 1.
  if (Controller().IsAudioPlaying(Sound::carAlarm)) Controller().SetVolumeToTrack(Sound::carAlarm, 0.2f);
}

void RoomManager::PickUpDeadBody() {
  PickUp(Items::DEAD_BODY, Spot(Items::DEAD_BODY));
  Shout("room.take.body");
}

void RoomManager::PickUpBloodSheets() {
  PickUp(Items::BLOOD_SHEETS);
}

void RoomManager::PickUpBedBars() {
  PickUp(Items::BED_BARS, Spot(Items::BED_BARS));
  // Taking the bars gives up their return point; ReturnBedBars earns it again.
  Tools::RemoveReturnProgressPref(Items::BED_BARS);
  Shout("room.take.bars");
}

void RoomManager::PickUpSigns() {
  // Once the job is won the signs must stay on the door, so they can no longer be taken.
  if (Won()) return Shout("should.leave.it.there");
  Hide(Items::SIGNS);
  // Both come off the door with the one click, so one card shows the pair.
  PickUpTogether({Items::SIGN_NO, Items::SIGN_YES}, Items::SIGNS);
  SpotOff(Items::SIGNS);
}

// Shutting the door works one way: its spot goes off and no method here stores the flag as true
// again. The plan and the signs appear together, as both are on the inside of the door.
void RoomManager::CloseDoor() {
  SpotOff(kDoorOpen);
  Set(PREFS_HOTEL_ROOM_DOOR_OPENED, false);
  FadeOut(kDoorOpen);
  Tools::SetObjectActive(kEvacuationPlan, game::SCENE_ELEMENTS);
  Play(Sound::doorWoodClose);
  FadeIn(Items::SIGNS, game::ITEMS);
  SpotOn(Items::SIGNS);
  Shout("room.door.shut");
}

// The lock holds from the click until SwingCloset calls EndFadeCloset, so a second click cannot
// turn the doors halfway. The flag is stored at once and not after the swing, so a load in between
// shows the closet as it was going to end up.
void RoomManager::ClickCloset() {
  if (fadeingCloset_) return;
  fadeingCloset_ = true;
  const auto done = Then(this, &RoomManager::EndFadeCloset);
  const bool bodyInside = Is(PREFS_HOTEL_DEAD_BODY_IN_CLOSET);
  if (Is(PREFS_HOTEL_CLOSET_OPENED)) {
    Play(Sound::foldingClosed);
    Start(SwingCloset(false, done));
    if (bodyInside) FadeOut(kBodyCloset);
    Tools::SetObjectInactive(kCoat);
    return Set(PREFS_HOTEL_CLOSET_OPENED, false);
  }
  Play(Sound::foldingOpen);
  if (bodyInside) FadeIn(kBodyCloset, game::PEOPLE);
  Start(SwingCloset(true, done));
  Tools::SetObjectActive(kCoat, kShouts);
  Set(PREFS_HOTEL_CLOSET_OPENED);
}

// The doors swing through their drawn frames; open, they are folded against the jambs of the closet's own picture,
// so the sprite goes once they are there.
engine::Routine RoomManager::SwingCloset(bool open, game::Tools::Action done) {
  // An open closet has this sprite hidden, so it is switched on and made opaque again before the
  // swing. Should it be missing, the wait and done still run and the closet does not stay locked.
  if (engine::Object* doors = Tools::SetObjectActive(kClosetClosed, game::SCENE_ELEMENTS)) {
    doors->alpha = 1;
    if (engine::Skeleton* swing = doors->Get<engine::Skeleton>()) swing->Play(open ? "open" : "close");
  }
  co_await engine::Seconds(kClosetSwing);
  if (open) Hide(kClosetClosed);
  done();
}

void RoomManager::ClickCoat() {
  Shout("room.hit.coat");
}

// Works like the closet, with a lock of its own. The shut table is a sprite over the open one, so
// opening fades it out and shutting fades it back in.
void RoomManager::ClickTVTable() {
  if (fadingTvTable_) return;
  fadingTvTable_ = true;
  const auto done = Then(this, &RoomManager::EndFadeTVTable);
  if (Is(PREFS_HOTEL_TV_TABLE_OPENED)) {
    Play(Sound::drawerClose);
    FadeIn(kTvTableClosed, game::SCENE_ELEMENTS, done);
    return Set(PREFS_HOTEL_TV_TABLE_OPENED, false);
  }
  Play(Sound::drawerOpen);
  // Switched off once faded, so that the shelf and the knife drawn on the shut table stop taking taps.
  Tools::FadeOutSprite(kTvTableClosed, true, 0.5f, done);
  Set(PREFS_HOTEL_TV_TABLE_OPENED);
  // The drawer hides nothing, and he says so as it opens.
  Shout("room.drawer.empty");
}

void RoomManager::ClickMultiplexor() {
  Shout("room.hit.multiplexor");
}

void RoomManager::ClickWindow() {
  // Tells the street where Exit should lead; the terrace stores its own name here for the same
  // reason.
  Tools::SetPrefString(PREFS_HOTEL_PASSAGE_RETURN_STAGE, SCENE_HOTEL_ROOM);
  Tools::LoadScene(SCENE_HOTEL_PASSAGE, Sound::foldingOpen);
}

// The room exit check: a body in the street or the closet is found; carried past a watching camera, it is seen.
void RoomManager::ClickDoor() {
  // The first test that holds decides. With a body on the stairs the loss is 2, and the closet and
  // the camera are not looked at.
  if (Is(PREFS_HOTEL_DEAD_BODY_DUMPSTER)) return LoseNow(1);
  if (Is(PREFS_HOTEL_DEAD_BODY_STAIRS)) return LoseNow(2);
  if (Is(PREFS_HOTEL_DEAD_BODY_CAR)) {
    // The alarm may still be playing quietly from the street, so it is ended before the loss is
    // shown.
    Controller().DestroyAudioSource(Sound::carAlarm);
    return LoseNow(3);
  }
  // HideBodyInCloset has already stored loss 5, so the mission only has to be finished here.
  if (Is(PREFS_HOTEL_DEAD_BODY_IN_CLOSET)) return Controller().FinishMission();
  if (Holds(Items::DEAD_BODY) && !Is(PREFS_HOTEL_CAMERA_DISABLED)) return LoseNow(7);
  Tools::LoadScene(SCENE_HOTEL_HALL, Is(PREFS_HOTEL_ROOM_DOOR_OPENED, true) ? Sound::footsteps : Sound::doorWoodOpen);
}

// The pairs match whichever item is dragged, so the item in hand decides: bars brought to the bed
// go back, but sheets dropped on the bars are refused.
void RoomManager::ReturnBedBars(std::string_view dragged) {
  if (dragged == Items::BLOOD_SHEETS || dragged == Items::SHEETS) return Shout("does.not.work");
  Take(Items::BED_BARS);
  FadeIn(Items::BED_BARS);
  Play(Sound::metalShelf1);
  SpotOn(Items::BED_BARS);
  Tools::AddReturnProgressPref(Items::BED_BARS);
}

void RoomManager::ReturnMultiplexor() {
  Take(Items::MULTIPLEXOR);
  FadeIn(Items::MULTIPLEXOR, game::ITEMS);
  SpotOn(Items::MULTIPLEXOR);
  FadeOut(Items::CABLE_TV);
  // Without this the next load would hide the box again and show the bare cable.
  Set(PREFS_HOTEL_MULTIPLEXOR_USED, false);
  Play(Sound::toolRachet);
  Tools::AddReturnProgressPref(Items::MULTIPLEXOR);
}

void RoomManager::AddCleanSheets() {
  Take(Items::SHEETS);
  FadeIn(Items::SHEETS);
  Play(Sound::textile2);
  Set(PREFS_HOTEL_CLEAN_SHEETS_USED);
  Tools::AddReturnProgressPref(Items::SHEETS);
}

void RoomManager::BloodSheetsBack() {
  Play(Sound::textile3);
  Take(Items::BLOOD_SHEETS);
  FadeIn(Items::BLOOD_SHEETS);
}

// No flag needs clearing: the body was missing from the bed only because he held it, and Take ends
// that.
void RoomManager::BodyBack() {
  Play(Sound::textile2);
  Take(Items::DEAD_BODY);
  FadeIn(Items::DEAD_BODY, game::PEOPLE);
  SpotOn(Items::DEAD_BODY);
}

// DEAD_BODY_USED keeps the body off the bed on later loads, and DEAD_BODY_IN_CLOSET lets the doors
// show and hide it. The loss is stored and offered, but the mission goes on until he finishes it
// or tries the door.
void RoomManager::HideBodyInCloset() {
  Take(Items::DEAD_BODY);
  Play(Sound::bodyFall);
  FadeIn(kBodyCloset, game::PEOPLE);
  Set(PREFS_HOTEL_DEAD_BODY_USED);
  Set(PREFS_HOTEL_DEAD_BODY_IN_CLOSET);
  StoreLossAndOffer(5);
}

void RoomManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const std::string& dragged = item.itemName;
  // After the win the bars and the box go back to their places wherever in the room they are
  // dropped.
  if (Won()) {
    if (dragged == Items::BED_BARS) return ReturnBedBars(Items::BED_BARS);
    if (dragged == Items::MULTIPLEXOR) return ReturnMultiplexor();
  }
  const game::CombinationKey pair = GetCombination(item, hotspot);
  // True when the thing meets either of the two others or the clean sheets, as whatever lies on
  // the bed may be hit in place of the bed itself.
  const auto withBedding = [&](std::string_view thing, std::string_view other1, std::string_view other2) {
    return pair.Is(thing, other1) || pair.Is(thing, other2) || pair.Is(thing, Items::SHEETS);
  };
  if (pair.Is(Items::PLIERS, Items::MULTIPLEXOR)) {
    Play(Sound::toolRachet);
    Overlay().AddItem(std::string(Items::MULTIPLEXOR), true, false);
    FadeOut(Items::MULTIPLEXOR);
    SpotOff(Items::MULTIPLEXOR);
    FadeIn(Items::CABLE_TV);
    return Tools::RemoveReturnProgressPref(Items::MULTIPLEXOR);
  }
  if (pair.Is(Items::MULTIPLEXOR, Items::TV) || pair.Is(Items::MULTIPLEXOR, Items::CABLE_TV))
    return ReturnMultiplexor();
  if (pair.Is(Items::DEAD_BODY, Items::CLOSET)) {
    if (!Is(PREFS_HOTEL_CLOSET_OPENED)) return Shout("cant.leave.him.there");
    return HideBodyInCloset();
  }
  // The pair alone does not say what to put down, so the dragged item is asked. Clean sheets
  // dropped on the body are spread and the body stays; the body dropped on those sheets is laid
  // back.
  if (withBedding(Items::DEAD_BODY, Items::BED, Items::BLOOD_SHEETS)) {
    if (dragged == Items::BLOOD_SHEETS) return BloodSheetsBack();
    if (dragged == Items::SHEETS) return AddCleanSheets();
    return BodyBack();
  }
  if (withBedding(Items::BLOOD_SHEETS, Items::BED, Items::DEAD_BODY)) {
    if (dragged == Items::SHEETS) return AddCleanSheets();
    return BloodSheetsBack();
  }
  if (withBedding(Items::BED_BARS, Items::BED, Items::BLOOD_SHEETS)) return ReturnBedBars(dragged);
  if (pair.Is(Items::SHEETS, Items::BED)) return AddCleanSheets();
  if (pair.Is(Items::DEAD_BODY, Items::WINDOW)) {
    // The throw itself happens in the street, which reads this flag as it loads and clears it.
    Set(PREFS_HOTEL_DEAD_BODY_THROWN_WINDOW);
    Tools::SetPrefString(PREFS_HOTEL_PASSAGE_RETURN_STAGE, SCENE_HOTEL_ROOM);
    return Tools::LoadScene(SCENE_HOTEL_PASSAGE);
  }
  if (pair.Is(Items::SIGN_NO, Items::DOOR)) return Shout("might.need.it");
  Shout("does.not.work");
}

// The lost screen: the loss in the police colour, and the police arriving one by one before the red panel.
void RoomManager::CheckLost() {
  // Hidden first in any case; on a lost load PoliceArrive then brings them in step by step. The
  // last step names nobody and only holds the red panel back.
  for (const std::string_view name : {"PoliceRight", "PoliceTape", "PoliceLeft"}) Hide(name);
  if (!Is(PREFS_HOTEL_LOST)) return;
  Controller().DestroyAudioSource(Sound::thriller1);
  Controller().DestroyAudioSource(Sound::thriller2);
  ShoutLoss(Tools::GetPrefString(PREFS_HOTEL_LOST_KEY));
  Start(PoliceArrive({{1, {"PoliceRight"}}, {1, {"PoliceLeft"}, true}, {2, {"PoliceTape"}}, {1.5f, {}}}));
}

}  // namespace missions::hotel
