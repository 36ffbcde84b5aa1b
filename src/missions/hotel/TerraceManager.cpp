/*
 * Runs the roof: the bed bars as a ladder, the tank with its cap, the water valve with its loose
 * handle, and the ways to the camera box, the street and the hall. Clicks and combinations swap
 * pairs of sprites and store flags, from which RestoreSceneState redraws the roof. While a sprite
 * fades, a lock keeps the same click from running twice. Nothing done to the cables or the laundry
 * is judged until ClickDoor, which checks it all on the way back to the hall.
 */
#include "missions/hotel/TerraceManager.h"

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

constexpr std::string_view kBoxOpen = "CCTVBoxOpen";
constexpr std::string_view kTankCap = "TankCap";
constexpr std::string_view kFloorCap = "FloorCap";
constexpr std::string_view kValveOpen = "ValveOpen";
constexpr std::string_view kValveClose = "ValveClose";

// The lowest cut floor, 0 when no cable is cut.
int LowestCut() {
  for (int floor = 1; floor <= FLOORS; ++floor)
    if (Cut(floor)) return floor;
  return 0;
}

}  // namespace

LOOSE_ENDS_HANDLERS(TerraceManager, game::BaseManager, PickUpBedBars, ClickTankCap, ClickFloorCap, ClickValve,
                    ClickCCTVBox, ClickStreet, ClickDoor, EndFade, EndFadeFloor, EndOpenValve)

void TerraceManager::OnFirstFrame() {
  // The cap starts on the tank: that is its place, worth its return point once.
  Tools::AddOnceReturnProgressPref(PREFS_HOTEL_TANK_CAP_IN_FLOOR);
  BaseManager::OnFirstFrame();
  if (Controller().IsAudioPlaying(Sound::loopBirds))
    Controller().SetVolumeToTrack(Sound::loopBirds, 1);
  else
    Controller().PlaySound(Sound::loopBirds, 1, true);
  // Louder than the 0.2 of the room, as the terrace is out in the open, but below the full volume
  // of the street.
  if (Controller().IsAudioPlaying(Sound::carAlarm)) Controller().SetVolumeToTrack(Sound::carAlarm, 0.4f);
}

void TerraceManager::OnEnd() {
  // The alarm goes on only where a click set continueAmbience_ before loading. The birds are not
  // stopped here: ClickDoor ends them, and the room does so after a loss.
  if (!continueAmbience_) StopSound(Sound::carAlarm);
}

void TerraceManager::RestoreSceneState() {
  if (!Is(PREFS_HOTEL_CCTVBOX_OPENED)) Hide(kBoxOpen);
  if (!Is(PREFS_HOTEL_BED_BARS_USED)) HideWithSpot(Items::BED_BARS);
  // The cap is in one of two places, each with its own sprite and spot, so one of the pair is
  // hidden on every load.
  if (Is(PREFS_HOTEL_TANK_CAP_IN_FLOOR))
    HideWithSpot(kTankCap);
  else
    HideWithSpot(kFloorCap);
  // Without the handle the valve shows neither position; with it, the sprite that does not fit the
  // water is hidden.
  if (Is(PREFS_HOTEL_VALVE_PLACED)) {
    Hide(WaterRuns() ? kValveClose : kValveOpen);
  } else {
    Hide(kValveOpen);
    Hide(kValveClose);
  }
}

// The bars stand against the wall as long as they count as used. Taking them down clears the flag,
// which puts the valve and the cap on the tank out of reach at once.
bool TerraceManager::Ladder() const {
  return Is(PREFS_HOTEL_BED_BARS_USED);
}

void TerraceManager::PickUpBedBars() {
  Set(PREFS_HOTEL_BED_BARS_USED, false);
  Tools::AddReturnProgressPref(PREFS_HOTEL_BED_BARS_USED);
  PickUp(Items::BED_BARS, Spot(Items::BED_BARS));
}

// The cap moves by fading one sprite out and the other in, and the tap spot moves along with it,
// so that only the place where the cap now lies answers. The return point is lost until
// ClickFloorCap puts it back.
void TerraceManager::ClickTankCap() {
  if (Is(PREFS_HOTEL_TANK_CAP_IN_FLOOR)) return;
  if (!Ladder()) return Shout("terrace.no.ladder");
  if (tankFading_) return;
  tankFading_ = true;
  Play(Sound::doorCabinetClose);
  FadeOut(kTankCap, Then(this, &TerraceManager::EndFade));
  FadeIn(kFloorCap);
  Set(PREFS_HOTEL_TANK_CAP_IN_FLOOR);
  Tools::RemoveReturnProgressPref(PREFS_HOTEL_TANK_CAP_IN_FLOOR);
  SpotOff(kTankCap);
  SpotOn(kFloorCap);
  Shout("terrace.cap.off");
}

void TerraceManager::ClickFloorCap() {
  if (tankFadingFloor_ || !Is(PREFS_HOTEL_TANK_CAP_IN_FLOOR)) return;
  tankFadingFloor_ = true;
  Play(Sound::doorCabinetClose);
  FadeOut(kFloorCap, Then(this, &TerraceManager::EndFadeFloor));
  FadeIn(kTankCap);
  Set(PREFS_HOTEL_TANK_CAP_IN_FLOOR, false);
  Tools::AddReturnProgressPref(PREFS_HOTEL_TANK_CAP_IN_FLOOR);
  SpotOff(kFloorCap);
  SpotOn(kTankCap);
  Shout("terrace.cap.on");
}

// After the job, the handle comes back off the valve for its tap.
void TerraceManager::TakeHandleBack() {
  Set(PREFS_HOTEL_VALVE_PLACED, false);
  Tools::AddReturnProgressPref(PREFS_HOTEL_VALVE_PLACED);
  // Only the open sprite needs to fade, since ClickValve comes here only while the water runs.
  FadeOut(kValveOpen);
  PickUp(Items::HANDLE);
}

void TerraceManager::ClickValve() {
  if (!Ladder()) return Shout("terrace.no.ladder");
  const bool placed = Is(PREFS_HOTEL_VALVE_PLACED);
  // After the win the water must run before the handle comes off. If the valve is still shut, the
  // first click opens it and the next one takes the handle.
  if (WaterRuns() && Won() && placed) {
    if (!Holds(Items::HANDLE)) return TakeHandleBack();
    return Shout("terrace.hit.valve.no.handle");
  }
  if (!placed) return Shout("terrace.hit.valve.no.handle");
  if (openingValve_) return;
  openingValve_ = true;
  Play(Sound::foldingOpen);
  const auto done = Then(this, &TerraceManager::EndOpenValve);
  if (WaterRuns()) {
    Shout("terrace.hit.valve.closed");
    FadeOut(kValveOpen, done);
    FadeIn(kValveClose);
    Tools::RemoveReturnProgressPref(PREFS_HOTEL_VALVE_OPENED);
    Tools::AddProgressPref(PREFS_HOTEL_VALVE_CLOSED, 1);
    return Set(PREFS_HOTEL_VALVE_OPENED, false);
  }
  Shout("terrace.hit.valve.open");
  FadeOut(kValveClose, done);
  FadeIn(kValveOpen);
  Tools::AddReturnProgressPref(PREFS_HOTEL_VALVE_OPENED);
  Set(PREFS_HOTEL_VALVE_OPENED);
}

// The first click before the win only opens the box, gives the warning and stays on the roof; the
// second finds both flags set and goes in. If the box has been shut since, the door is heard again
// on the way in.
void TerraceManager::ClickCCTVBox() {
  const bool open = Is(PREFS_HOTEL_CCTVBOX_OPENED);
  if (!Is(PREFS_HOTEL_CCTVBOX_OPENED_WARN)) {
    if (!open && !Won()) {
      FadeIn(kBoxOpen);
      Play(Sound::doorCabinetOpen);
      Shout("terrace.hit.cctv");
      Set(PREFS_HOTEL_CCTVBOX_OPENED_WARN);
      return Set(PREFS_HOTEL_CCTVBOX_OPENED);
    }
    continueAmbience_ = true;
    return Tools::LoadScene(SCENE_HOTEL_CCTVBOX);
  }
  if (!open) return Tools::LoadScene(SCENE_HOTEL_CCTVBOX, Sound::doorCabinetOpen);
  Tools::LoadScene(SCENE_HOTEL_CCTVBOX);
}

void TerraceManager::ClickStreet() {
  Tools::SetPrefString(PREFS_HOTEL_PASSAGE_RETURN_STAGE, SCENE_HOTEL_TERRACE);
  continueAmbience_ = true;
  Tools::LoadScene(SCENE_HOTEL_PASSAGE);
}

// The terrace door check: a dark camera, sheets in a running laundry, a body in the street.
void TerraceManager::ClickDoor() {
  // Only the lowest cut floor is judged: with floors 2 and 3 cut, a bridge on 2 passes this test.
  // The first check that fails gives the loss, so the cables come before the sheets and the sheets
  // before the street. A body in the tank is not among them, as its loss was stored when it went
  // in.
  const int cut = LowestCut();
  if (cut != 0 && !Bridged(cut)) return LoseNow(4);
  if (Is(PREFS_HOTEL_BLOOD_SHEETS_TRASH) && WaterRuns()) return LoseNow(16);
  if (Is(PREFS_HOTEL_BLOOD_SHEETS_LAUNDRY) && WaterRuns()) return LoseNow(15);
  if (Is(PREFS_HOTEL_DEAD_BODY_DUMPSTER)) return LoseNow(1);
  if (Is(PREFS_HOTEL_DEAD_BODY_STAIRS)) return LoseNow(2);
  if (Is(PREFS_HOTEL_DEAD_BODY_CAR)) return LoseNow(3);
  Controller().DestroyAudioSource(Sound::loopBirds);
  Tools::LoadScene(SCENE_HOTEL_HALL, Sound::footsteps);
}

void TerraceManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if (pair.Is(Items::BED_BARS, Items::WALL)) {
    Take(Items::BED_BARS);
    Play(Sound::metalShelf1);
    FadeIn(Items::BED_BARS);
    SpotOn(Items::BED_BARS);
    Earn(PREFS_HOTEL_BED_BARS_USED, 1);
    return Tools::RemoveReturnProgressPref(PREFS_HOTEL_BED_BARS_USED);
  }
  if (pair.Is(Items::HANDLE, Items::VALVE)) {
    if (!Ladder()) return Shout("terrace.no.ladder");
    Take(Items::HANDLE);
    Play(Sound::wrench);
    // A newly fitted handle stands open, so putting it on does not stop the water; that takes a
    // click on the valve.
    Set(PREFS_HOTEL_VALVE_OPENED);
    FadeIn(kValveOpen);
    Earn(PREFS_HOTEL_VALVE_PLACED, 1);
    return Tools::RemoveReturnProgressPref(PREFS_HOTEL_VALVE_PLACED);
  }
  if (pair.Is(Items::DEAD_BODY, Items::TANK)) {
    if (!Is(PREFS_HOTEL_TANK_CAP_IN_FLOOR)) return Shout("terrace.remove.cover");
    Play(Sound::liquidSplash);
    Shout("terrace.should.not.taste.water");
    Take(Items::DEAD_BODY);
    Set(PREFS_HOTEL_DEAD_BODY_USED);
    Set(PREFS_HOTEL_DEAD_BODY_IN_TANK);
    return StoreLossAndOffer(6);
  }
  if (pair.Is(Items::PLIERS, Items::VALVE)) {
    if (!Ladder()) return Shout("terrace.no.ladder");
    const bool placed = Is(PREFS_HOTEL_VALVE_PLACED);
    if (!Won() || !placed) return Shout(placed ? "not.yet" : "use.pliers.on.terrace.hole.valve");
    // The sprite is picked while the valve flag still tells how the handle stood, so this has to
    // come before the flag is set to open below. With the handle off, the valve is left open
    // either way.
    FadeOut(WaterRuns() ? kValveOpen : kValveClose);
    if (!Holds(Items::HANDLE)) PickUp(Items::HANDLE);
    Play(Sound::toolRachet);
    Set(PREFS_HOTEL_VALVE_PLACED, false);
    Set(PREFS_HOTEL_VALVE_OPENED);
    Tools::AddReturnProgressPref(PREFS_HOTEL_VALVE_OPENED);
    return Tools::AddReturnProgressPref(PREFS_HOTEL_VALVE_PLACED);
  }
  Shout("does.not.work");
}

}  // namespace missions::hotel
