/*
 * Runs the station room from saved keys and the briefcase: RestoreSceneState hides the pictures
 * that no longer fit, and the click and combination methods change a key or an item and fade the
 * matching picture. A click on the spark plug or the speaker only brings a remark; DoCombination
 * hands them over for the right tool. ToMineField can end the mission, and CheckLost shows the
 * loss when the room is restored with the lost key set.
 */
#include "missions/war/WarStationManager.h"

#include <string>

#include "engine/Handle.h"
#include "game/Constants.h"
#include "game/controller/GameController.h"
#include "game/cues/OnceOnlyCues.h"
#include "game/inventory/GridItem.h"
#include "game/room/Fades.h"
#include "game/state/Tools.h"
#include "missions/war/WarItems.h"
#include "missions/war/WarKeys.h"
#include "missions/war/WarScenes.h"

namespace missions::war {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = WarItems;

LOOSE_ENDS_HANDLERS(WarStationManager, game::BaseManager, ClickSeat, PickUpBattery, ClickFuelCap, ClickSpeaker,
                    ClickSparkPlug, PickUpSparkPlug, PickUpSpeaker, ToMineField, ToDeposit, ReturnBattery,
                    ReturnSpeaker, CheckLost)

void WarStationManager::OnFirstFrame() {
  WarRoom::OnFirstFrame();
  // The tank room starts the same loop, so it may already be playing; a second start would lay one
  // copy over the other.
  if (!Controller().IsAudioPlaying(Sound::loopBirds)) Controller().PlaySound(Sound::loopBirds, true);
}

bool WarStationManager::SeatOpen() const {
  return Is(PREFS_WAR_BIKE_SEAT_OPENED);
}

// The battery left the bike: in the briefcase, alone or built into the detector.
bool WarStationManager::BatteryTaken() const {
  return Holds(Items::BATTERY) || Holds(Items::SPEAKER_BATTERY) || Holds(Items::METAL_DETECTOR);
}

void WarStationManager::RestoreSceneState() {
  // The speaker may be held as itself or as part of three other items, and in each case the wall
  // must be bare. Only the picture is hidden, unlike the battery and the spark plug below, which
  // lose their hotspots too.
  if (Holds(Items::SPEAKER) || Holds(Items::METAL_DETECTOR) || Holds(Items::SPEAKER_BATTERY) ||
      Holds(Items::SPEAKER_COIL))
    Tools::InitSpriteFadedOut(Items::SPEAKER);
  // A battery still in the bike is hidden as well while the seat is shut, so that it cannot be
  // clicked through it.
  if (BatteryTaken() || !SeatOpen()) HideWithSpot(Items::BATTERY);
  if (Is(PREFS_WAR_SPARK_PLUG_USED) || Holds(Items::SPARK_PLUG) || Holds(Items::CLEAN_SPARK_PLUG))
    HideWithSpot(Items::SPARK_PLUG);
  Tools::InitSpriteFadedOut(SeatOpen() ? "SeatClose" : "SeatOpen");
  // The cap's picture follows its key, whichever way it was left.
  if (!Is(PREFS_WAR_BIKE_FUEL_CAP_OPENED)) Tools::InitSpriteFadedOut("CapOpen");
  // CheckLost sets the help key only after this test, so the visit that first shows the loss gives
  // no advice; a later one does, unless the detector is held by then.
  if (Is(PREFS_WAR_LOST_MINE_HELP) && !Holds(Items::METAL_DETECTOR))
    Tools::ShoutOnlyOnce(PREFS_WAR_LOST_MINE_HELP_SHOUT, "metal.detector.help");
  // The wire is one click from the start; the first look round names it before anybody clicks it.
  if (!Is(PREFS_WAR_LOST)) Tools::ShoutOnlyOnce(PREFS_WAR_STATION_ARRIVAL_SHOUT, "station.arrival");
  CheckLost();
}

// With the battery in place, the first click opens the seat, the second borrows the battery and
// the third, once it is held, closes the seat. After a win the second click closes it at once.
void WarStationManager::ClickSeat() {
  if (openingSeat_) return;
  // The fade ends later, when the room may be gone, so the callback checks a handle instead of
  // trusting a bare pointer.
  const auto endFade = [h = engine::Handle<WarStationManager>(this)] {
    if (h) h->openingSeat_ = false;
  };
  if (SeatOpen()) {
    if (!BatteryTaken() && !Won()) {
      PickUpBattery();
      openingSeat_ = false;
      return;
    }
    openingSeat_ = true;
    PlaySound(Sound::metalShelf2);
    Tools::FadeOutSprite("SeatOpen", true, 0.5f, endFade);
    Tools::FadeInSprite("SeatClose", Items::SEAT);
    Tools::FadeOutSprite(Items::BATTERY);
    SpotOff(Items::BATTERY);
    Set(PREFS_WAR_BIKE_SEAT_OPENED, false);
    return;
  }
  openingSeat_ = true;
  PlaySound(Sound::metalShelf1);
  if (!BatteryTaken()) Tools::FadeInSprite(Items::BATTERY, game::ITEMS);
  Tools::FadeOutSprite("SeatClose", true, 0.5f, endFade);
  Tools::FadeInSprite("SeatOpen", Items::SEAT);
  Set(PREFS_WAR_BIKE_SEAT_OPENED, true);
}

void WarStationManager::PickUpBattery() {
  // ClickSeat skips its own pick-up branch after a win, so the two methods cannot call each other
  // without end.
  if (Won()) return ClickSeat();
  Borrow(Items::BATTERY);
}

void WarStationManager::ClickFuelCap() {
  if (openingFuel_) return;
  openingFuel_ = true;
  const auto endFade = [h = engine::Handle<WarStationManager>(this)] {
    if (h) h->openingFuel_ = false;
  };
  if (Is(PREFS_WAR_BIKE_FUEL_CAP_OPENED)) {
    PlaySound(Sound::metalShelf2);
    Tools::FadeOutSprite("CapOpen", true, 0.5f, endFade);
    Set(PREFS_WAR_BIKE_FUEL_CAP_OPENED, false);
  } else {
    PlaySound(Sound::metalShelf1);
    Tools::FadeInSprite("CapOpen", Items::FUEL_CAP_BIKE, 0.5f, endFade);
    Set(PREFS_WAR_BIKE_FUEL_CAP_OPENED, true);
    Shout("station.bike.tank.dry");
  }
}

void WarStationManager::ClickSpeaker() {
  Shout("station.hit.speaker");
}

void WarStationManager::ClickSparkPlug() {
  Shout("station.hit.spark.plug");
}

void WarStationManager::PickUpSparkPlug() {
  // The plug is gone if it is in the jeep or held, dirty or cleaned; without this test the pliers
  // would yield a second one.
  if (Is(PREFS_WAR_SPARK_PLUG_USED) || Holds(Items::SPARK_PLUG) || Holds(Items::CLEAN_SPARK_PLUG))
    return Shout("dont.need.that.anymore");
  PickUp(Items::SPARK_PLUG, Spot(Items::SPARK_PLUG));
}

void WarStationManager::PickUpSpeaker() {
  Borrow(Items::SPEAKER);
}

void WarStationManager::ToMineField() {
  // The order matters: solved mines lead straight past the field, detector or not. Before that the
  // detector opens the field, and without it the step is fatal.
  if (Is(PREFS_WAR_MINES_SOLVED)) return Walk(SCENE_WAR_HELICOPTER_OUTSIDE, Sound::footstepsSnow);
  if (Holds(Items::METAL_DETECTOR)) return Walk(SCENE_WAR_MINE_FIELD, Sound::footstepsSnow);
  PlaySound(Sound::explosion);
  Tools::SetPrefString(PREFS_WAR_LOST_KEY, "mission.lost.1");
  Controller().FinishMission();
}

void WarStationManager::ToDeposit() {
  Walk(SCENE_WAR_DEPOSIT, Sound::doorTinyOpen);
}

void WarStationManager::ReturnBattery() {
  if (!SeatOpen()) return Shout("seat.closed");
  PutBack(Items::BATTERY, Sound::textile2);
}

// The speaker goes back on the wall; its mark stays where it was.
void WarStationManager::ReturnSpeaker() {
  Take(Items::SPEAKER);
  PlaySound(Sound::metalShelf1);
  Tools::FadeInSprite(Items::SPEAKER, game::ITEMS);
  Tools::AddReturnProgressPref(Items::SPEAKER);
}

void WarStationManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  // After a win these two go back whatever hotspot they are used on, so this comes before the
  // pairs are looked at. The battery still needs an open seat.
  if (Won()) {
    if (item.itemName == Items::BATTERY) return ReturnBattery();
    if (item.itemName == Items::SPEAKER) return ReturnSpeaker();
  }
  const game::CombinationKey pair = GetCombination(item, hotspot);
  // The bike is made of four hotspots, and a thing used on one of them counts as used on the bike.
  const auto onBike = [&](std::string_view thing) {
    for (std::string_view part : {Items::BIKE, Items::SEAT, Items::SPARK_PLUG, Items::FUEL_CAP_BIKE})
      if (pair.Is(thing, part)) return true;
    return false;
  };
  if (pair.Is(Items::SCREWDRIVER, Items::SPARK_PLUG)) return Shout("use.screwdriver.on.spark.plug");
  if (pair.Is(Items::PLIERS, Items::SPEAKER)) return Shout("use.pliers.on.speaker");
  if (onBike(Items::PLIERS)) return PickUpSparkPlug();
  if (onBike(Items::BATTERY)) return ReturnBattery();
  if (pair.Is(Items::SPEAKER, Items::SCREWDRIVER)) return PickUpSpeaker();
  for (std::string_view wall : {Items::TICKET_OFFICE, Items::STATION_WALL, Items::STATION})
    if (pair.Is(Items::SPEAKER, wall)) return ReturnSpeaker();
  if (pair.Is(Items::MINE_FIELD, Items::METAL_DETECTOR)) return ToMineField();
  if (pair.Is(Items::MINE_FIELD, Items::COIL)) return Shout("use.coil.on.mine.field");
  Shout("does.not.work");
}

void WarStationManager::CheckLost() {
  // Hidden on each restore, so that the car and the police are seen only when ShowLoss brings them
  // in.
  for (const char* name : {"Police1", "Police2", "Car"}) Tools::InitSpriteFadedOut(name);
  if (!Is(PREFS_WAR_LOST)) return;
  ShowLoss({{"Car"}, {"Police1"}, {"Police2"}}, 2);
  Set(PREFS_WAR_LOST_MINE_HELP);
}

}  // namespace missions::war
