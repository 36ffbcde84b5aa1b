/*
 * Runs the street scene, where a body comes down on the truck, the stairs or the dumpster. A throw
 * arrives in one of two ways: as a flag stored by another scene, which RestoreSceneState turns
 * into DoThrownAnimation, or as a body dragged here, which DoCombination hands to a delayed
 * handler. Both ways end in Throw, which stores the place and the loss. From the aim to the
 * landing throwing_ is true and Exit does nothing.
 */
#include "missions/hotel/PassageManager.h"

#include <memory>

#include "engine/Tween.h"
#include "engine/World.h"
#include "game/achievements/Achievements.h"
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

constexpr std::string_view kTruckAlarm = "TruckAlarm";
constexpr float kThrowDelay = 0.7f;
constexpr float kBlink = 0.125f;

}  // namespace

LOOSE_ENDS_HANDLERS(PassageManager, game::BaseManager, ClickTruck, ClickDumpster, ClickStairs, Exit, ThrowBodyStairs,
                    ThrowBodyDumspter, ThrowBodyTruck, Look)

void PassageManager::RestoreSceneState() {
  if (!Is(PREFS_HOTEL_DEAD_BODY_DUMPSTER)) Hide("DumpsterBody");
  if (!Is(PREFS_HOTEL_DEAD_BODY_STAIRS)) Hide("StairsBody");
  if (Is(PREFS_HOTEL_DEAD_BODY_CAR)) {
    StartAlarm();
  } else {
    Hide(kTruckAlarm);
    Hide("TruckBody");
  }
  if (Is(PREFS_HOTEL_DEAD_BODY_THROWN_WINDOW)) {
    // Cleared before the routine starts, so that a later load of the street does not throw the
    // same body again.
    Set(PREFS_HOTEL_DEAD_BODY_THROWN_WINDOW, false);
    Start(DoThrownAnimation());
  }
  // The room and the terrace each store their own name under this key before they load the street;
  // Exit goes by it.
  returnStage_ = Tools::GetPrefString(PREFS_HOTEL_PASSAGE_RETURN_STAGE, SCENE_HOTEL_ROOM);
}

void PassageManager::OnEnd() {
  // Exit sets continueAlarm_ first, so the alarm follows the fixer upstairs, where the room and
  // the terrace turn it down.
  if (!continueAlarm_) StopSound(Sound::carAlarm);
}

// Once a body lies down there, every look says so, whichever street thing is clicked.
void PassageManager::Look(std::string_view line) {
  Shout(Tools::ShowingFinishMission() ? "passage.hit.body" : line);
}

void PassageManager::ClickTruck() {
  Look("passage.hit.car");
}
void PassageManager::ClickDumpster() {
  Look("passage.hit.dumpster");
}
void PassageManager::ClickStairs() {
  Look("passage.hit.stairs");
}

void PassageManager::Exit() {
  // Between the aim and the landing neither the place nor the loss is stored yet, so he cannot
  // leave until Throw clears throwing_.
  if (throwing_) return;
  continueAlarm_ = true;
  if (returnStage_ == SCENE_HOTEL_ROOM) return Tools::LoadScene(SCENE_HOTEL_ROOM, Sound::foldingClosed);
  Tools::LoadScene(SCENE_HOTEL_TERRACE);
}

void PassageManager::ThrowBodyStairs() {
  // The loss numbers match those the door checks of the room and the terrace use: 1 dumpster, 2
  // stairs, 3 truck.
  Throw(PREFS_HOTEL_DEAD_BODY_STAIRS, "StairsBody", 2, false);
}
void PassageManager::ThrowBodyDumspter() {
  Throw(PREFS_HOTEL_DEAD_BODY_DUMPSTER, "DumpsterBody", 1, false);
}
void PassageManager::ThrowBodyTruck() {
  Throw(PREFS_HOTEL_DEAD_BODY_CAR, "TruckBody", 3, true);
  StartAlarm();
}

// One throw: the body lands, the loss is stored, and the mission ends once the fixer presses finish or walks off.
void PassageManager::Throw(std::string_view placeKey, std::string_view sprite, int loss, bool onTheTruck) {
  game::Achievements::Save(game::Achievements::SUICIDAL);
  Take(Items::DEAD_BODY);
  Shout("passage.drop.body");
  Play(onTheTruck ? Sound::metalCrash3 : Sound::metalCrash2);
  Set(placeKey);
  FadeIn(sprite, game::PEOPLE);
  Set(PREFS_HOTEL_DEAD_BODY_USED);
  StoreLossAndOffer(loss);
  throwing_ = false;
}

// The truck's alarm: its sound outlives the street, its lights blink as long as the street is in view.
void PassageManager::StartAlarm() {
  // Coming back from the room or the terrace, the alarm still plays at 0.2 or 0.4; it is raised
  // again, not started a second time on top.
  if (Controller().IsAudioPlaying(Sound::carAlarm))
    Controller().SetVolumeToTrack(Sound::carAlarm, 1);
  else
    Controller().PlaySound(Sound::carAlarm, true);
  engine::Object* lights = Tools::SetObjectActive(kTruckAlarm, game::SCENE_ELEMENTS);
  if (!lights) return;
  auto blink = std::make_unique<engine::Sequence>();
  // One round is three waits and two fades of 0.125 s each, 0.625 s in all. The callback runs long
  // after this call, so it holds a handle and tests it.
  blink
      ->AppendCallback([h = engine::Handle<engine::Object>(lights)] {
        if (h) h->alpha = 0;
      })
      .AppendInterval(kBlink)
      .Append(engine::AlphaTo(*lights, 1, kBlink))
      .AppendInterval(kBlink)
      .Append(engine::AlphaTo(*lights, 0, kBlink))
      .AppendInterval(kBlink)
      .SetLoops(-1);
  blink->SetOwner(this);
  GetWorld().GetTweens().Play(std::move(blink));
}

// The body out of the window: a third of the time on each of the three.
engine::Routine PassageManager::DoThrownAnimation() {
  throwing_ = true;
  Play(Sound::wind2);
  // A draw of 20 hits the truck, 50 the stairs and 80 the dumpster.
  const int r = GetWorld().GetRandom().Range(0, 100);
  co_await engine::Seconds(kThrowDelay);
  if (r <= 32)
    ThrowBodyTruck();
  else if (r <= 65)
    ThrowBodyStairs();
  else
    ThrowBodyDumspter();
}

void PassageManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const game::CombinationKey pair = GetCombination(item, hotspot);
  // The handler is passed by name, so these strings must be spelled as in the handler table above.
  const auto aim = [&](std::string_view handler) {
    Play(Sound::wind2);
    throwing_ = true;
    Invoke(handler, kThrowDelay);
  };
  if (pair.Is(Items::DEAD_BODY, Items::STAIRS)) return aim("ThrowBodyStairs");
  if (pair.Is(Items::DEAD_BODY, Items::DUMPSTER)) return aim("ThrowBodyDumspter");
  if (pair.Is(Items::DEAD_BODY, Items::TRUCK)) return aim("ThrowBodyTruck");
  Shout("does.not.work");
}

}  // namespace missions::hotel
