/*
 * Plays the engine room out of saved flags: restoring draws the scene from them, while clicks and
 * combinations change them and start the matching fades, turns and sounds. The puzzle runs in one
 * order. The tube loosens the valve, the valve drains the tank, a drained tank lets the hatch
 * open, the body goes into the open hatch and is pushed or shut in, and the valve then brings the
 * water back. Two unsaved members, rotating and aquairumDoorFading, hold off taps while the valve
 * turns or the hatch fades.
 */
#include "missions/lab/EngineRoomManager.h"

#include <array>

#include "engine/Object.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/inventory/GridItem.h"
#include "game/room/Fades.h"
#include "game/room/Interactable.h"
#include "missions/lab/LabItems.h"
#include "missions/lab/LabKeys.h"
#include "missions/lab/LabScenes.h"
#include "missions/lab/LabSteps.h"

namespace missions::lab {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = LabItems;

namespace {

// Length of the valve's turn; ClickValve and ClickAquariumDoor refuse taps until it is over.
constexpr float kValveTurn = 3;
constexpr float kBullsEyeFade = 2.5f;

// The flag flips when a turn starts, not when it ends, so ClickValve and ClickAquariumDoor test
// rotating before they ask this.
bool Drained() {
  return Is(PREFS_LAB_AQUARIUM_EMPTY);
}

// The drugs that the feeder passes: bottles 1 and 3 only once the rat has shown what they do.
struct FeederDrug {
  // An empty needsTest means that the drug passes untested; fed is the flag that Feed sets once
  // the drug is in.
  std::string_view bottle, needsTest, fed;
};
constexpr std::array<FeederDrug, 4> kFeederDrugs = {{
    {Items::BOTTLE_1, PREFS_LAB_RAT_TESTED_BOTTLE_1, PREFS_LAB_LAMPREYS_USED_BOTTLE_1},
    {Items::BOTTLE_2, {}, PREFS_LAB_LAMPREYS_USED_BOTTLE_2},
    {Items::BOTTLE_3, PREFS_LAB_RAT_TESTED_BOTTLE_3, PREFS_LAB_LAMPREYS_USED_BOTTLE_3},
    {Items::BOTTLE_4, {}, PREFS_LAB_LAMPREYS_USED_BOTTLE_4},
}};

}  // namespace

LOOSE_ENDS_HANDLERS(EngineRoomManager, game::BaseManager, ClickValve, ClickAquariumDoor, ClickBody1, ClickBody2,
                    ClickFeeder, ClickBullsEye, ClickDoor)

void EngineRoomManager::OnFirstFrame() {
  // Saved before the base class runs, so whatever the base does on this frame already finds the
  // room reached.
  Set(PREFS_LAB_GOT_TO_ENGINE_ROOM);
  BaseManager::OnFirstFrame();
  // A loop that is already playing only has its volume set, so it is not started a second time.
  if (Controller().IsAudioPlaying(Sound::loopEngine))
    Controller().SetVolumeToTrack(Sound::loopEngine, 1);
  else
    Controller().PlaySound(Sound::loopEngine, 1, true);
}

// Hides each sprite whose flag is not set. LightRed must be hidden before StartLights runs,
// because that call switches it on again when the tank is drained.
void EngineRoomManager::RestoreSceneState() {
  if (!Is(PREFS_LAB_AQUARIUM_DOOR_OPENED)) Tools::InitSpriteFadedOut("AqDoorOpened");
  if (!Is(PREFS_LAB_AQUARIUM_DOOR_BODY_1)) Tools::InitSpriteFadedOut("Body1");
  if (!Is(PREFS_LAB_AQUARIUM_DOOR_BODY_2)) Tools::InitSpriteFadedOut("Body2");
  Tools::InitSpriteFadedOut("LightTimer2");
  Tools::InitSpriteFadedOut("LightRed");
  // A rotation of -180 is the same pose as the 180 at which Drain leaves the valve.
  if (Drained())
    if (engine::Object* valve = GetWorld().SceneRoot().FindDeep(Items::VALVE)) valve->rotation = -180;
  StartLights();
}

// The panel lamps blink each at its own pace; the bull's-eye glows while the tank is full, the red lamp while not.
void EngineRoomManager::StartLights() {
  engine::Random& random = GetWorld().GetRandom();
  for (const char* name : {"LightsLeft1", "LightsLeft2", "LightsRight1", "LightsRight2"}) {
    engine::Object* light = GetWorld().SceneRoot().FindDeep(name);
    if (!light) continue;
    // The waits are drawn once, while the sequence is built, so a lamp repeats its own fixed
    // rhythm. With waits of 3, 5 and 2 a pass takes 3 + 0.5 + 5 + 0.5 + 2 = 11; the first step has
    // no length and just puts the lamp out.
    auto sequence = std::make_unique<engine::Sequence>();
    sequence->Append(engine::AlphaTo(*light, 0, 0)).AppendInterval(random.Range(2.0f, 5.0f));
    sequence->Append(engine::AlphaTo(*light, 1, 0.5f)).AppendInterval(random.Range(4.0f, 7.0f));
    sequence->Append(engine::AlphaTo(*light, 0, 0.5f)).AppendInterval(random.Range(2.0f, 5.0f));
    sequence->SetLoops(-1);
    PlayOwned(GetWorld(), *this, std::move(sequence));
  }
  if (Drained()) {
    Tools::InitSpriteFadedOut("LightBullEye");
    StartRedLight();
  } else {
    // Hidden first so that the fade-in starts from nothing.
    Tools::InitSpriteFadedOut("LightBullEye", true);
    Tools::FadeInSprite("LightBullEye", game::SCENE_ELEMENTS, kBullsEyeFade);
  }
}

void EngineRoomManager::StartRedLight() {
  engine::Object* red = Tools::SetObjectActive("LightRed", game::SCENE_ELEMENTS);
  if (!red) return;
  auto sequence = std::make_unique<engine::Sequence>();
  sequence->Append(engine::AlphaTo(*red, 0, 0)).AppendInterval(0.5f);
  sequence->Append(engine::AlphaTo(*red, 1, 0.5f)).AppendInterval(0.5f);
  sequence->Append(engine::AlphaTo(*red, 0, 0.5f)).AppendInterval(0.5f);
  sequence->SetLoops(-1);
  // Kept so that Refill can stop the blinking; the handle may be empty, so it is tested before
  // use.
  sequenceRedLight = &PlayOwned(GetWorld(), *this, std::move(sequence));
}

// Only turns the valve and speaks the line at the end; the callers change the flags themselves,
// while the turn is still running. Without a valve object it returns before rotating is set, since
// no turn would follow to clear it.
void EngineRoomManager::RotateValve(float angle, std::string line) {
  engine::Object* valve = GetWorld().SceneRoot().FindDeep(Items::VALVE);
  if (!valve) return;
  rotating = true;
  Controller().PlaySound(Sound::metalSlide);
  auto turn = engine::RotateTo(*valve, angle, kValveTurn);
  // The turn ends long after this call, so the callback goes through a handle and does nothing if
  // the manager is gone.
  engine::Handle<EngineRoomManager> self(this);
  turn->OnComplete([self, line = std::move(line)] {
    if (!self) return;
    self->Shout(line);
    self->rotating = false;
  });
  PlayOwned(GetWorld(), *this, std::move(turn));
}

void EngineRoomManager::Drain() {
  RotateValve(180, "engine.room.aquarium.is.empty");
  Set(PREFS_LAB_AQUARIUM_EMPTY);
  // Takes back the progress entry that Refill adds, since the tank is no longer full.
  Tools::RemoveMissionProgressPref(PREFS_LAB_AQUARIUM_FULL);
  Tools::FadeOutSprite("LightBullEye", true, kBullsEyeFade);
  StartRedLight();
  Tools::AddProgressPref(PREFS_LAB_AQUARIUM_EMPTY, 0);
}

// Has no checks of its own and relies on ClickValve, which refuses while the hatch is open, so the
// water comes back only behind a closed hatch.
void EngineRoomManager::Refill() {
  RotateValve(0, "engine.room.aquarium.water.back");
  Set(PREFS_LAB_AQUARIUM_EMPTY, false);
  Tools::FadeInSprite("LightBullEye", game::SCENE_ELEMENTS, kBullsEyeFade);
  // The blinking has to stop before the lamp is switched off, as its sequence goes on changing the
  // lamp's alpha.
  if (sequenceRedLight) sequenceRedLight->Kill();
  Tools::SetObjectInactive("LightRed");
  Tools::AddProgressPref(PREFS_LAB_AQUARIUM_FULL, 1);
  // The body earns its progress here, once water covers it; BodyFallsIn and ClickBody2 only set
  // the flag.
  if (Is(PREFS_LAB_AQUARIUM_BODY_INSIDE)) Tools::AddProgressPref(PREFS_LAB_AQUARIUM_BODY_INSIDE, 2);
}

// The refusals come first, in order: mission won, valve turning, hatch open, valve still stuck.
// After them the saved flag picks the direction, so taps alternate between draining and refilling.
void EngineRoomManager::ClickValve() {
  if (Won()) return Shout("no.need.empty.aquarium");
  if (rotating) return Shout("engine.room.valve.turning");
  if (Is(PREFS_LAB_AQUARIUM_DOOR_OPENED)) return Shout("engine.room.aquarium.empty.no.body");
  if (!Is(PREFS_LAB_VALVE_LOOSENED)) return Shout("engine.room.aquarium.valve.stuck");
  if (Drained()) return Refill();
  Drain();
}

void EngineRoomManager::ClickAquariumDoor() {
  if (rotating) return Shout("engine.room.valve.turning");
  if (aquairumDoorFading) return;
  if (!Drained()) return Shout("engine.room.aquarium.door.closed");
  OpenOrCloseHatch();
}

void EngineRoomManager::OpenOrCloseHatch() {
  Controller().PlaySound(Sound::doorNeumatic);
  aquairumDoorFading = true;
  engine::Handle<EngineRoomManager> self(this);
  // Shared by both fades, so the hatch answers again whichever way it moved.
  const auto faded = [self] {
    if (self) self->aquairumDoorFading = false;
  };
  if (!Is(PREFS_LAB_AQUARIUM_DOOR_OPENED)) {
    Tools::FadeInSprite("AqDoorOpened", game::SCENE_ELEMENTS, 0.5f, faded);
    return Set(PREFS_LAB_AQUARIUM_DOOR_OPENED);
  }
  Set(PREFS_LAB_AQUARIUM_DOOR_OPENED, false);
  Tools::FadeOutSprite("AqDoorOpened", true, 0.5f, faded);
  // Shutting the hatch on a body left at either step finishes the push without further taps.
  if (Is(PREFS_LAB_AQUARIUM_DOOR_BODY_1)) BodyFallsIn("Body1", PREFS_LAB_AQUARIUM_DOOR_BODY_1);
  if (Is(PREFS_LAB_AQUARIUM_DOOR_BODY_2)) BodyFallsIn("Body2", PREFS_LAB_AQUARIUM_DOOR_BODY_2);
  Tools::AddProgressPref(PREFS_LAB_AQUARIUM_DOOR_OPENED, 1);
}

// The sprite and the flag must belong to the same step, or the restored scene would disagree with
// what was shown.
void EngineRoomManager::BodyFallsIn(const char* sprite, std::string_view flag) {
  Controller().PlaySound(Sound::liquidSplash);
  Set(PREFS_LAB_AQUARIUM_BODY_INSIDE);
  Tools::FadeOutSprite(sprite);
  Set(flag, false);
}

// A tap on the body in the hatch pushes it one step further in. Only the step shown takes it: a body on its way
// out of sight answers nothing.
void EngineRoomManager::ClickBody1() {
  if (!Is(PREFS_LAB_AQUARIUM_DOOR_BODY_1)) return;
  Set(PREFS_LAB_AQUARIUM_DOOR_BODY_1, false);
  Set(PREFS_LAB_AQUARIUM_DOOR_BODY_2);
  Tools::FadeOutSprite("Body1");
  Tools::FadeInSprite("Body2", game::PEOPLE);
  Controller().PlaySound(Sound::liquidSplash);
}

// The last push also shuts the hatch, with the same flag and progress entry as closing it by hand,
// so the valve can be turned next.
void EngineRoomManager::ClickBody2() {
  if (!Is(PREFS_LAB_AQUARIUM_DOOR_BODY_2)) return;
  Set(PREFS_LAB_AQUARIUM_DOOR_BODY_2, false);
  Set(PREFS_LAB_AQUARIUM_BODY_INSIDE);
  Tools::FadeOutSprite("Body2");
  Tools::FadeOutSprite("AqDoorOpened");
  Set(PREFS_LAB_AQUARIUM_DOOR_OPENED, false);
  Controller().PlaySound(Sound::doorNeumatic);
  Tools::AddProgressPref(PREFS_LAB_AQUARIUM_DOOR_OPENED, 1);
}

void EngineRoomManager::ClickFeeder() {
  const bool fed = Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_1) || Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_2) ||
                   Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_3) || Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_4);
  Shout(fed ? "engine.room.hit.feeder.drug" : "engine.room.hit.feeder.generic");
}

void EngineRoomManager::ClickBullsEye() {
  Shout(Drained() ? "engine.room.aquarium.is.empty" : "engine.room.aquarium.full");
}

void EngineRoomManager::ClickDoor() {
  // The loop is ended before leaving; OnFirstFrame starts it again on the next visit.
  Controller().DestroyAudioSource(Sound::loopEngine);
  ShowInterstitialAndLoadScene(SCENE_LAB_CORRIDOR, Sound::footsteps);
}

// Bottle 2 is final: once it has been fed, nothing more is accepted. With "Bottle1" in the pipet
// and labRatTestedBottle1 unset, the call stops at the test line and the pipet stays full; once
// tested, labLampraysBottle1 is set and an empty pipet replaces the full one.
void EngineRoomManager::Feed() {
  if (Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_2)) return Shout("engine.room.lampreys.leave.them");
  const std::string content = Tools::GetPrefString(PREFS_LAB_PIPET_CONTENT);
  const auto drug = std::ranges::find(kFeederDrugs, content, &FeederDrug::bottle);
  if (drug == kFeederDrugs.end()) return;
  if (!drug->needsTest.empty() && !Is(drug->needsTest)) return Shout("corridor.pipet.coffe.need.test");
  Controller().PlaySound(Sound::glassTouch);
  Set(drug->fed);
  Take(Items::PIPET_FULL);
  Overlay().AddItem(std::string(Items::PIPET), true, false);
  if (drug->bottle == Items::BOTTLE_2) Tools::AddProgressPref(PREFS_LAB_LAMPREYS_USED_BOTTLE_2, 2);
  Shout("pippette.on.lamprey.feeder.generic");
}

void EngineRoomManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const std::string_view used = item.itemName, on = hotspot.Name();
  if (used == Items::TUBE && on == Items::VALVE) {
    if (Is(PREFS_LAB_VALVE_LOOSENED)) return Shout("engine.room.aquarium.valve.loosened");
    Set(PREFS_LAB_VALVE_LOOSENED);
    Tools::AddProgressPref(PREFS_LAB_VALVE_LOOSENED, 1);
    return RotateValve(90, "engine.room.aquarium.valve.loosened");
  }
  if (used == Items::DEAD_BODY && on == Items::AQUARIUM_DOOR) {
    // An open hatch implies a drained tank: it opens only when drained, and the valve refuses to
    // turn while it is open.
    if (!Is(PREFS_LAB_AQUARIUM_DOOR_OPENED)) return Shout("door.closed");
    Take(Items::DEAD_BODY);
    Set(PREFS_LAB_AQUARIUM_DOOR_BODY_1);
    Tools::FadeInSprite("Body1", game::PEOPLE);
    return Tools::AddProgressPref(PREFS_LAB_AQUARIUM_DOOR_BODY_1, 1);
  }
  if (on == Items::LAMPRAYS_FEEDER) {
    if (used == Items::PIPET_FULL) return Feed();
    if (used == Items::PIPET) return Shout("work.room.empty.pipet");
  }
  Shout("does.not.work");
}

}  // namespace missions::lab
