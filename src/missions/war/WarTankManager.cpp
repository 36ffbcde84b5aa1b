/*
 * Runs the jeep and tank room, whose main puzzle is a chain of saved keys: hood open, clean spark
 * plug fitted, engine started, winch hooked, then the tow. DoCombination handles the steps that
 * need an item and the click methods the others; ClickJeep and ClickWinch both lead to MoveJeep.
 * The tow passes through MoveJeep, JeepBack and JeepHome by tween callbacks, with movingJeep
 * raised throughout so that nothing else changes the room meanwhile. Drawing fuel with the hose
 * does not depend on the engine.
 */
#include "missions/war/WarTankManager.h"

#include "engine/Tween.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/controller/GameController.h"
#include "game/cues/OnceOnlyCues.h"
#include "game/inventory/GridItem.h"
#include "game/room/Fades.h"
#include "game/room/Interactable.h"
#include "game/state/Tools.h"
#include "missions/war/WarClips.h"
#include "missions/war/WarItems.h"
#include "missions/war/WarKeys.h"
#include "missions/war/WarScenes.h"

namespace missions::war {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = WarItems;

namespace {

constexpr int kWheels = 8;
// The tow: both vehicles leave to the left by this much, at the height they stand, and the jeep comes back alone.
constexpr float kTowDistance = 3514;
// The jeep and the tank share this time and distance, so they keep together and the end of the
// tank's tween stands for both.
constexpr float kTowSeconds = 6;
// The same 3514 units in 2 seconds average 1757 a second, against about 586 on the way out.
constexpr float kBackSeconds = 2;
constexpr const char* kRunLeft = "run-left";
constexpr const char* kRunRight = "run-right";
constexpr const char* kJeepOver = "JeepOver";

}  // namespace

// DoCombination asks for StartEngineLoop by this name in a string, so a rename must change both
// places.
LOOSE_ENDS_HANDLERS(WarTankManager, game::BaseManager, ClickFuelCap, PickUpHose, ClickHood, ClickJeep, ClickWinch,
                    ClickCaterpillarTrack, ToFoundry, StartEngineLoop)

void WarTankManager::OnCreate() {
  engine::Object& root = GetWorld().SceneRoot();
  jeepOver_ = root.FindDeep(kJeepOver);
  tank_ = root.FindDeep("Tank");
  spotlights_ = root.FindDeep(game::SPOTLIGHTS);
  if (engine::Object* jeep = root.FindDeep(Items::JEEP)) jeep_ = jeep->Get<engine::Skeleton>();
  // A wheel that is missing or has no skeleton is skipped, so an index in wheels_ need not match
  // the number in the wheel's name.
  for (int i = 1; i <= kWheels; ++i)
    if (engine::Object* wheel = root.FindDeep("Wheel" + std::to_string(i)))
      if (engine::Skeleton* skeleton = wheel->Get<engine::Skeleton>()) wheels_.emplace_back(skeleton);
  // Taken before anything moves: the tow's targets are reckoned from these positions, and the jeep
  // returns to exactly this spot.
  if (jeepOver_) jeepHome_ = jeepOver_->position;
  if (tank_) tankHome_ = tank_->position;
  WarRoom::OnCreate();
}

void WarTankManager::OnFirstFrame() {
  if (!Controller().IsAudioPlaying(Sound::loopBirds)) Controller().PlaySound(Sound::loopBirds, true);
  WarRoom::OnFirstFrame();
}

void WarTankManager::SetMoving(bool moving) {
  // The two flags must change together: movingJeep stops this room's own methods, blocked stops
  // the hotspots.
  movingJeep = moving;
  game::Interactable::blocked = moving;
}

void WarTankManager::StartEngineLoop() {
  Controller().PlaySound(Sound::loopCar, 0.6f, true);
}

bool WarTankManager::TankMoved() const {
  return Is(PREFS_WAR_TANK_MOVED);
}

void WarTankManager::RestoreSceneState() {
  // The running engine is a saved fact, so its loop has to be started again on entry. MoveJeep
  // lowers the key, so the room is silent after the tow.
  if (Is(PREFS_WAR_JEEP_ON)) Controller().PlaySound(Sound::loopCar, 0.6f, true);
  if (!Is(PREFS_WAR_HOSE_IN_JEEP) || Holds(Items::HOSE)) HideWithSpot(Items::HOSE);
  if (Is(PREFS_WAR_TANK_FUEL_CAP_OPENED)) Tools::InitSpriteFadedOut("FuelCapClosed");
  if (!Is(PREFS_WAR_JEEP_HOOD_OPEN)) Tools::InitSpriteFadedOut("HoodOpen");
  if (Is(PREFS_WAR_BELT_FIXED) || Holds(Items::CATERPILLAR_TRACK)) HideWithSpot(Items::CATERPILLAR_TRACK);
  // The tow saves chain state 3 and only JeepBack puts it back to 1, so a player who left in
  // between would find the chain still taut without this reset.
  if (TankMoved()) {
    Tools::SetPrefInt(PREFS_WAR_CHAIN_STATE, 1);
    Tools::InitSpriteFadedOut("Tank");
    Tools::SetObjectInactive("TankSpot");
    Tools::InitSpriteFadedOut("CaterpillarTrackOn");
  } else {
    // Before the tow the track is still on the tank, so the loose one is hidden. Only its picture
    // goes; a click there gets a remark from ClickCaterpillarTrack.
    Tools::InitSpriteFadedOut(Items::CATERPILLAR_TRACK);
  }
  // Comes last because the chain state may just have been reset above.
  UpdateWinchState(0);
}

void WarTankManager::OnEnd() {
  // Both flags are static and outlive the room; leaving during the tow would otherwise keep
  // hotspots blocked elsewhere.
  SetMoving(false);
  StopSound(Sound::loopCar);
  StopSound(Sound::vehicle_dirt);
}

// The tank's wheels pick up speed as the tow begins.
void WarTankManager::OnFrame() {
  if (!movingJeep) return;
  // The step is per frame: the wheels near full speed after about a hundred frames, or some 1.7
  // seconds at 60 a second, and are then left alone.
  speed_ += 0.01f;
  if (speed_ >= 1) return;
  for (auto& wheel : wheels_)
    if (wheel) wheel->timeScale = speed_;
}

void WarTankManager::UpdateWinchState(float speed) {
  ShowOneOf({"Chain1", "Chain2", "Chain3"}, Tools::GetPrefInt(PREFS_WAR_CHAIN_STATE, 1), kJeepOver, speed);
}

void WarTankManager::ClickFuelCap() {
  if (movingJeep) return;
  if (Is(PREFS_WAR_HOSE_IN_JEEP)) {
    // The hose comes out only once the player holds the jar, empty or filled, or the torch, or the
    // oven is lit, or the mission is won. Until then a click brings a remark.
    const bool done = Holds(Items::JAR) || Holds(Items::JAR_FUEL) || Holds(Items::JAR_FUEL_ROPE) ||
                      Holds(Items::TORCH) || Is(PREFS_WAR_OVEN_ON_LOW) || Is(PREFS_WAR_OVEN_ON_HIGH) || Won();
    if (done) return PickUpHose();
    return Shout("station.open.cap.hose.in");
  }
  if (openingFuel_) return;
  openingFuel_ = true;
  const auto endFade = [h = engine::Handle<WarTankManager>(this)] {
    if (h) h->openingFuel_ = false;
  };
  // The picture here is of the closed cap, so closing fades it in and opening fades it out, the
  // reverse of the hood, whose picture shows it open.
  if (Is(PREFS_WAR_TANK_FUEL_CAP_OPENED)) {
    PlaySound(Sound::metalShelf1);
    Tools::FadeInSprite("FuelCapClosed", Items::FUEL_CAP_JEEP, 0.5f, endFade);
    Set(PREFS_WAR_TANK_FUEL_CAP_OPENED, false);
    return;
  }
  Tools::ShoutOnlyOnce(PREFS_WAR_FUEL_CAP_SHOUT, "fuel.cap.shout");
  PlaySound(Sound::metalShelf2);
  Tools::FadeOutSprite("FuelCapClosed", true, 0.5f, endFade);
  Set(PREFS_WAR_TANK_FUEL_CAP_OPENED);
}

void WarTankManager::PickUpHose() {
  if (movingJeep) return;
  // Lowers both keys that DoCombination raised when the hose went in; without the first, no more
  // fuel can be drawn.
  Set(PREFS_WAR_HOSE_IN_JEEP, false);
  PickUp(Items::HOSE, Spot(Items::HOSE));
  Set(PREFS_WAR_HOSE_USED, false);
}

void WarTankManager::ClickHood() {
  if (movingJeep || openingHood_) return;
  const auto endFade = [h = engine::Handle<WarTankManager>(this)] {
    if (h) h->openingHood_ = false;
  };
  if (Is(PREFS_WAR_JEEP_HOOD_OPEN)) {
    // The hood stays open until the plug is in, since DoCombination refuses the plug under a
    // closed hood.
    if (!Is(PREFS_WAR_JEEP_FIXED)) return Shout("spark.plug.missing");
    openingHood_ = true;
    PlaySound(Sound::trunkClose);
    Tools::FadeOutSprite("HoodOpen", true, 0.5f, endFade);
    Set(PREFS_WAR_JEEP_HOOD_OPEN, false);
    return;
  }
  openingHood_ = true;
  PlaySound(Sound::trunkOpen);
  Tools::FadeInSprite("HoodOpen", kJeepOver, 0.5f, endFade);
  Set(PREFS_WAR_JEEP_HOOD_OPEN);
}

void WarTankManager::ClickJeep() {
  if (movingJeep) return;
  // The tests follow the puzzle backwards from its end, so the remark names what is lacking: a
  // mended jeep that is not running asks to be started, a running one with the chain at 1 asks for
  // the winch.
  if (TankMoved()) return Shout("dont.move.jeep.anymore");
  if (!Is(PREFS_WAR_JEEP_ON)) return Shout(Is(PREFS_WAR_JEEP_FIXED) ? "should.turn.on.first" : "war.tank.hit.jeep");
  if (Tools::GetPrefInt(PREFS_WAR_CHAIN_STATE, 1) == 1) return Shout("need.to.place.winch");
  MoveJeep();
}

void WarTankManager::ClickWinch() {
  if (movingJeep) return;
  if (TankMoved()) return Shout("dont.need.that.anymore");
  // State 1 is the chain at rest, 2 hooked, 3 under tow. The first click hooks it even if the jeep
  // is dead, so winch and engine can be readied in either order.
  if (Tools::GetPrefInt(PREFS_WAR_CHAIN_STATE, 1) == 1) {
    PlaySound(Sound::mechanism);
    Tools::SetPrefInt(PREFS_WAR_CHAIN_STATE, 2);
    UpdateWinchState(0.5f);
    return Shout("war.tank.hit.winch");
  }
  if (Is(PREFS_WAR_JEEP_FIXED) && Is(PREFS_WAR_JEEP_ON)) return MoveJeep();
  if (Is(PREFS_WAR_JEEP_FIXED)) return Shout("should.turn.on.first");
  Shout("war.tank.hit.winch");
}

void WarTankManager::ClickCaterpillarTrack() {
  if (movingJeep) return;
  if (!TankMoved()) return Shout("tank.hit.caterpillar.track");
  PickUp(Items::CATERPILLAR_TRACK, Spot(Items::CATERPILLAR_TRACK));
}

void WarTankManager::ToFoundry() {
  if (movingJeep) return;
  Walk(SCENE_WAR_FOUNDRY, Sound::doorCabinetOpen);
}

void WarTankManager::MoveJeep() {
  SetMoving(true);
  if (spotlights_) spotlights_->SetActive(false);
  // Saved at the start of the tow, not at its end, so that leaving halfway still counts and the
  // room is restored with the tank gone.
  Set(PREFS_WAR_TANK_MOVED);
  Set(PREFS_WAR_JEEP_ON, false);
  Tools::AddProgressPref(PREFS_WAR_TANK_MOVED, 1);
  Tools::SetPrefInt(PREFS_WAR_CHAIN_STATE, 3);
  UpdateWinchState(0.5f);
  Tools::FadeOutSprite("CaterpillarTrackOn");
  Tools::FadeInSprite(Items::CATERPILLAR_TRACK, game::ITEMS);
  speed_ = 0;
  for (auto& wheel : wheels_) {
    if (!wheel) continue;
    // The wheels start from a standstill; OnFrame raises their speed from the zeroed speed_.
    wheel->timeScale = 0;
    wheel->Play(kRunLeft, true);
  }
  Controller().VolumeDownAndDestroyAudio(Sound::loopCar);
  PlaySound(Sound::vehicle_dirt);
  if (jeep_) jeep_->Play(kRunLeft, true);
  engine::Tweens& tweens = GetWorld().GetTweens();
  if (jeepOver_)
    tweens.Play(engine::MoveTo(*jeepOver_, jeepHome_ - engine::Vec2{kTowDistance, 0}, kTowSeconds))
        .SetEase(engine::Ease::InSine);
  // JeepBack normally waits for the tank's tween. With no tank nothing would call it, and
  // movingJeep would stay raised.
  if (!tank_) return JeepBack();
  tweens.Play(engine::MoveTo(*tank_, tankHome_ - engine::Vec2{kTowDistance, 0}, kTowSeconds))
      .SetEase(engine::Ease::InSine)
      .SetOwner(this)
      .OnComplete(Then(this, &WarTankManager::JeepBack));
}

void WarTankManager::JeepBack() {
  for (auto& wheel : wheels_)
    if (wheel) wheel->Clear(0);
  Tools::SetPrefInt(PREFS_WAR_CHAIN_STATE, 1);
  UpdateWinchState(0.5f);
  PlaySound(Sound::carMove);
  if (jeep_) jeep_->Play(kRunRight, true);
  if (!jeepOver_) return JeepHome();
  GetWorld()
      .GetTweens()
      .Play(engine::MoveTo(*jeepOver_, jeepHome_, kBackSeconds))
      .SetOwner(this)
      .OnComplete(Then(this, &WarTankManager::JeepHome));
}

void WarTankManager::JeepHome() {
  if (spotlights_) spotlights_->SetActive(true);
  if (jeep_) jeep_->Clear(0);
  // The normal end of the tow; OnEnd lowers the flags when the room is left earlier.
  SetMoving(false);
  PlaySound(Sound::carStop);
}

void WarTankManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const game::CombinationKey pair = GetCombination(item, hotspot);
  const bool hoseIn = Is(PREFS_WAR_HOSE_IN_JEEP);
  if (pair.Is(Items::FUEL_CAP_JEEP, Items::HOSE) || pair.Is(Items::JEEP, Items::HOSE)) {
    if (movingJeep) return;
    // This is the key that ClickFuelCap turns, so the cap must have been opened by a click first.
    if (!Is(PREFS_WAR_TANK_FUEL_CAP_OPENED)) return Shout("bike.cap.closed");
    Set(PREFS_WAR_HOSE_USED);
    Set(PREFS_WAR_HOSE_IN_JEEP);
    SpotOn(Items::HOSE);
    Take(Items::HOSE);
    Tools::FadeInSprite(Items::HOSE, kJeepOver);
    Tools::AddProgressPref(PREFS_WAR_BIKE_HOSE_IN, 1);
    PlaySound(Sound::textile2);
    return;
  }
  if (pair.Is(Items::HOSE, Items::JAR) || pair.Is(Items::JAR, Items::FUEL_CAP_JEEP) ||
      pair.Is(Items::JEEP, Items::JAR)) {
    if (movingJeep) return;
    if (!hoseIn) return Shout("bike.needs.hose");
    if (Is(PREFS_WAR_OVEN_ON_LOW) || Is(PREFS_WAR_OVEN_ON_HIGH) || Won()) return Shout("no.need.more.fuel");
    Shout("picked.up.fuel");
    Take(Items::JAR);
    PickUp(Items::JAR_FUEL);
    return;
  }
  if (pair.Is(Items::HOOD, Items::SPARK_PLUG)) return Shout("hood.use.spark.plug");
  if (pair.Is(Items::ROPE, Items::FUEL_CAP_JEEP)) return Shout("use.rope.on.fuel.cap");
  if (pair.Is(Items::HOOD, Items::CLEAN_SPARK_PLUG) || pair.Is(Items::FUEL_CAP_JEEP, Items::CLEAN_SPARK_PLUG)) {
    if (movingJeep) return;
    if (!Is(PREFS_WAR_JEEP_HOOD_OPEN)) return Shout("hood.closed");
    Take(Items::CLEAN_SPARK_PLUG);
    PlaySound(Sound::wrench);
    Set(PREFS_WAR_JEEP_FIXED);
    Set(PREFS_WAR_SPARK_PLUG_USED);
    Tools::AddProgressPref(PREFS_WAR_JEEP_FIXED, 2);
    return Shout("should.start.jeep");
  }
  if (pair.Is(Items::SCREWDRIVER, Items::JEEP) || pair.Is(Items::FUEL_CAP_JEEP, Items::SCREWDRIVER) ||
      pair.Is(Items::HOOD, Items::SCREWDRIVER)) {
    if (movingJeep) return;
    if (!Is(PREFS_WAR_JEEP_FIXED)) {
      PlaySound(Sound::ignitionBroken);
      return Shout("need.to.fix.jeep");
    }
    if (Is(PREFS_WAR_JEEP_ON)) return Shout("jeep.already.running");
    // MoveJeep switches the engine off, so after the tow the test above no longer holds and this
    // one keeps the jeep from being started again.
    if (TankMoved()) return Shout("tank.already.moved");
    Earn(PREFS_WAR_JEEP_ON, 2);
    PlaySound(WarClips::jeepStart);
    // The delay lets the starting sound be heard before the steady loop joins it.
    Invoke("StartEngineLoop", 0.5f);
    return;
  }
  Shout("does.not.work");
}

}  // namespace missions::war
