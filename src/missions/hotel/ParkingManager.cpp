/*
 * Runs the garage, where whatever went down the ducts is found or crushed. RestoreSceneState picks
 * one of two situations: with the water running the workers are there and discover a body in
 * either container; with it off they are gone and the compactor can be used. The compactor needs
 * fuses, placed through DoCombination, and something in the trash, and its run records the win.
 * Once PREFS_HOTEL_LOST is set, FinishedIfLost turns the player's next action into the end of the
 * mission.
 */
#include "missions/hotel/ParkingManager.h"

#include <memory>
#include <string>

#include "engine/World.h"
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

constexpr std::string_view kWorkers = "Workers";
constexpr std::string_view kWorkersAlert = "WorkersAlert";
constexpr std::string_view kTrashHand = "TrashHand";
constexpr std::string_view kLaundryLegs = "LaundryLegs";
constexpr std::string_view kTrashLight = "TrashLight";
constexpr std::string_view kSwitchFuses = "TrashSwitchFuses";
constexpr std::string_view kSwitchOn = "TrashSwitchOn";
constexpr std::string_view kSwitchOff = "TrashSwitchOff";
constexpr int kIdleAnimations = 3;
// The press moves from its rest to this world x and back; the lamp blinks while the run lasts.
constexpr float kPressX = -19;
constexpr float kStroke = 0.3f;
// One loop is a stroke out and a stroke back, 2 x 0.3 = 0.6, so eight loops take 4.8. The lamp's
// loop is 0.5 + 0.4 + 0.5 = 1.4, and four take 5.6. The switch is released when the lamp ends, so
// the lamp has to outlast the press if these numbers change.
constexpr int kStrokes = 8;
constexpr int kBlinks = 4;

}  // namespace

LOOSE_ENDS_HANDLERS(ParkingManager, game::BaseManager, ClickFloor, ClickTrashChute, ClickLaundryChute, ClickFire,
                    ClickLaundry, ClickElevator, ClickTrashSwitch, Look)

void ParkingManager::OnFirstFrame() {
  if (WaterRuns()) Controller().PlaySound(Sound::loopWashingMachine, true);
  BaseManager::OnFirstFrame();
}

void ParkingManager::OnEnd() {
  StopSound(Sound::loopWashingMachine);
  FadeAwaySound(Sound::voyeur);
  if (sequence_) sequence_->Kill();
  if (sequenceCompact_) sequenceCompact_->Kill();
}

void ParkingManager::RestoreSceneState() {
  worker_ = GetWorld().SceneRoot().FindDeep(kWorkers);
  const bool bodyInTrash = Is(PREFS_HOTEL_DEAD_BODY_IN_TRASH), bodyInLaundry = Is(PREFS_HOTEL_DEAD_BODY_IN_LAUNDRY);
  if (WaterRuns()) {
    if (bodyInTrash || bodyInLaundry) {
      // No sprite is hidden on this branch, because the routine hides them itself before its
      // pause.
      Start(DoScaredAnimation());
    } else {
      for (const std::string_view name : {kTrashHand, kLaundryLegs, kWorkersAlert}) Hide(name);
    }
  } else {
    if (!bodyInTrash || Is(PREFS_HOTEL_DEAD_BODY_PROCESSED)) Hide(kTrashHand);
    if (bodyInLaundry) {
      // Found in the laundry container at the next wash.
      StoreLossAndOffer(11);
      // Unlike the body in the vault, this loss is also marked as final, so the next click on the
      // room ends the mission.
      Set(PREFS_HOTEL_LOST);
    } else {
      Hide(kLaundryLegs);
    }
    Hide(kWorkersAlert);
    if (worker_) worker_->SetActive(false);
  }
  Hide(kTrashLight);
  if (!Is(PREFS_HOTEL_FUSES_USED)) Hide(kSwitchFuses);
  // A run is not carried over between visits, so the switch starts in its off position on entry.
  Hide(kSwitchOn);
  if (worker_) workerAnimation_ = worker_->Get<engine::Skeleton>();
  if (!workerAnimation_) return;
  // The workers go through their three idle moves in turn, for as long as they are there.
  workerAnimation_->OnComplete([h = engine::Handle<ParkingManager>(this)](const std::string& animation) {
    // The handle is tested first in case the manager is gone by then. An animation without "idle"
    // in its name does not continue the chain. The step goes 1 to 2, 2 to 3 and 3 back to 1, since
    // 3 % 3 + 1 = 1.
    if (!h || animation.find("idle") == std::string::npos || !h->workerAnimation_) return;
    h->idle_ = h->idle_ % kIdleAnimations + 1;
    h->workerAnimation_->Play("idle-" + std::to_string(h->idle_));
  });
}

// A second after the garage comes into view, the workers see what came down the duct.
engine::Routine ParkingManager::DoScaredAnimation() {
  Hide(kLaundryLegs);
  Hide(kTrashHand);
  if (worker_) worker_->SetActive(false);
  Hide(kWorkersAlert);
  co_await engine::Seconds(1);
  Play(Sound::metalCrash2);
  // Marks the loss without finishing, so the player gets to see the discovery; the next click then
  // ends the mission. StoreLoss overwrites, so if both containers were flagged, loss 10 would
  // replace 9.
  const auto seen = [](std::string_view sprite, int loss) {
    FadeIn(sprite, game::PEOPLE);
    FadeIn(kWorkersAlert, game::PEOPLE);
    PlayThriller();
    StoreLoss(loss);
    Set(PREFS_HOTEL_LOST);
  };
  if (Is(PREFS_HOTEL_DEAD_BODY_IN_TRASH)) seen(kTrashHand, 9);
  if (Is(PREFS_HOTEL_DEAD_BODY_IN_LAUNDRY)) seen(kLaundryLegs, 10);
}

// True means the action has been spent on ending the mission, so the caller must return without
// doing its own work.
bool ParkingManager::FinishedIfLost() {
  if (!Is(PREFS_HOTEL_LOST)) return false;
  Controller().FinishMission();
  return true;
}

void ParkingManager::Look(std::string_view line) {
  if (!FinishedIfLost()) Shout(line);
}

void ParkingManager::ClickFloor() {
  Look("laundry.hit.floor");
}
void ParkingManager::ClickTrashChute() {
  Look("laundry.trash.chute");
}
void ParkingManager::ClickLaundryChute() {
  Look("laundry.chute");
}
void ParkingManager::ClickFire() {
  Look("laundry.hit.fire");
}
void ParkingManager::ClickLaundry() {
  Look(WaterRuns() ? "laundry.operating" : "laundry.not.operating");
}

void ParkingManager::ClickElevator() {
  if (FinishedIfLost()) return;
  // The press may still be sounding from a run, so its source is removed before the hall loads.
  Controller().DestroyAudioSource(Sound::hydraul);
  Tools::LoadScene(SCENE_HOTEL_HALL, Sound::elevatorDoorRing);
}

void ParkingManager::ClickTrashSwitch() {
  // working_ is tested first, so a click during a run neither starts a second one nor ends the
  // mission. The tests after it run in order, and the first that applies gives the answer the
  // player hears.
  if (working_ || FinishedIfLost()) return;
  if (Won()) return Shout("fuses.placed.ok");
  if (WaterRuns()) return Shout("parking.draw.attention");
  if (!Is(PREFS_HOTEL_FUSES_USED)) return Shout("parking.fuses.missing");
  const bool body = Is(PREFS_HOTEL_DEAD_BODY_IN_TRASH);
  // Either load is enough for a run: bloody sheets can be crushed without the body.
  if (!body && !Is(PREFS_HOTEL_BLOOD_SHEETS_TRASH)) return Shout("parking.container.needs.body");
  Play(Sound::switchOn);
  FadeIn(kSwitchOn);
  FadeOut(kSwitchOff);
  DoTrashCompactorAnimation(body);
}

// One run of the compactor. It wins once the body and the bloody sheets are both gone: crushed together, crushed one
// after the other, or the body crushed with the sheets already down the laundry duct.
void ParkingManager::DoTrashCompactorAnimation(bool withBody) {
  // All three are read before the blocks below change them. Body first, then sheets: the first run
  // sets bodyDone, and the second wins through sheets && bodyDone. Sheets first, then body:
  // sheetsGone has been true since they went down the duct, so the body's run wins.
  const bool sheets = Is(PREFS_HOTEL_BLOOD_SHEETS_TRASH), bodyDone = Is(PREFS_HOTEL_DEAD_BODY_PROCESSED),
             sheetsGone = Is(PREFS_HOTEL_BLOOD_SHEETS_USED);
  if ((withBody && (sheets || sheetsGone)) || (sheets && bodyDone)) {
    Controller().PlayMusic(Sound::epic);
    Set(PREFS_HOTEL_SUCCESS);
    Tools::AddProgressPref(PREFS_HOTEL_DEAD_BODY_PROCESSED, 1);
    Shout("completion.description");
  }
  if (withBody) {
    // The button comes out even if this run did not win. Finishing with the bloody sheets never
    // used then gives loss 13 if they are still held and 14 if they are not.
    ShowFinish();
    Set(PREFS_HOTEL_DEAD_BODY_PROCESSED);
    Set(PREFS_HOTEL_DEAD_BODY_USED);
    Set(PREFS_HOTEL_DEAD_BODY_IN_TRASH, false);
  }
  if (sheets) {
    Set(PREFS_HOTEL_BLOOD_SHEETS_USED);
    Set(PREFS_HOTEL_BLOOD_SHEETS_TRASH, false);
    Set(PREFS_HOTEL_BLOOD_SHEETS_PROCESSED);
  }
  working_ = true;
  engine::Tweens& tweens = GetWorld().GetTweens();
  if (engine::Object* lamp = Tools::SetObjectActive(kTrashLight, game::SCENE_ELEMENTS)) {
    auto blink = std::make_unique<engine::Sequence>();
    blink->Append(engine::AlphaTo(*lamp, 1, 0.5f))
        .AppendInterval(0.4f)
        .Append(engine::AlphaTo(*lamp, 0, 0.5f))
        .SetLoops(kBlinks);
    blink->OnComplete([h = engine::Handle<ParkingManager>(this)] {
      if (h) h->working_ = false;
    });
    blink->SetOwner(this);
    sequence_ = &tweens.Play(std::move(blink));
  } else {
    // Without a lamp there is no completion callback, so the switch has to be released here or it
    // would stay blocked.
    working_ = false;
  }
  Play(Sound::hydraul);
  engine::Object* press = GetWorld().SceneRoot().FindDeep(Items::TRASH_COMPACTOR);
  engine::Object* hand = withBody ? Tools::Find(kTrashHand) : nullptr;
  // The flags are already stored and the lamp is handled, so a scene without the press loses only
  // the movement.
  if (!press) return;
  const auto to = [](engine::Object& o, float x) { return engine::MoveWorldTo(o, {x, 0}, kStroke); };
  auto strokes = std::make_unique<engine::Sequence>();
  strokes->Append(to(*press, kPressX));
  // Joined to the press stroke, so the hand moves along with it in both directions.
  if (hand) strokes->Join(to(*hand, kPressX));
  strokes->Append(to(*press, 0));
  if (hand) strokes->Join(to(*hand, 0));
  strokes->SetLoops(kStrokes);
  strokes->SetOwner(this);
  sequenceCompact_ = &tweens.Play(std::move(strokes));
  if (hand) Tools::FadeOutSprite(kTrashHand, true, 4);
}

void ParkingManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  if (FinishedIfLost()) return;
  const game::CombinationKey pair = GetCombination(item, hotspot);
  // The switch and the compactor both accept the fuses. PREFS_HOTEL_FUSES_USED then lets
  // ClickTrashSwitch go on and keeps the fuses hidden in the laundry room.
  if (pair.Is(Items::FUSES, Items::TRASH_SWITCH) || pair.Is(Items::FUSES, Items::TRASH_COMPACTOR)) {
    Take(Items::FUSES);
    Play(Sound::foldingOpen);
    FadeIn(kSwitchFuses);
    Earn(PREFS_HOTEL_FUSES_USED, 1);
    return Shout("use.fuses.on.compactor");
  }
  Shout("does.not.work");
}

}  // namespace missions::hotel
