/*
 * Runs a room where a belt carries rocks and a body into an oven, and the win comes once the body
 * is inside while the oven burns high. Stored flags hold the progress; the handlers change flags
 * and pictures together, and RestoreSceneState() rebuilds the room from the flags. The oven moves
 * from open gas to low with the torch, then to high with gunpowder. Belt, flames and the ride each
 * have their own routine, and movingObjects_ makes the switch, the exits and the gunpowder wait
 * until a ride has landed.
 */
#include "missions/war/WarFoundryManager.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/controller/GameController.h"
#include "game/hud/HUD.h"
#include "game/inventory/GridItem.h"
#include "game/room/Fades.h"
#include "game/state/Tools.h"
#include "missions/war/FlameCycle.h"
#include "missions/war/WarItems.h"
#include "missions/war/WarKeys.h"
#include "missions/war/WarScenes.h"

namespace missions::war {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = WarItems;

namespace {

// Also the number of places the body passes on its ride; the rocks drop out after kRockPositions.
constexpr int kBeltFrames = 8;
constexpr int kRockPositions = 6;
constexpr const char* kOverBelts = "OverBelts";
constexpr const char* kSceneElements = "SceneElements";
constexpr const char* kContainerFull = "ContainerFull";
constexpr float kValveOpen = 90, kValveShut = 0, kValveSeconds = 2;

std::string Numbered(std::string_view base, int n) {
  return std::string(base) + std::to_string(n);
}
// The place comes first, then which of its two pictures: Rock(3, 2) is "Rocks32".
std::string Rock(int k, int part) {
  return "Rocks" + std::to_string(k) + std::to_string(part);
}
std::string State(int k) {
  return Numbered("State", k);
}
void HideThree(std::string_view base) {
  for (int i = 1; i <= 3; ++i) Tools::InitSpriteFadedOut(Numbered(base, i));
}
void FadeThree(std::string_view base) {
  for (int i = 1; i <= 3; ++i) Tools::FadeOutSprite(Numbered(base, i));
}

}  // namespace

LOOSE_ENDS_HANDLERS(WarFoundryManager, game::BaseManager, ClickValve, ClickSwitch, ClickConveyor, ClickNeedle,
                    ClickOven, ClickContainer, PickUpMetalBrush, ReturnMetalBrush, ToHelicopter, ToTank, DoSuccess)

void WarFoundryManager::OnCreate() {
  // Starting the clock here means the switch also ignores clicks in the first SWITCH_GAP seconds
  // of the room.
  time_ = GetWorld().Time();
  WarRoom::OnCreate();
}

void WarFoundryManager::OnFirstFrame() {
  WarRoom::OnFirstFrame();
  Controller().DestroyAudioSource(Sound::loopBirds);
}

// A move cut short by leaving the room still lands: the rocks, and the body with them, are in the oven.
void WarFoundryManager::OnEnd() {
  StopSound(Sound::factoryMachineLoop);
  StopSound(Sound::metalBoilingLoop);
  if (!movingObjects_) return;
  Set(PREFS_WAR_ROCKS_IN_OVEN);
  if (Is(PREFS_WAR_DEAD_BODY_USED)) Set(PREFS_WAR_DEAD_BODY_IN_OVEN);
}

// True from the moment the body is laid down until it lands in the oven, whether or not the belt
// runs.
bool WarFoundryManager::BodyOnBelt() const {
  return Is(PREFS_WAR_DEAD_BODY_USED) && !Is(PREFS_WAR_DEAD_BODY_IN_OVEN);
}

void WarFoundryManager::RestoreSceneState() {
  if (Holds(Items::METAL_BRUSH)) HideWithSpot(Items::METAL_BRUSH);
  // The hand wheel stands as the gas was left: its lever along the pipe open, across it shut.
  if (engine::Object* valve = Tools::Find(Items::VALVE))
    valve->rotation = Is(PREFS_WAR_OVEN_GAS_OPENED) ? kValveOpen : kValveShut;
  // All belt pictures are hidden first, so that just the stored one shows when the belt is fixed.
  for (int k = 1; k <= kBeltFrames; ++k) Tools::InitSpriteFadedOut(Numbered("Belt", k));
  const bool fixed = Is(PREFS_WAR_BELT_FIXED), running = Is(PREFS_WAR_BELT_RUNNING);
  if (fixed) {
    // The clamp keeps the number within the pictures that exist: a stored 0 becomes 1 and a 12
    // becomes 8.
    beltPos_ = std::clamp(Tools::GetPrefInt(PREFS_WAR_BELT_POS, 1), 1, kBeltFrames);
    Tools::FadeInSprite(Numbered("Belt", beltPos_), kOverBelts, 0);
    if (running)
      StartBelt();
    else
      Tools::InitSpriteFadedOut("MachineOn", true);
  } else {
    Tools::InitSpriteFadedOut("BeltExtra");
    Tools::InitSpriteFadedOut("MachineOn");
  }
  UpdateNeedle(0);
  // At most one of these is set by the handlers: the torch refuses an oven already on high, and
  // the gunpowder clears low before it sets high.
  const bool low = Is(PREFS_WAR_OVEN_ON_LOW), high = Is(PREFS_WAR_OVEN_ON_HIGH);
  if (!high) {
    Tools::InitSpriteFadedOut("ContentFull");
    HideThree("Liquid");
  }
  // The top flames burn at either strength, while the bottom ones have a separate set for low and
  // for high.
  if (low || high)
    foundryTop_ = Start(FlameCycle(GetWorld().GetRandom(), "FoundryTop", "TopOven"));
  else
    HideThree("FoundryTop");
  if (low) {
    Controller().PlaySound(Sound::metalBoilingLoop, 0.5f, true);
    foundryBottomLow_ = Start(FlameCycle(GetWorld().GetRandom(), "FoundryLow", "Low"));
  } else {
    HideThree("FoundryLow");
  }
  if (high) {
    Controller().PlaySound(Sound::metalBoilingLoop, 1, true);
    foundryBottomHigh_ = Start(FlameCycle(GetWorld().GetRandom(), "FoundryFull", "Full"));
    // Molten metal needs both great heat and rocks inside; with either missing, its pictures stay
    // hidden.
    if (Is(PREFS_WAR_ROCKS_IN_OVEN)) {
      StartLiquid();
      Tools::FadeInSprite("ContentFull", kContainerFull, 0);
    } else {
      Tools::InitSpriteFadedOut("ContentFull");
      HideThree("Liquid");
    }
  } else {
    HideThree("FoundryFull");
  }
  // Every place on the belt is cleared before the load is shown at place 1, because the place it
  // had reached is not stored.
  for (int k = 1; k <= kBeltFrames; ++k) {
    Tools::InitSpriteFadedOut(Numbered("DeadBody", k));
    Tools::InitSpriteFadedOut(Rock(k, 1));
    Tools::InitSpriteFadedOut(Rock(k, 2));
  }
  const bool rocksOut = !Is(PREFS_WAR_ROCKS_IN_OVEN);
  if (BodyOnBelt()) Tools::FadeInSprite("DeadBody1", State(1), 0);
  if (rocksOut) {
    Tools::FadeInSprite(Rock(1, 1), State(1), 0);
    Tools::FadeInSprite(Rock(1, 2), State(1), 0);
  }
  // The room was left while the load rode and the move never landed: it sets off again from the start of the belt.
  if (running && (rocksOut || BodyOnBelt())) StartMove();
  if (Won()) Tools::FadeInSprite("ContentFull", kContainerFull, 0);
  // A win cut off before it was stored: the body fell into the roaring oven.
  if (high && Is(PREFS_WAR_DEAD_BODY_IN_OVEN) && !Won()) DoSuccess();
}

void WarFoundryManager::UpdateNeedle(float speed) {
  // The needle's state counts from 1: 1 is off, 2 is low and 3 is high, and an unset state reads
  // as off.
  ShowOneOf({"NeedleOff", "NeedleLow", "NeedleHigh"}, Tools::GetPrefInt(PREFS_WAR_NEEDLE_STATE, 1), kSceneElements,
            speed);
}

void WarFoundryManager::StartBelt() {
  // Stopping the old routine first keeps two from stepping the same pictures; StartLiquid() and
  // StartMove() do so for the same reason.
  Stop(belt_);
  belt_ = Start(RunBelt());
}

void WarFoundryManager::StartLiquid() {
  Stop(foundryLiquid_);
  foundryLiquid_ = Start(FlameCycle(GetWorld().GetRandom(), "Liquid", kContainerFull));
}

void WarFoundryManager::StartMove() {
  Stop(move_);
  move_ = Start(MoveBeltObjects());
}

engine::Routine WarFoundryManager::RunBelt() {
  Controller().PlaySound(Sound::factoryMachineLoop, true);
  while (true) {
    co_await engine::Seconds(STEP_SECONDS);
    // The old picture must go before the number moves on, as its name is made from beltPos_. After
    // picture 8 the count returns to 1.
    Tools::FadeOutSprite(Numbered("Belt", beltPos_), true, 0);
    beltPos_ = beltPos_ % kBeltFrames + 1;
    // Stored at each step, so the belt shows the same picture when the room is entered again.
    Tools::SetPrefInt(PREFS_WAR_BELT_POS, beltPos_);
    Tools::FadeInSprite(Numbered("Belt", beltPos_), kOverBelts, 0);
  }
}

engine::Routine WarFoundryManager::MoveBeltObjects() {
  movingObjects_ = true;
  // What rides is settled once at the start. LayBody() turns a body away during a ride, so nothing
  // can join halfway.
  const bool body = BodyOnBelt();
  const bool rocks = Is(PREFS_WAR_ROCKS_IN_OVEN);
  const int end = body ? kBeltFrames : kRockPositions;
  int pos = 1;
  // Rocks alone take six steps: they show at places 1 to 6, and at the sixth step fade out with
  // nothing shown after. A body makes it eight steps, and rocks riding with it still drop out
  // after place 6.
  while (pos <= end) {
    if (body) Tools::FadeOutSprite(Numbered("DeadBody", pos));
    if (!rocks) {
      Tools::FadeOutSprite(Rock(pos, 1));
      Tools::FadeOutSprite(Rock(pos, 2));
    }
    ++pos;
    if (body && pos <= end) Tools::FadeInSprite(Numbered("DeadBody", pos), State(pos));
    if (!rocks && pos <= kRockPositions) {
      Tools::FadeInSprite(Rock(pos, 1), State(pos));
      Tools::FadeInSprite(Rock(pos, 2), State(pos));
    }
    co_await engine::Seconds(STEP_SECONDS);
  }
  // If the oven is not on high, the load just lies inside, and UseGunpowder() later brings up the
  // metal and, with a body, the win.
  const bool high = Is(PREFS_WAR_OVEN_ON_HIGH);
  if (high) {
    StartLiquid();
    Tools::FadeInSprite("ContentFull", kContainerFull);
  }
  PlaySound(Sound::metalCrash3);
  // The flags are set only on landing; until then OnEnd() sets them if the room is left during the
  // ride.
  Set(PREFS_WAR_ROCKS_IN_OVEN);
  if (body) {
    Set(PREFS_WAR_DEAD_BODY_IN_OVEN);
    Start(Later(0.2f, [this] { PlaySound(Sound::metalCrash); }));
    if (high) DoSuccess();
  }
  // Cleared last, so the handlers that check it keep waiting until the landing is fully stored.
  movingObjects_ = false;
}

engine::Routine WarFoundryManager::Later(float seconds, std::function<void()> action) {
  co_await engine::Seconds(seconds);
  action();
}

void WarFoundryManager::SayWait() {
  Shout(Is(PREFS_WAR_DEAD_BODY_USED) ? "wait.for.body.in.oven" : "wait.for.rocks.in.oven");
}

void WarFoundryManager::TurnValve(float degrees, const char* line) {
  PlaySound(Sound::metalSlide);
  engine::Object* valve = Tools::Find(Items::VALVE);
  const std::string said = line;
  if (!valve) return Shout(said);
  // The line is said when the wheel stops, after two seconds. It is kept as a copy for that, and
  // the handle is checked because the room may be gone by then. Without a wheel in the scene the
  // line comes at once.
  GetWorld()
      .GetTweens()
      .Play(engine::RotateTo(*valve, degrees, kValveSeconds))
      .SetOwner(this)
      .OnComplete([h = engine::Handle<WarFoundryManager>(this), said] {
        if (h) h->Shout(said);
      });
}

void WarFoundryManager::ClickValve() {
  const bool open = Is(PREFS_WAR_OVEN_GAS_OPENED);
  // After the win an open valve can be shut, which puts the oven out. Before it, the valve only
  // opens.
  if (Won() && open) {
    Set(PREFS_WAR_OVEN_ON_LOW, false);
    Set(PREFS_WAR_OVEN_ON_HIGH, false);
    Set(PREFS_WAR_OVEN_GAS_OPENED, false);
    Tools::AddReturnProgressPref(PREFS_WAR_OVEN_ON_HIGH);
    TurnValve(kValveShut, "gas.closed");
    Controller().DestroyAudioSource(Sound::metalBoilingLoop);
    // The flame routines must stop before their pictures fade, or their next turn would fade one
    // back in.
    Stop(foundryTop_);
    Stop(foundryBottomHigh_);
    Stop(foundryLiquid_);
    Tools::SetPrefInt(PREFS_WAR_NEEDLE_STATE, 1);
    UpdateNeedle(0.5f);
    FadeThree("FoundryTop");
    FadeThree("FoundryFull");
    Start(Later(0.5f, [] { FadeThree("Liquid"); }));
    return;
  }
  if (Won()) return Shout("no.need.to.turn.on.gas");
  if (open) return Shout("gas.already.open");
  Set(PREFS_WAR_OVEN_GAS_OPENED);
  TurnValve(kValveOpen, "gas.opened");
  Tools::AddProgressPref(PREFS_WAR_OVEN_GAS_OPENED, 1);
}

void WarFoundryManager::ClickSwitch() {
  const double now = GetWorld().Time();
  // A second click within SWITCH_GAP does nothing, so a double click does not switch the belt on
  // and off again. Ignored clicks leave time_ alone and do not lengthen the wait.
  if (now - time_ < SWITCH_GAP) return;
  time_ = now;
  // The belt cannot be switched off under a moving load, so a ride that has begun runs to its end
  // unless the room is left.
  if (movingObjects_) return SayWait();
  if (!Is(PREFS_WAR_BELT_FIXED)) return Shout("conveyer.belt.needs.fix");
  if (Is(PREFS_WAR_BELT_RUNNING)) {
    PlaySound(Sound::switchOff);
    Set(PREFS_WAR_BELT_RUNNING, false);
    Tools::AddReturnProgressPref(PREFS_WAR_BELT_RUNNING);
    Tools::FadeOutSprite("MachineOn", false, 0);
    Stop(belt_);
    Controller().DestroyAudioSource(Sound::factoryMachineLoop);
    return;
  }
  PlaySound(Sound::switchOn);
  Tools::FadeInSprite("MachineOn", kSceneElements, 0);
  Set(PREFS_WAR_BELT_RUNNING);
  Tools::AddProgressPref(PREFS_WAR_BELT_RUNNING, 1);
  Tools::RemoveReturnProgressPref(PREFS_WAR_BELT_RUNNING);
  StartBelt();
  // With rocks and body already in the oven, or no body laid yet and the rocks gone, the belt runs
  // empty.
  if (BodyOnBelt() || !Is(PREFS_WAR_ROCKS_IN_OVEN)) StartMove();
}

void WarFoundryManager::ClickConveyor() {
  if (!Is(PREFS_WAR_BELT_FIXED)) return Shout("conveyer.belt.needs.fix");
  if (Is(PREFS_WAR_BELT_RUNNING)) {
    if (movingObjects_) {
      if (Is(PREFS_WAR_DEAD_BODY_USED)) return Shout("dead.body.moving.to.oven");
      return Shout(Is(PREFS_WAR_ROCKS_IN_OVEN) ? "conveyer.running" : "rocks.moving.to.oven");
    }
    return Shout("conveyer.running");
  }
  Shout(BodyOnBelt() ? "dead.body.ready.to.burn" : "conveyer.belt.fixed");
}

void WarFoundryManager::ClickNeedle() {
  const int state = Tools::GetPrefInt(PREFS_WAR_NEEDLE_STATE, 1);
  if (state == 2) return Shout("needle.medium");
  if (state == 3) return Shout("needle.high");
  // A needle at off with the body inside has two meanings: after the win the oven was shut down,
  // before it the body still waits for the fire.
  if (Is(PREFS_WAR_DEAD_BODY_IN_OVEN))
    return Shout(Won() ? "foundry.hit.dead.body.processed" : "foundry.off.with.body");
  Shout("needle.off");
}

void WarFoundryManager::ClickOven() {
  ClickNeedle();
}

// The checks go from the win to a cold oven to missing rocks, so the last line is reached only
// with rocks in a burning oven.
void WarFoundryManager::ClickContainer() {
  if (Won()) return Shout("body.is.metal");
  const bool high = Is(PREFS_WAR_OVEN_ON_HIGH);
  if (!Is(PREFS_WAR_OVEN_ON_LOW) && !high) return Shout("container.metal.empty.2");
  if (!Is(PREFS_WAR_ROCKS_IN_OVEN)) return Shout("container.metal.empty");
  Shout(high ? "container.metal.melted" : "container.metal.low");
}

void WarFoundryManager::PickUpMetalBrush() {
  Borrow(Items::METAL_BRUSH);
}

void WarFoundryManager::ReturnMetalBrush() {
  PutBack(Items::METAL_BRUSH, Sound::textile2);
}

void WarFoundryManager::ToHelicopter() {
  // Leaving is refused during a ride, so the player sees the load land before walking out.
  if (movingObjects_) return SayWait();
  Walk(SCENE_WAR_HELICOPTER_OUTSIDE, Sound::doorCabinetClose);
}

void WarFoundryManager::ToTank() {
  if (movingObjects_) return SayWait();
  Walk(SCENE_WAR_TANK, Sound::doorCabinetClose);
}

void WarFoundryManager::UseTorch() {
  if (!Is(PREFS_WAR_OVEN_GAS_OPENED)) return Shout("gas.not.opened");
  if (Is(PREFS_WAR_OVEN_ON_LOW)) return Shout("torch.on.oven.low");
  if (Is(PREFS_WAR_OVEN_ON_HIGH)) return Shout("torch.on.oven.high");
  Set(PREFS_WAR_TORCH_USED);
  Take(Items::TORCH);
  // The torch is used up, and the jar and the rope come back to the player in its place.
  PickUp(Items::JAR);
  PickUp(Items::ROPE);
  Earn(PREFS_WAR_OVEN_ON_LOW, 1);
  Tools::SetPrefInt(PREFS_WAR_NEEDLE_STATE, 2);
  UpdateNeedle(0.5f);
  // Stopping each cycle before starting it anew keeps one routine to a set of pictures.
  Stop(foundryBottomLow_);
  foundryBottomLow_ = Start(FlameCycle(GetWorld().GetRandom(), "FoundryLow", "Low"));
  Stop(foundryTop_);
  foundryTop_ = Start(FlameCycle(GetWorld().GetRandom(), "FoundryTop", "TopOven"));
  PlaySound(Sound::fireIgnite);
  Start(Later(0.5f, [] { Controller().PlaySound(Sound::metalBoilingLoop, 0.5f, true); }));
}

void WarFoundryManager::UseGunpowder() {
  if (movingObjects_) return SayWait();
  if (!Is(PREFS_WAR_OVEN_GAS_OPENED)) return Shout("gas.not.opened");
  // Gunpowder works only on a low fire. An oven already on high has low cleared, so it is turned
  // away here too.
  if (!Is(PREFS_WAR_OVEN_ON_LOW)) return Shout("needle.off");
  Take(Items::GUNPOWDER);
  Set(PREFS_WAR_GUNPOWDER_USED);
  Set(PREFS_WAR_OVEN_ON_LOW, false);
  Earn(PREFS_WAR_OVEN_ON_HIGH, 1);
  Tools::SetPrefInt(PREFS_WAR_NEEDLE_STATE, 3);
  UpdateNeedle(0.5f);
  // The boiling loop has been playing at half volume since the oven was lit or the room restored,
  // so it is only made louder.
  Controller().SetVolumeToTrack(Sound::metalBoilingLoop, 1);
  Stop(foundryBottomLow_);
  FadeThree("FoundryLow");
  PlaySound(Sound::explosion2);
  Stop(foundryBottomHigh_);
  foundryBottomHigh_ = Start(FlameCycle(GetWorld().GetRandom(), "FoundryFull", "Full"));
  // Without rocks there is nothing to melt yet; the metal then appears when they land, in
  // MoveBeltObjects().
  if (!Is(PREFS_WAR_ROCKS_IN_OVEN)) return;
  StartLiquid();
  Tools::FadeInSprite("ContentFull", kContainerFull);
  if (Is(PREFS_WAR_DEAD_BODY_IN_OVEN)) DoSuccess();
}

void WarFoundryManager::LayBody() {
  if (!Is(PREFS_WAR_BELT_FIXED)) return Shout("conveyer.belt.needs.fix");
  // The body is not on the belt yet, so whatever is moving now can only be the rocks.
  if (movingObjects_) return Shout("wait.for.rocks.in.oven");
  Take(Items::DEAD_BODY);
  PlaySound(Sound::bodyFall2);
  if (Is(PREFS_WAR_BELT_RUNNING)) {
    // The flag has to be set before StartMove(), because the ride asks BodyOnBelt() whether it
    // carries a body.
    Set(PREFS_WAR_DEAD_BODY_USED);
    Tools::FadeInSprite("DeadBody1", State(1));
    return StartMove();
  }
  Tools::FadeInSprite("DeadBody1", State(1));
  Earn(PREFS_WAR_DEAD_BODY_USED, 1);
}

void WarFoundryManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  // After the win the brush is put back whatever it is used on; before that, only on the floor or
  // the oven.
  if (Won() && item.itemName == Items::METAL_BRUSH) return ReturnMetalBrush();
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if (pair.Is(Items::OVEN, Items::TORCH)) return UseTorch();
  // Fuel is never spent on the oven: the player gets a line about it, or about the gas if that is
  // still shut.
  if (pair.Is(Items::OVEN, Items::JAR_FUEL) || pair.Is(Items::OVEN, Items::JAR_FUEL_ROPE)) {
    if (!Is(PREFS_WAR_OVEN_GAS_OPENED)) return Shout("gas.not.opened");
    return Shout(item.itemName == Items::JAR_FUEL ? "use.fuel.on.oven.fuel" : "use.fuel.on.oven.fuel.rope");
  }
  if (pair.Is(Items::BULLETS, Items::OVEN))
    return Shout(Is(PREFS_WAR_OVEN_ON_LOW) || Is(PREFS_WAR_OVEN_ON_HIGH) ? "should.remove.gunpowder" : "needle.off");
  if (pair.Is(Items::FLOOR_FOUNDRY, Items::METAL_BRUSH)) return ReturnMetalBrush();
  if (pair.Is(Items::OVEN, Items::GUNPOWDER)) return UseGunpowder();
  if (pair.Is(Items::OVEN, Items::METAL_BRUSH)) return ReturnMetalBrush();
  if (pair.Is(Items::DEAD_BODY, Items::CONVEYER)) return LayBody();
  if (pair.Is(Items::DEAD_BODY, Items::CONTAINER)) return Shout("use.body.on.container");
  if (pair.Is(Items::DEAD_BODY, Items::OVEN)) return Shout("use.body.on.oven");
  if (pair.Is(Items::CATERPILLAR_TRACK, Items::CONVEYER)) {
    Take(Items::CATERPILLAR_TRACK);
    PlaySound(Sound::metalMechanism1);
    Tools::FadeInSprite("BeltExtra", kOverBelts);
    Tools::FadeInSprite("Belt1", kOverBelts);
    // The number must match the picture just shown, since RunBelt() hides the one that beltPos_
    // names. The belt is now whole but stands still until the switch is used.
    beltPos_ = 1;
    Tools::SetPrefInt(PREFS_WAR_BELT_POS, 1);
    Earn(PREFS_WAR_BELT_FIXED, 1);
    return;
  }
  Shout("does.not.work");
}

// Reached in three ways: the body lands in an oven on high, gunpowder raises the fire over a body
// already inside, or the room is entered with both true and the win not yet stored.
void WarFoundryManager::DoSuccess() {
  game::HUD::Instance()->ShowFinishMission();
  Set(PREFS_WAR_SUCCESS);
  Controller().PlayMusic(Sound::success2, 1, false);
  Shout("completion.description");
}

}  // namespace missions::war
