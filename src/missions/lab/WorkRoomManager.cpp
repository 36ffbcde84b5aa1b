/*
 * Rebuilds the room from the saved flags when it opens, then lets taps and used items change those
 * flags and play the scenes that go with them. RestoreSceneState hides the changeable sprites
 * first and then brings back what the flags call for. Feeding the monster, testing a drug and
 * winning save their outcome before their scene starts, so a later visit finds the result even if
 * the scene was cut short. The restoring steps and the aquarium's answers share aqEmpty and
 * eatingBody, while time and animating pace the monster.
 */
#include "missions/lab/WorkRoomManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Object.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/achievements/Achievements.h"
#include "game/cues/OnceOnlyCues.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/GridItem.h"
#include "game/room/Fades.h"
#include "game/room/Interactable.h"
#include "missions/lab/LabItems.h"
#include "missions/lab/LabKeys.h"
#include "missions/lab/LabScenes.h"
#include "missions/lab/LabSteps.h"
#include "missions/lab/ShelfManager.h"

namespace missions::lab {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = LabItems;

namespace {

constexpr std::array<game::Clip, 2> kThrillers = {Sound::thriller1, Sound::thriller2};
// Sprite names count from 1 to this number, while the table of the dead lampreys' places counts
// from 0.
constexpr int kLampreys = 4;
constexpr int kMonsterParts = 4;
constexpr float kMonsterPause = 3;

// What each drug does to the rat: the flag of its test, the hit zone and the sprite of the result, and its line.
struct RatResult {
  // The bottle is the key: it is compared with the content that the shelf saved for the pipet. The
  // hotspot and the sprite stay off until the tested flag is set.
  std::string_view bottle, tested, hotspot, sprite, line;
};
constexpr std::array<RatResult, 4> kRatResults = {{
    {Items::BOTTLE_1, PREFS_LAB_RAT_TESTED_BOTTLE_1, "RatDeadCol", "RatDead", "work.room.pipet.1.result"},
    {Items::BOTTLE_2, PREFS_LAB_RAT_TESTED_BOTTLE_2, "RatCrazyCol", "RatRunning", "work.room.pipet.2.result"},
    {Items::BOTTLE_3, PREFS_LAB_RAT_TESTED_BOTTLE_3, "RatZombieCol", "RatZombie", "work.room.pipet.3.result"},
    {Items::BOTTLE_4, PREFS_LAB_RAT_TESTED_BOTTLE_4, "RatSleepingCol", "RatSleeping", "work.room.pipet.4.result"},
}};

// The dead lampreys' places, by their picture's centre.
constexpr std::array<engine::Vec2, kLampreys> kDeadLampreys = {
    {{0.03f, 3}, {0.68f, 3.73f}, {-0.07f, 5.27f}, {2.12f, 5.36f}}};
// This rise is added to each dead lamprey's own height. The two tops below are heights in the
// world, the same for whatever floats there. All three are in the lab's units, so 0.15 becomes 15
// after WORLD_UNIT.
constexpr float kDeadLampreyRise = 0.15f;
constexpr float kQuietLampreyTop = 0.26f;
constexpr float kFloatingBodyTop = 0.26f;

// The result zones are listed beside the terrarium itself, so the pipet still works on the rat
// after a test has switched one of them on.
constexpr std::string_view kRatHotspots[] = {Items::TERRARIUM_FEEDER, Items::TERRARIUM, "RatStanding",   "RatDeadCol",
                                             "RatCrazyCol",           "RatZombieCol",   "RatSleepingCol"};
// Using either pipet on one of these puts it back on the table.
constexpr std::string_view kTableThings[] = {Items::TABLE, Items::MICROSCOPE, Items::CENTRIFUGE, Items::FOLDERS};

std::string Lamprey(int n) {
  return "Lampray" + std::to_string(n);
}

bool GuardAsleep() {
  return Is(PREFS_LAB_SECURITY_GUARD_SLEEPING);
}

bool OneOf(std::string_view name, std::span<const std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

// The centre of an object's pictures, relative to its position.
engine::Vec2 PictureCentre(const engine::Object& o) {
  // Without pictures there is no first box to start from, so the offset is zero.
  if (o.pictures.empty()) return {};
  // The union starts from a real box, not from zero, which would pull the origin into it. Boxes
  // spanning x 4 to 10 and 8 to 20 give 4 to 20, with the centre at 12.
  engine::Box all = o.pictures.front().box;
  for (const engine::Picture& p : o.pictures) {
    all.x0 = std::min(all.x0, p.box.x0), all.y0 = std::min(all.y0, p.box.y0);
    all.x1 = std::max(all.x1, p.box.x1), all.y1 = std::max(all.y1, p.box.y1);
  }
  return all.Centre();
}

}  // namespace

LOOSE_ENDS_HANDLERS(WorkRoomManager, game::BaseManager, PickUpPipet, PickUpMedicCoat, PickUpDeadBody, ClickDoor,
                    ClickComputer, ClickBodyFloating, ClickAquarium, ClickTerrain, ClickCages, ClickCabinet, CheckLost)

void WorkRoomManager::OnFirstFrame() {
  // Cached before the base's first frame, because restoring the room relies on this member. It is
  // not read again during the visit, so the sound, the sprites and the aquarium's answers agree.
  aqEmpty = Is(PREFS_LAB_AQUARIUM_EMPTY);
  BaseManager::OnFirstFrame();
  if (!aqEmpty) Controller().PlaySound(Sound::loopAquarium, 1, true);
}

// Every few seconds, unless one is still coming up, the monster shows a part of itself behind the bars.
void WorkRoomManager::OnFixedStep() {
  // The clock also runs while a part fades in. The next part can therefore start a little over 3
  // seconds after the last one started, provided that its fade is over.
  time += engine::World::kFixedStep;
  if (time <= kMonsterPause || animating) return;
  time = 0;
  Start(MonsterPart());
}

engine::Routine WorkRoomManager::MonsterPart() {
  animating = true;
  engine::Random& random = GetWorld().GetRandom();
  // The upper bound of a whole-number range is left out: 0 to 99 splits evenly at 50, and the name
  // below gets a number from 1 to 4.
  const bool eyes = random.Range(0, 100) < 50;
  const std::string name = (eyes ? "Eyes" : "Arm") + std::to_string(random.Range(1, kMonsterParts + 1));
  // The fade may finish after the room is gone, so the callback goes through a handle.
  engine::Handle<WorkRoomManager> self(this);
  Tools::FadeInSprite(name, eyes ? "Eyes" : "Arms", 0.5f, [self] {
    if (self) self->animating = false;
  });
  // A part the room does not draw never ends its fade: the monster must not fall still for it.
  if (!Tools::Find(name)) animating = false;
  // The part stays for 2 to 8 seconds, but animating covers only its fade in. Another part can
  // thus appear while this one is still showing.
  co_await engine::Seconds(random.Range(2.0f, 8.0f));
  Tools::FadeOutSprite(name, true, 0.5f);
}

// The drugs given to the lampreys other than the frenzy wear off once the player walks out.
void WorkRoomManager::OnEnd() {
  StopSound(Sound::loopAquarium);
  // The handle is empty if no drug was tried on this visit, or once the sequence is gone.
  if (ratSequence) ratSequence->Kill();
  runningRatRoutine.Stop();
  for (const std::string_view key :
       {PREFS_LAB_LAMPREYS_USED_BOTTLE_1, PREFS_LAB_LAMPREYS_USED_BOTTLE_3, PREFS_LAB_LAMPREYS_USED_BOTTLE_4})
    Set(key, false);
}

void WorkRoomManager::RestoreSceneState() {
  // An item already held must not also be offered in the room, so its picture and its hit zone go
  // together. Either state of the pipet counts, as the table has one picture for both.
  if (Holds(Items::MEDIC_COAT)) {
    Tools::InitSpriteFadedOut(Items::MEDIC_COAT);
    Tools::SetObjectInactive("MedicCoatSpot");
  }
  if (Holds(Items::PIPET) || Holds(Items::PIPET_FULL)) {
    Tools::InitSpriteFadedOut(Items::PIPET);
    Tools::SetObjectInactive("PipetSpot");
  }
  for (int n = 1; n <= kMonsterParts; ++n) {
    Tools::InitSpriteFadedOut("Eyes" + std::to_string(n));
    Tools::InitSpriteFadedOut("Arm" + std::to_string(n));
  }
  for (const char* rat :
       {"RatDead", "RatDrinking", "RatSleeping", "RatRunning", "RatZombie", "RatWheelDyn1", "RatWheelDyn2"})
    Tools::InitSpriteFadedOut(rat);
  // All results are switched off before the loop below turns on the tested ones, so several drugs
  // can show their results at once.
  for (const RatResult& result : kRatResults) Tools::SetObjectInactive(result.hotspot);
  ShowWhen("Monitor", Is(PREFS_LAB_COMPUTER_ON));

  for (const RatResult& result : kRatResults) {
    if (!Is(result.tested)) continue;
    // The frenzied rat has no still picture to restore: its routine turns on the hit zone, the rat
    // and the wheel by itself.
    if (result.bottle == Items::BOTTLE_2) {
      runningRatRoutine = Start(RunningRat());
      continue;
    }
    Tools::SetObjectActive(result.hotspot, "Shouts");
    if (engine::Object* sprite = Tools::SetObjectActive(result.sprite, "Rats")) sprite->alpha = 1;
  }

  const bool bodyInside = Is(PREFS_LAB_AQUARIUM_BODY_INSIDE);
  ShowWhen("AquariumDoorOpened", Is(PREFS_LAB_AQUARIUM_DOOR_OPENED));
  // The low body needs an empty tank; in a full one RestoreFloatingBody shows the floating body
  // instead.
  ShowWhen("DeadBodyLow", aqEmpty && (bodyInside || Is(PREFS_LAB_AQUARIUM_DOOR_BODY_2)));
  ShowWhen("AquariumFull", !aqEmpty);

  for (int n = 1; n <= 4; ++n) Tools::InitSpriteFadedOut("Blood" + std::to_string(n));
  for (int n = 1; n <= 3; ++n) Tools::InitSpriteFadedOut("LamprayEating" + std::to_string(n));
  if (!Is(PREFS_LAB_DEAD_BODY_IN_CAGES)) Tools::InitSpriteFadedOut("DeadBodyCage");

  // Reached when the room opens after the monster was fed but before the loss was settled. The
  // loss key is written again and the finish screen offered again, unless either the loss or that
  // screen is already there.
  if (Is(PREFS_LAB_CAGE_BLOODED)) {
    if (!Is(PREFS_LAB_LOST) && !Tools::ShowingFinishMission()) {
      Controller().PlayMusic(kThrillers);
      Tools::SetPrefString(PREFS_LAB_LOST_KEY, "mission.lost.4");
      Overlay().ShowFinishMission();
    }
  } else {
    Tools::InitSpriteFadedOut("CageBlood");
  }

  // This goes first: it may set eatingBody and clear the body-inside flag, and the steps below
  // read both. Run later, the floating body and the lampreys would be laid out for the state
  // before the win.
  CheckSuccess();
  RestoreFloatingBody();
  CheckLost();

  // The body lies on the floor only if it is in none of its other places. RestartLabMission clears
  // the used and the cage flags, and after loss 5 also removes the body from the inventory, so
  // that this test can show it here again.
  const bool bodyGone = Holds(Items::DEAD_BODY) || Is(PREFS_LAB_DEAD_BODY_USED) ||
                        Is(PREFS_LAB_DEAD_BODY_CORRIDOR_CAGES) || Is(PREFS_LAB_AQUARIUM_DOOR_BODY_1) ||
                        Is(PREFS_LAB_AQUARIUM_DOOR_BODY_2) || Is(PREFS_LAB_AQUARIUM_BODY_INSIDE) || eatingBody || Won();
  if (bodyGone) {
    Tools::InitSpriteFadedOut(Items::DEAD_BODY);
    Tools::SetObjectInactive("DeadBodySpot");
  }
  RestoreLampreys();
}

// The win: the body in the full tank and the lampreys in a frenzy. The first time, they are watched eating it.
void WorkRoomManager::CheckSuccess() {
  if (!Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_2) || !Is(PREFS_LAB_AQUARIUM_BODY_INSIDE) || Is(PREFS_LAB_AQUARIUM_EMPTY))
    return;
  // Set before the early return, so the win is recorded whether or not its scene has been shown.
  Set(PREFS_LAB_SUCCESS);
  if (Is(PREFS_LAB_END_SCENE_SHOWN)) return;
  eatingBody = true;
  // The body is being eaten, so it no longer counts as inside. Both this and the shown flag are
  // saved before the routine starts: leaving halfway does not bring the scene back.
  Set(PREFS_LAB_AQUARIUM_BODY_INSIDE, false);
  Set(PREFS_LAB_END_SCENE_SHOWN);
  Controller().PlayMusic(Sound::voyeur);
  Overlay().ShowFinishMission();
  Start(EatTheBody());
}

// The waits add up to 20.5 seconds: the eating builds up for 16.5, then the body, the lampreys and
// the first blood fade, and the last blood follows a second later. Until the end eatingBody stays
// true, and ClickAquarium answers that the body is being eaten.
engine::Routine WorkRoomManager::EatTheBody() {
  Shout("completion.description");
  co_await engine::Seconds(1);
  Tools::FadeInSprite("LamprayEating1", "Lamprays");
  co_await engine::Seconds(1);
  Tools::FadeInSprite("Blood1", "Bloods", 3);
  co_await engine::Seconds(1);
  Tools::FadeInSprite("LamprayEating2", "Lamprays");
  co_await engine::Seconds(0.5);
  Tools::FadeInSprite("Blood2", "Bloods", 4);
  co_await engine::Seconds(1);
  Tools::FadeInSprite("LamprayEating3", "Lamprays");
  co_await engine::Seconds(2);
  Tools::FadeInSprite("Blood3", "Bloods", 4);
  co_await engine::Seconds(3);
  Tools::FadeInSprite("Blood4", "Bloods", 4);
  co_await engine::Seconds(7);
  for (const char* name :
       {"DeadBodyFloating", "LamprayEating1", "LamprayEating2", "LamprayEating3", "Blood1", "Blood2", "Blood3"})
    Tools::FadeOutSprite(name, true, 3);
  co_await engine::Seconds(1);
  Tools::FadeOutSprite("Blood4", true, 5);
  co_await engine::Seconds(3);
  eatingBody = false;
}

void WorkRoomManager::RestoreFloatingBody() {
  engine::Object* body = GetWorld().SceneRoot().FindDeep("DeadBodyFloating");
  if (!body) return;
  // After the win the body is left visible only while EatTheBody runs, since that routine fades it
  // out itself.
  if (Won()) {
    if (!eatingBody) body->SetActive(false);
    return;
  }
  if (!Is(PREFS_LAB_AQUARIUM_BODY_INSIDE) || aqEmpty) return body->SetActive(false);
  Float(GetWorld(), *this, *body, kFloatingBodyTop * WORLD_UNIT);
  if (!Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_2))
    Tools::ShoutOnlyOnce("prefsLabDeadBodyNotEatenShout", "work.room.lamrays.not.hungry");
}

void WorkRoomManager::RestoreLampreys() {
  // During the feast the LamprayEating sprites stand in for the swimming ones. No swimming routine
  // is started on this visit, so the tank stays quiet afterwards.
  if (aqEmpty || eatingBody) {
    for (int n = 1; n <= kLampreys; ++n) Tools::InitSpriteFadedOut(Lamprey(n));
    return;
  }
  // Several flags can be set at once, and the order of the tests decides: dead beats everything,
  // and frenzy beats quiet. The frenzy flag is the one that OnEnd leaves set, so a calming drug
  // given later does not hide it.
  const bool dead = Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_1), excited = Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_2);
  const bool quiet = Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_3) || Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_4);
  if (dead) {
    Shout("work.room.aquarium.hit.lampreys.dead");
    for (int n = 1; n <= kLampreys; ++n) {
      engine::Object* lamprey = GetWorld().SceneRoot().FindDeep(Lamprey(n));
      if (!lamprey) continue;
      // Belly up, with the picture's middle on its place: the pivot goes to the far side of the centre.
      lamprey->rotation = 180;
      // Turning by 180 degrees flips the centre's offset, so adding it here cancels it. The first
      // place is (3, 300); with a centre of (10, -20) the object goes to (13, 280), and the turned
      // offset (-10, 20) puts the picture back on (3, 300).
      const engine::Vec2 at = World(kDeadLampreys[n - 1].x, kDeadLampreys[n - 1].y);
      const engine::Vec2 centre = PictureCentre(*lamprey);
      lamprey->SetWorldPosition({at.x + centre.x, at.y + centre.y});
      // Comes after the move, because Float takes the current position as the low end of its loop.
      Float(GetWorld(), *this, *lamprey, lamprey->WorldPosition().y + kDeadLampreyRise * WORLD_UNIT);
    }
    return;
  }
  if (quiet && !excited) {
    Shout("work.room.aquarium.hit.lampreys.quiet");
    for (int n = 1; n <= kLampreys; ++n)
      if (engine::Object* lamprey = GetWorld().SceneRoot().FindDeep(Lamprey(n)))
        Float(GetWorld(), *this, *lamprey, kQuietLampreyTop * WORLD_UNIT);
    return;
  }
  Start(SwimLampreys(excited));
  if (excited && !Won() && !Is(PREFS_LAB_AQUARIUM_BODY_INSIDE))
    Tools::ShoutOnlyOnce("labLampreasExcitedShot", "work.room.aquarium.hit.lampreys.estimulated");
}

// Lampreys come and go in the murk; excited, they dart in and out.
engine::Routine WorkRoomManager::SwimLampreys(bool excited) {
  engine::Random& random = GetWorld().GetRandom();
  // From here on randoms holds the numbers of the lampreys on show. About half start hidden, and
  // the others are entered in the list.
  randoms.clear();
  for (int n = 1; n <= kLampreys; ++n) {
    if (random.Range(0, 100) < 50)
      Tools::InitSpriteFadedOut(Lamprey(n));
    else
      randoms.push_back(n);
  }
  const auto shown = [this](int n) { return std::ranges::find(randoms, n) != randoms.end(); };
  while (true) {
    int n = random.Range(1, kLampreys + 1);
    // Each lamprey drawn while on show is sent away and another number is drawn, until a hidden
    // one comes up. With 1 and 3 showing, the draws 3, 1, 2 leave only 2. Every pass shortens the
    // list, so this ends after at most four, and one just sent away may be drawn again and return.
    while (shown(n)) {
      std::erase(randoms, n);
      Tools::FadeOutSprite(Lamprey(n), true, 0.5f);
      n = random.Range(1, kLampreys + 1);
    }
    randoms.push_back(n);
    Tools::FadeInSprite(Lamprey(n), "Lamprays", 0.5f);
    co_await engine::Seconds(excited ? random.Range(0.5f, 1.0f) : random.Range(4.0f, 9.0f));
  }
}

void WorkRoomManager::CheckLost() {
  // The police are hidden on every opening, lost or not; only a saved loss goes on to bring them
  // in.
  for (const char* name : {"PoliceRight", "PoliceTape", "PoliceLeft"}) Tools::InitSpriteFadedOut(name);
  if (!Is(PREFS_LAB_LOST)) return;
  // The cage scene starts one of these two as music, so both are dropped before the police arrive.
  Controller().DestroyAudioSource(Sound::thriller1);
  Controller().DestroyAudioSource(Sound::thriller2);
  ShoutLoss(Tools::GetPrefString(PREFS_LAB_LOST_KEY));
  showingLost = true;
  Start(PoliceArrive({{1, {"PoliceRight"}}, {1, {"PoliceLeft"}, true}, {2, {"PoliceTape"}}, {1.5f, {}}}));
}

void WorkRoomManager::PickUpPipet() {
  PickUp(Items::PIPET, "PipetSpot");
  Tools::RemoveReturnProgressPref(Items::PIPET);
}

void WorkRoomManager::PickUpMedicCoat() {
  Shout("work.room.real.scientist");
  PickUp(Items::MEDIC_COAT, "MedicCoatSpot");
  Tools::RemoveReturnProgressPref(Items::MEDIC_COAT);
}

void WorkRoomManager::PickUpDeadBody() {
  // The first attempt is allowed even with the guard awake, and ClickDoor turns it into loss 5.
  // That sets the first-time flag, which the restart does not clear, so from then on the body can
  // be taken only while the guard sleeps.
  if (!GuardAsleep() && Is(PREFS_LAB_LOST_FIRST_TIME)) return Shout("leave.him.there");
  PickUp(Items::DEAD_BODY, "DeadBodySpot");
}

void WorkRoomManager::ClickDoor() {
  const bool dressed = Holds(Items::MEDIC_COAT);
  // The order matters. A fed monster ends the mission under the loss key already saved, before the
  // body or the corridor is considered.
  if (dressed && Is(PREFS_LAB_CAGE_BLOODED) && !Tools::GetPrefString(PREFS_LAB_LOST_KEY).empty())
    return Controller().FinishMission();
  // In the coat, but carrying the body past a guard who is awake: the reason and the flags are
  // stored before the mission finishes, as CheckLost reads them.
  if (dressed && Holds(Items::DEAD_BODY) && !GuardAsleep()) {
    Tools::SetPrefString(PREFS_LAB_LOST_KEY, "mission.lost.5");
    Set(PREFS_LAB_LOST_FIRST_TIME);
    Set(PREFS_LAB_LOST);
    return Controller().FinishMission();
  }
  // The coat is needed only while the guard is awake; once he sleeps, the door opens without it.
  if (dressed || GuardAsleep()) return ShowInterstitialAndLoadScene(SCENE_LAB_CORRIDOR, Sound::footsteps);
  Shout("work.room.not.dressed");
}

void WorkRoomManager::ClickComputer() {
  Controller().PlaySound(Sound::servFocus);
  // Read before the change, since both the monitor and the new flag follow from the old state.
  const bool on = Is(PREFS_LAB_COMPUTER_ON);
  if (on) {
    Tools::SetObjectInactive("Monitor");
  } else {
    Shout("workroom.hit.computer");
    Tools::SetObjectActive("Monitor", "Computer");
  }
  Set(PREFS_LAB_COMPUTER_ON, !on);
}

void WorkRoomManager::ClickBodyFloating() {
  Shout(Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_2) ? "work.room.aquarium.eating.body" : "work.room.body.floating");
}

void WorkRoomManager::ClickAquarium() {
  // The first match wins, and the order follows RestoreLampreys: empty tank first, dead before
  // frenzied, frenzied before quiet. A change here has to keep the line and the picture in step.
  if (aqEmpty) return Shout("work.room.aquarium.empty");
  if (eatingBody) return Shout("work.room.aquarium.eating.body");
  if (Won()) return Shout("work.room.aquarium.body.eaten");
  if (Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_1)) return Shout("work.room.aquarium.hit.lampreys.dead");
  if (Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_2)) return Shout("work.room.aquarium.hit.lampreys.estimulated");
  if (Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_3) || Is(PREFS_LAB_LAMPREYS_USED_BOTTLE_4))
    return Shout("work.room.aquarium.hit.lampreys.quiet");
  Shout(Is(PREFS_LAB_GOT_TO_ENGINE_ROOM) ? "work.room.aquarium.full" : "work.room.aquarium.ignorance");
}

void WorkRoomManager::ClickTerrain() {
  Controller().PlaySound(std::array{Sound::rat1, Sound::rat2, Sound::rat3});
  Shout("work.room.hit.terrarium");
}

void WorkRoomManager::ClickCages() {
  // Using the body on the cages only places it there; it is the next tap that feeds the monster.
  if (Is(PREFS_LAB_DEAD_BODY_IN_CAGES)) return FeedTheMonster();
  Controller().PlaySound(Sound::growl);
  Shout("corridor.hit.cages");
}

void WorkRoomManager::ClickCabinet() {
  // A plain tap carries nothing along. Without this, a name left from an earlier use of the pipet
  // could be picked up by the shelf.
  ShelfManager::itemName.clear();
  OpenShelf();
}

void WorkRoomManager::OpenShelf() {
  ShowInterstitialAndLoadScene(SCENE_LAB_SHELF, Sound::doorCabinetOpen);
}

// Loss 4: the monster gets the body, and the whole floor hears it.
void WorkRoomManager::FeedTheMonster() {
  // The two flags change places, so a second tap only gets a growl. They and the loss key are
  // saved at once, while the scene runs on for 3.7 seconds: RestoreSceneState or ClickDoor can
  // then settle the loss if the player leaves early.
  Set(PREFS_LAB_DEAD_BODY_IN_CAGES, false);
  Set(PREFS_LAB_CAGE_BLOODED);
  Tools::FadeOutSprite("DeadBodyCage");
  Controller().PlaySound(Sound::cellLock);
  Tools::SetPrefString(PREFS_LAB_LOST_KEY, "mission.lost.4");
  game::Achievements::Save(game::Achievements::BLOOD_LOVER);
  Start(MonsterEats());
}

engine::Routine WorkRoomManager::MonsterEats() {
  co_await engine::Seconds(0.7);
  Controller().PlaySound(Sound::beast);
  co_await engine::Seconds(1);
  Tools::FadeInSprite("CageBlood", game::SCENE_ELEMENTS);
  co_await engine::Seconds(1);
  Controller().PlaySound(Sound::metalCrash3);
  co_await engine::Seconds(1);
  Shout("work.room.monsters.feeded.body");
  Controller().PlayMusic(kThrillers);
  Overlay().ShowFinishMission();
}

// The table shows the plain pipet whichever comes back.
void WorkRoomManager::ReturnPipette(bool full) {
  PutBack(full ? Items::PIPET_FULL : Items::PIPET, Sound::textile1, Items::PIPET);
}

void WorkRoomManager::ReturnCoat() {
  PutBack(Items::MEDIC_COAT, Sound::textile2);
}

void WorkRoomManager::SwapPipets() {
  Take(Items::PIPET_FULL);
  Overlay().AddItem(std::string(Items::PIPET), true, false);
}

// The rat at the pipet: it comes up, drinks for two seconds and goes; what the drug does follows, when given.
void WorkRoomManager::Drink(std::unique_ptr<engine::Tween> then) {
  // With its sprite the drink takes 0.5 + 0.25 + 2 + 0.25 = 3 seconds, the same wait that
  // RatRunsAfterDrink uses; change them together. Without the sprite only the first half second
  // remains.
  engine::Object* drinking = Tools::SetObjectActive("RatDrinking", "Rats");
  auto sequence = std::make_unique<engine::Sequence>();
  sequence->AppendInterval(0.5f);
  if (drinking) {
    sequence->Append(engine::AlphaTo(*drinking, 1, 0.25f)).AppendInterval(2);
    sequence->Append(engine::AlphaTo(*drinking, 0, 0.25f));
  }
  if (then) sequence->Append(std::move(then));
  // Kept so that OnEnd can stop a drink still in progress.
  ratSequence = &PlayOwned(GetWorld(), *this, std::move(sequence));
}

// The full pipet on the rat: it drinks, and what the drug does shows in the terrarium for good.
void WorkRoomManager::TestOnRat() {
  const std::string content = Tools::GetPrefString(PREFS_LAB_PIPET_CONTENT);
  const auto result = std::ranges::find(kRatResults, content, &RatResult::bottle);
  // Content that names none of the four bottles does nothing, and the pipet stays as it is.
  if (result == kRatResults.end()) return;
  // A repeated drug only repeats its line: the pipet is not emptied and the rat does not drink
  // again.
  if (Is(result->tested)) return Shout(result->line);
  Controller().PlaySound(Sound::glassTouch);
  SwapPipets();
  Set(result->tested);
  // This drug leads to a lasting movement instead of a still picture, so no tween follows the
  // drink; a routine waits it out instead.
  if (result->bottle == Items::BOTTLE_2) {
    Drink(nullptr);
    runningRatRoutine = Start(RatRunsAfterDrink());
    return;
  }
  Tools::SetObjectActive(result->hotspot, "Shouts");
  std::unique_ptr<engine::Tween> appear;
  if (engine::Object* sprite = Tools::SetObjectActive(result->sprite, "Rats")) {
    appear = engine::AlphaTo(*sprite, 1, 0.25f);
    // The line is tied to the end of the result's fade, about 3.25 seconds after the tap, so it
    // does not give the result away while the rat still drinks.
    appear->OnComplete([line = std::string(result->line)] { game::Say(line); });
  }
  Drink(std::move(appear));
  if (result->bottle == Items::BOTTLE_4) Tools::AddProgressPref(PREFS_LAB_RAT_TESTED_BOTTLE_4, 2);
}

engine::Routine WorkRoomManager::RatRunsAfterDrink() {
  co_await engine::Seconds(3);
  Shout("work.room.pipet.2.result");
  // The handle moves on from this waiting routine to the endless one, so that OnEnd stops the one
  // that is running.
  runningRatRoutine = Start(RunningRat());
}

// The frenzied rat on its wheel, for as long as the room is open.
engine::Routine WorkRoomManager::RunningRat() {
  Tools::SetObjectActive("RatCrazyCol", "Shouts");
  engine::Object* rat = Tools::SetObjectActive("RatRunning", "Rats");
  engine::Object* blur1 = Tools::SetObjectActive("RatWheelDyn1", "Wheels");
  engine::Object* blur2 = Tools::SetObjectActive("RatWheelDyn2", "Wheels");
  if (!rat || !blur1 || !blur2) co_return;
  // The sprites can disappear during either wait, so handles replace the pointers and are tested
  // after each half second.
  engine::Handle<engine::Object> ratHandle(rat), one(blur1), two(blur2);
  Tools::FadeInSprite(*rat);
  engine::Tweens& tweens = GetWorld().GetTweens();
  while (ratHandle && one && two) {
    // Each half turn lasts 0.5 seconds. The two wheel pictures cross-fade for all of it, while the
    // rat darts to (15, -40) or back to (0, 0) in 0.2 and then holds still.
    tweens.Play(engine::AlphaTo(*one, 1, 0.5f));
    tweens.Play(engine::AlphaTo(*two, 0, 0.5f));
    tweens.Play(engine::MoveWorldTo(*ratHandle, World(0.15f, -0.4f), 0.2f));
    tweens.Play(engine::RotateTo(*ratHandle, -2.9f, 0.2f));
    co_await engine::Seconds(0.5);
    if (!ratHandle || !one || !two) break;
    tweens.Play(engine::AlphaTo(*one, 0, 0.5f));
    tweens.Play(engine::AlphaTo(*two, 1, 0.5f));
    tweens.Play(engine::MoveWorldTo(*ratHandle, World(0, 0), 0.2f));
    tweens.Play(engine::RotateTo(*ratHandle, 0, 0.2f));
    co_await engine::Seconds(0.5);
  }
}

void WorkRoomManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const std::string_view used = item.itemName, on = hotspot.Name();
  // After the win the pipet and the coat go back wherever they are used, so this comes before the
  // rules for single places. Other items fall through to those.
  if (Won()) {
    if (used == Items::PIPET) return ReturnPipette(false);
    if (used == Items::PIPET_FULL) return ReturnPipette(true);
    if (used == Items::MEDIC_COAT) return ReturnCoat();
  }
  // Other items used on the rat are not answered here; they run on to the refusal at the end.
  if (OneOf(on, kRatHotspots)) {
    if (used == Items::PIPET_FULL) return TestOnRat();
    if (used == Items::PIPET) return Shout("work.room.empty.pipet");
  }
  if (on == Items::CAGES) {
    if (used == Items::PIPET_FULL) {
      Controller().PlaySound(Sound::growl);
      return Shout("work.room.pipet.on.cage");
    }
    if (used == Items::PIPET) return Shout("work.room.empty.pipet");
    if (used == Items::DEAD_BODY) {
      Controller().PlaySound(Sound::cellMove);
      Tools::FadeInSprite("DeadBodyCage", game::SCENE_ELEMENTS);
      Take(Items::DEAD_BODY);
      // The used flag keeps the body off the floor when the room is rebuilt, and the cage flag
      // makes the next tap on the cages feed the monster.
      Set(PREFS_LAB_DEAD_BODY_USED);
      return Set(PREFS_LAB_DEAD_BODY_IN_CAGES);
    }
  }
  if (OneOf(on, kTableThings)) {
    if (used == Items::PIPET) return ReturnPipette(false);
    if (used == Items::PIPET_FULL) return ReturnPipette(true);
  }
  if (used == Items::MEDIC_COAT && on == Items::COAT_RACK) return ReturnCoat();
  if ((used == Items::PIPET || used == Items::PIPET_FULL) && on == Items::CABINET) {
    // Copied into a string that outlives this scene, and set before the load, because the shelf
    // reads it on its first frame.
    ShelfManager::itemName = std::string(used);
    return OpenShelf();
  }
  if (used == Items::DEAD_BODY && on == Items::FLOOR) {
    Controller().PlaySound(Sound::bodyFall);
    // Unlike the cages, the floor sets no used flag: the body's picture and its hit zone come
    // back, and it can be picked up again.
    Take(Items::DEAD_BODY);
    Tools::FadeInSprite(Items::DEAD_BODY, game::ITEMS);
    return (void)Tools::SetObjectActive("DeadBodySpot", game::SPOTLIGHTS);
  }
  // Every pairing that did not return above ends here, including a known item on the wrong place,
  // such as the coat on the cages before the win.
  Shout("does.not.work");
}

}  // namespace missions::lab
