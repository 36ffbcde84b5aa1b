/*
 * Runs the corridor around one guard, whose saved flags (dead, asleep, zombie, paranoid or none)
 * decide how he looks, what he says and whether the round is lost. RestoreSceneState hides the
 * special poses, then builds the one the flags ask for. A served cup changes only the flags and
 * the pose follows at the next restore, so ClickGuard also asks Shows what is really drawn. A blow
 * with the tube changes both at once through DoGuardDead, which the restore shares. Losses are
 * kept as a text under PREFS_LAB_LOST_KEY, and ClickDoor ends the mission once it is set.
 */
#include "missions/lab/CorridorManager.h"

#include <array>
#include <string>

#include "engine/Object.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/achievements/Achievements.h"
#include "game/cues/OnceOnlyCues.h"
#include "game/dialog/DialogController.h"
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

constexpr std::array<game::Clip, 2> kThrillers = {Sound::thriller1, Sound::thriller2};
// Where the one shared mouth is moved for the paranoid pose, whose head is drawn elsewhere than
// the idle one.
constexpr engine::Vec2 kParanoidMouth = {-4.441f, -0.644f};
constexpr std::string_view kDeadGuardShown = "corridor.dead.guardShout";

// What each drug in the coffee does to the guard, and the deed it counts for the guinea pig.
struct Drug {
  // The bottle is compared with the text saved as the cup's content, the state is the flag that
  // the next restore turns into a pose, and the deed is a global flag, set apart from the
  // mission's own.
  std::string_view bottle, state, deed;
};
constexpr std::array<Drug, 4> kDrugs = {{
    {Items::BOTTLE_1, PREFS_LAB_GUARD_DEAD, "achiev_GuineaPigBottle1"},
    {Items::BOTTLE_2, PREFS_LAB_GUARD_CRAZY, "achiev_GuineaPigBottle2"},
    {Items::BOTTLE_3, PREFS_LAB_GUARD_ZOMBIE, "achiev_GuineaPigBottle3"},
    {Items::BOTTLE_4, PREFS_LAB_SECURITY_GUARD_SLEEPING, "achiev_GuineaPigBottle4"},
}};

// Looked up afresh on each call and null without a HUD, so callers test it and a dialog is then
// simply not shown.
game::DialogController* Speech() {
  game::HUD* hud = game::HUD::Instance();
  return hud ? hud->GetObject().GetInChildren<game::DialogController>() : nullptr;
}

void ShowDialog(const char* key) {
  if (game::DialogController* speech = Speech()) speech->ShowDialog(key);
}

void ShowOptions(const char* key) {
  if (game::DialogController* speech = Speech()) speech->ShowOptions(key);
}

// Shows a hidden layer of the scene under its parent: at once, or fading in.
void Appear(std::string_view name, std::string_view parent, float seconds = 0) {
  if (seconds > 0) return Tools::FadeInSprite(name, parent, seconds);
  // The alpha is set along with the active flag because Shows counts a layer as visible only when
  // both hold.
  if (engine::Object* o = Tools::SetObjectActive(name, parent)) o->alpha = 1;
}

void Hide(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) Tools::InitSpriteFadedOut(name);
}

void Deactivate(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) Tools::SetObjectInactive(name);
}

// The jar and the idle guard take the cup alike. The zombie uses the idle hotspot too, so he is
// covered here as well.
bool OnTheGuard(std::string_view hotspot) {
  return hotspot == Items::COFFEE_JAR || hotspot == Items::GUARD_IDLE;
}

}  // namespace

LOOSE_ENDS_HANDLERS(CorridorManager, game::BaseManager, PickUpTube, PickUpSecurityCard, ClickCoffeeJar, ClickGuard,
                    ExitGuardConversation, ShowZombieGuardOptions, ShowParanoidGuardOptions, ShowIdleGuardOptions,
                    ClickSecurityDoor, ClickDoor)

bool CorridorManager::Dead() const {
  return Is(PREFS_LAB_GUARD_DEAD);
}
bool CorridorManager::Asleep() const {
  return Is(PREFS_LAB_SECURITY_GUARD_SLEEPING);
}
bool CorridorManager::Zombie() const {
  return Is(PREFS_LAB_GUARD_ZOMBIE);
}
bool CorridorManager::Paranoid() const {
  return Is(PREFS_LAB_GUARD_CRAZY);
}
bool CorridorManager::AnyState() const {
  return Dead() || Asleep() || Zombie() || Paranoid();
}
// Asks the scene and not the saved flags. The two differ between a served cup and the next
// restore, when the guard is still drawn awake though his fate is already saved.
bool CorridorManager::Shows(std::string_view name) const {
  const engine::Object* o = GetWorld().SceneRoot().FindDeep(name);
  return o && o->Active() && o->alpha > 0;
}

void CorridorManager::OnFirstFrame() {
  BaseManager::OnFirstFrame();
}

void CorridorManager::OnEnd() {
  // This is the music that the sleeping guard's pose starts.
  FadeAwaySound(Sound::voyeur);
}

void CorridorManager::RestoreSceneState() {
  if (Holds(Items::TUBE)) {
    Hide({Items::TUBE});
    Deactivate({"TubeSpot"});
  }
  // The card lies on the floor only while its owner sleeps.
  if (Holds(Items::SECUTIRY_CARD) || !Asleep()) {
    Hide({Items::SECUTIRY_CARD});
    Deactivate({"SecurityCardSpot"});
  }
  if (!Is(PREFS_LAB_DEAD_BODY_CORRIDOR_CAGES)) Hide({"BodyJail"});

  // The awake guard is the starting point, and each other pose below turns idle off so that no
  // page is turned. The first page waits for the second drawn here.
  idle = true;
  rnd = GetWorld().GetRandom().Range(5, 10);
  // Everything that belongs to a special pose goes out first, so the branches below only need to
  // bring in their own layers.
  Hide({"SecZombieHead", "SecZombieEyelids", "SecSleepHead", "SecCrazyHeadRight", "SecCrazyHeadLeft", "SecCrazyBody",
        "SecAwake2", "SecAwake3", "SecHardBody", "SecDeadCoffee", "SecurityBlood", "SecDead"});
  Deactivate({"DeadGuardShout", "ParanoidGuardShout", "SleepingGuardShout", "ParanoidGuardSpot", "DeadGuardSpot",
              "SecCoffeeDropped", "Newspaper", "Blood"});
  if (engine::Object* found = GetWorld().SceneRoot().FindDeep("Mouth")) {
    // Both pointers may stay unset in a scene without a mouth, which is why they are tested before
    // use.
    mouth = found;
    mouthAnimation = found->Get<engine::Skeleton>();
  }
  // Off for every special state; the zombie branch switches it on again, since he is talked to and
  // struck through this same hotspot.
  if (AnyState()) Deactivate({Items::GUARD_IDLE});
  Hide({"SecCoffee"});
  const bool open = Is(PREFS_LAB_DOOR_OPENED);
  ShowWhen("DoorGreen", open);
  ShowWhen("DoorRed", !open);

  // Death is tested first and returns, because DoGuardDead clears the other three flags and none
  // of their poses may be drawn over the body.
  if (Dead()) return DoGuardDead(false, false);
  if (Paranoid()) {
    Deactivate({"IdleGuardSpot"});
    Tools::SetObjectActive("ParanoidGuardSpot", game::SPOTLIGHTS);
    idle = false;
    Hide({"SecAwake1"});
    Tools::ShoutOnlyOnce("corridor.paranoid.guard,shout", "corridor.paranoid.guard");
    // The loss is recorded when the paranoid guard is first drawn, not when the cup is served.
    Tools::SetPrefString(PREFS_LAB_LOST_KEY, "mission.lost.2");
    Controller().PlayMusic(kThrillers);
    Appear("SecCrazyBody", game::PEOPLE);
    Appear("SecCrazyHeadRight", game::PEOPLE);
    // Made active but not opaque, unlike the right head: the head sequence raises its alpha.
    Tools::SetObjectActive("SecCrazyHeadLeft", game::PEOPLE);
    Tools::SetObjectActive("Newspaper", game::SCENE_ELEMENTS);
    Tools::SetObjectActive(Items::GUARD_PARANOID, "Shouts");
    if (mouth) mouth->SetWorldPosition(World(kParanoidMouth.x, kParanoidMouth.y));
    // The mouth stays hidden while the head jerks about; ClickGuard shows it once the head is held
    // to the right.
    HideMouth();
    StartHeadSequence();
  }
  // Unlike the other special poses, sleep writes no loss text, and it brings its own music instead
  // of the thrillers.
  if (Asleep()) {
    HideMouth();
    idle = false;
    Hide({"SecAwake1"});
    Appear("SecHardBody", game::PEOPLE);
    Appear("SecSleepHead", game::PEOPLE);
    Tools::SetObjectActive("Newspaper", game::SCENE_ELEMENTS);
    Tools::ShoutOnlyOnce("corridor.sleeping.guard,shout", "corridor.sleeping.guard.once");
    Tools::SetObjectActive(Items::GUARD_SLEEPING, "Shouts");
    Tools::PlayActionMusic(PREFS_LAB_SECURITY_GUARD_SLEEPING_MUSIC, Sound::voyeur);
  }
  if (Zombie()) {
    idle = false;
    Hide({"SecAwake1"});
    for (const char* layer : {"SecHardBody", "SecZombieHead", "SecZombieEyelids"}) Appear(layer, game::PEOPLE);
    Tools::SetObjectActive("SecCoffeeDropped", game::SCENE_ELEMENTS);
    Tools::SetObjectActive("Newspaper", game::SCENE_ELEMENTS);
    Tools::ShoutOnlyOnce("corridor.corridor.guard,shout", "corridor.zombie.guard");
    // With the idle hotspot back on, a tube used on the zombie arrives as a blow at the idle
    // guard, and DoGuardDead finds out from the flag which one he was.
    Tools::SetObjectActive(Items::GUARD_IDLE, "Shouts");
    Controller().PlayMusic(kThrillers);
    Tools::SetPrefString(PREFS_LAB_LOST_KEY, "mission.lost.3");
  }
}

void CorridorManager::HideMouth() {
  if (mouth) mouth->SetActive(false);
}
void CorridorManager::ShowMouth() {
  if (mouth) mouth->SetActive(true);
}

// The paranoid guard's head jerks from one shoulder to the other and back, for ever.
void CorridorManager::StartHeadSequence() {
  engine::Object* right = GetWorld().SceneRoot().FindDeep("SecCrazyHeadRight");
  engine::Object* left = GetWorld().SceneRoot().FindDeep("SecCrazyHeadLeft");
  if (!right || !left) return;
  engine::Random& random = GetWorld().GetRandom();
  auto sequence = std::make_unique<engine::Sequence>();
  // Join runs the two half-second fades together, so one head dissolves into the other.
  sequence->Append(engine::AlphaTo(*right, 0, 0.5f)).Join(engine::AlphaTo(*left, 1, 0.5f));
  // The pauses are drawn once, while the sequence is built, so every loop repeats them. With 3 and
  // 4 drawn, one round lasts 0.5 + 3 + 0.5 + 4 = 8 seconds.
  sequence->AppendInterval(static_cast<float>(random.Range(3, 5)));
  sequence->Append(engine::AlphaTo(*left, 0, 0.5f)).Join(engine::AlphaTo(*right, 1, 0.5f));
  sequence->AppendInterval(static_cast<float>(random.Range(2, 5)));
  sequence->SetLoops(-1);
  // Kept so that a talk or a blow can stop the loop, which has no end of its own.
  sequenceParanoid = &PlayOwned(GetWorld(), *this, std::move(sequence));
}

// The dead guard, struck by the tube (hit) or found so; from the paranoid pose or any other.
void CorridorManager::DoGuardDead(bool hit, bool paranoid) {
  // A blow plays out before the player and fades in half a second; a guard found dead on arrival
  // is drawn at once.
  const float fade = hit ? 0.5f : 0;
  HideMouth();
  // Read before the flags are cleared just below, or the zombie's layers would never be faded out.
  const bool wasZombie = Zombie();
  Set(PREFS_LAB_SECURITY_GUARD_SLEEPING, false);
  Set(PREFS_LAB_GUARD_ZOMBIE, false);
  Set(PREFS_LAB_GUARD_CRAZY, false);
  // Takes back the progress that ServeCoffee gives for putting him to sleep.
  Tools::RemoveMissionProgressPref(PREFS_LAB_SECURITY_GUARD_SLEEPING);
  Tools::SetPrefGlobalBool("achiev_labGuardDead", true);
  game::Achievements::UpdateSerialKiller();
  bool coffeeDeath = false;
  // The fatal plain cup leaves the count at exactly MAX_COFFEE. Setting it back to 0 makes this
  // shout and the achievement come once and not at every later restore.
  if (Tools::GetPrefInt(PREFS_LAB_COFFEE_COUNT) == MAX_COFFEE) {
    Tools::SetPrefInt(PREFS_LAB_COFFEE_COUNT, 0);
    Shout("guard.dead.coffee");
    game::Achievements::Save(game::Achievements::COFFEE);
    coffeeDeath = true;
  }
  if (paranoid) {
    Deactivate({"ParanoidGuardSpot"});
    // The loop is stopped before its layers are hidden, as it would otherwise go on fading the
    // heads back in.
    if (sequenceParanoid) sequenceParanoid->Kill();
    Hide({"SecCrazyBody", "SecCrazyHeadRight", "SecCrazyHeadLeft"});
  } else {
    Deactivate({"IdleGuardSpot"});
    if (wasZombie)
      for (const char* layer : {"SecHardBody", "SecZombieHead", "SecZombieEyelids"}) Tools::FadeOutSprite(layer);
    else
      Hide({"SecAwake1"});
  }
  Tools::SetObjectActive("DeadGuardSpot", game::SPOTLIGHTS);
  idle = false;
  Appear("SecurityBlood", game::SCENE_ELEMENTS, fade);
  // The cup is faded only if it was drawn, which is the case when he is struck in the same visit
  // in which he was served.
  if (!paranoid && !wasZombie && Shows("SecCoffee")) Tools::FadeOutSprite("SecCoffee", true, fade);
  Appear("SecDead", game::PEOPLE, fade);
  if (hit) {
    Appear("Newspaper", game::SCENE_ELEMENTS, fade);
    Appear("Blood", game::SCENE_ELEMENTS, fade);
  } else {
    Appear("SecDeadCoffee", game::SCENE_ELEMENTS);
    // Death by too much coffee has had its own line above, so the general one is held back.
    if (!coffeeDeath) Tools::ShoutOnlyOnce(kDeadGuardShown, "corridor.dead.guard");
    Tools::SetObjectActive("Newspaper", game::SCENE_ELEMENTS);
  }
  Tools::SetObjectActive("DeadGuardShout", "Shouts");
  Tools::SetObjectActive("Newspaper", game::SCENE_ELEMENTS);
  // On a blow StrikeGuard has just silenced everything, so the music starts here; if a thriller is
  // already playing it is left to run on.
  if (!Controller().IsAudioPlaying(kThrillers)) Controller().PlayMusic(kThrillers);
  Tools::SetPrefString(PREFS_LAB_LOST_KEY, "mission.lost.1");
}

// While the guard talks his mouth moves; when he is alone with his paper, now and then he turns a page.
void CorridorManager::OnFixedStep() {
  // On the way out to the menu the controller goes a frame before the room: the guard rests.
  if (!game::GameController::instance()) return;
  // guardTalking covers the whole conversation, while the mouth follows the speech itself and
  // rests when he is not the one speaking.
  if (guardTalking && mouthAnimation) {
    const game::DialogController* speech = Speech();
    const bool talking = speech && speech->isOpponentTalking();
    const char* wanted = talking ? "talk" : "talk-stop";
    // Played only on a change: asking for the same animation at each step would keep starting it
    // over.
    if (mouthAnimation->Current() != wanted) mouthAnimation->Play(wanted, talking);
  }
  time += engine::World::kFixedStep;
  // The time is cut to whole seconds, so a draw of 7 matches from 7.0 until just under 8.0. Many
  // steps fall in that span, and animatingIdle keeps them from starting a second page.
  if (idle && static_cast<int>(time) == rnd && !animatingIdle) Start(TurnThePage());
}

engine::Routine CorridorManager::TurnThePage() {
  animatingIdle = true;
  Controller().PlaySound(std::array{Sound::paperFlip, Sound::paperFlip3, Sound::paperFlip2});
  Tools::FadeInSprite("SecAwake2", game::PEOPLE);
  co_await engine::Seconds(0.2);
  Tools::FadeOutSprite("SecAwake2");
  Tools::FadeInSprite("SecAwake3", game::PEOPLE);
  // The fade may finish after the room is gone, so the callback holds a handle and tests it.
  engine::Handle<CorridorManager> self(this);
  Tools::FadeOutSprite("SecAwake3", true, 0.5f, [self] {
    if (!self) return;
    self->animatingIdle = false;
    self->rnd = self->GetWorld().GetRandom().Range(5, 10);
    // The clock restarts with the new draw. A page takes less than a second, so without this the
    // old time could still match or already be past the new number.
    self->time = 0;
  });
}

void CorridorManager::PickUpTube() {
  Controller().PlaySound(Sound::metalSlide1);
  Overlay().AddItem(std::string(Items::TUBE), true, false);
  Deactivate({"TubeSpot"});
  Tools::RemoveReturnProgressPref(Items::TUBE);
}

void CorridorManager::PickUpSecurityCard() {
  PickUp(Items::SECUTIRY_CARD, "SecurityCardSpot");
  Tools::RemoveReturnProgressPref(Items::SECUTIRY_CARD);
}

void CorridorManager::ClickCoffeeJar() {
  // The cup stays drawn until the next restore, so a refill takes a new visit. This comes before
  // the state test, which would otherwise answer for a cup that has just been drugged.
  if (Shows("SecCoffee")) return Shout("corridor.coffee.leave.scene");
  if (AnyState()) return Shout("corridor.coffee.no.need");
  if (Holds(Items::COFFEE) || Holds(Items::COFFEE_ADULTERATED)) return Shout("corridor.already.have.coffee");
  PickUp(Items::COFFEE);
}

void CorridorManager::Talk(const char* dialog, const char* menu) {
  guardTalking = true;
  // One flag serves all three poses: whichever guard is spoken to first gives the opening dialog,
  // and later talks go straight to the options, even if he has changed since.
  if (Is(PREFS_LAB_GUARD_TALKED_ONCE)) return ShowOptions(menu);
  Set(PREFS_LAB_GUARD_TALKED_ONCE);
  ShowDialog(dialog);
}

void CorridorManager::ClickGuard() {
  // A state counts only once its pose has replaced the awake one. A guard just served a sleeping
  // draught is still drawn awake, so he falls through to the idle talk at the end.
  const bool awake = Shows("SecAwake1");
  if (Dead()) return Shout("corridor.dead.guard");
  if (Asleep() && !awake) return Shout("corridor.sleeping.guard");
  if (Zombie() && !awake) return Talk("hit.guard.zombie", "show.guard.zombie.options");
  if (Paranoid() && !awake) {
    // The head is stopped and turned right for the talk, and the mouth appears only when that fade
    // is done, so it never hangs beside a head still turning.
    if (sequenceParanoid) sequenceParanoid->Kill();
    Tools::SimpleFadeOutSprite("SecCrazyHeadLeft");
    engine::Handle<CorridorManager> self(this);
    if (engine::Object* right = GetWorld().SceneRoot().FindDeep("SecCrazyHeadRight"))
      Tools::FadeInSprite(*right, 0.5f, [self] {
        if (self) self->ShowMouth();
      });
    return Talk("hit.guard.paranoid", "show.guard.paranoid.options");
  }
  Talk("hit.guard.idle", "show.guard.idle.options");
}

void CorridorManager::ExitGuardConversation() {
  guardTalking = false;
  // OnFixedStep leaves the mouth alone once guardTalking is off, so it has to be stopped here or
  // it could go on moving.
  if (mouthAnimation) mouthAnimation->Play("talk-stop");
}

void CorridorManager::ShowZombieGuardOptions() {
  ShowOptions("show.guard.zombie.options");
}
void CorridorManager::ShowParanoidGuardOptions() {
  ShowOptions("show.guard.paranoid.options");
}
void CorridorManager::ShowIdleGuardOptions() {
  ShowOptions("show.guard.idle.options");
}

void CorridorManager::ClickSecurityDoor() {
  if (Is(PREFS_LAB_DOOR_OPENED)) return ShowInterstitialAndLoadScene(SCENE_LAB_ENGINEROOM, Sound::footsteps);
  Shout("corridor.door.forbidden");
  Controller().PlaySound(Sound::doorAccessDenied);
}

void CorridorManager::ClickDoor() {
  // The loss text is written when the pose is drawn, not when the cup is served. The player can
  // therefore still walk out to the workroom after serving, and meets the loss on coming back.
  if (!Tools::GetPrefString(PREFS_LAB_LOST_KEY).empty()) return Controller().FinishMission();
  ShowInterstitialAndLoadScene(SCENE_LAB_WORKROOM, Sound::footsteps);
}

// The served cup: drugged, its drug decides what the guard becomes; plain, the fifth alarms him and the tenth kills.
void CorridorManager::ServeCoffee(bool drugged) {
  // Reached too by a guard still drawn awake, when an earlier cup of this visit has already set
  // the flag.
  if (Dead()) return Shout("corridor.tube.on.sleeping");
  guardTalking = true;
  Take(drugged ? Items::COFFEE_ADULTERATED : Items::COFFEE);
  Tools::FadeInSprite("SecCoffee", game::SCENE_ELEMENTS);
  Controller().PlaySound(Sound::waterDrip);
  if (drugged) {
    ShowDialog("coffee.ready");
    const std::string content = Tools::GetPrefString(PREFS_LAB_COFFEE_CONTENT);
    // A content that matches no bottle changes no state, but the cup is still used up and its
    // content cleared.
    if (const auto drug = std::ranges::find(kDrugs, content, &Drug::bottle); drug != kDrugs.end()) {
      Set(drug->state);
      // Only sleep earns progress; the other three drugs lead to poses that record a loss.
      if (drug->bottle == Items::BOTTLE_4) Tools::AddProgressPref(PREFS_LAB_SECURITY_GUARD_SLEEPING, 3);
      Tools::SetPrefGlobalBool(drug->deed, true);
      game::Achievements::UpdateGuineaPig();
    }
    // Emptied so that the next cup does not inherit this drug.
    return Tools::SetPrefString(PREFS_LAB_COFFEE_CONTENT, "");
  }
  // The count before this cup: 4 means the fifth is being served, which brings the alarmed line
  // and stores 5.
  const int served = Tools::GetPrefInt(PREFS_LAB_COFFEE_COUNT);
  if (served == 4) {
    ShowDialog("coffee.ready.going.to.kill.me");
  } else {
    // Only the flag is set, so he still speaks his usual line now and is found dead at the next
    // restore.
    if (served == MAX_COFFEE - 1) Set(PREFS_LAB_GUARD_DEAD);
    ShowDialog("coffee.ready");
  }
  Tools::SetPrefInt(PREFS_LAB_COFFEE_COUNT, served + 1);
}

void CorridorManager::StrikeGuard(bool paranoid) {
  // Comes before the sound of the blow, which it would otherwise cut off.
  Controller().DestroyAudioSources();
  // DoGuardDead clears the other states but does not set this one. The zombie flag is left alone
  // here because DoGuardDead still has to read it.
  Set(PREFS_LAB_GUARD_DEAD);
  Deactivate({Items::GUARD_IDLE});
  if (paranoid) {
    Set(PREFS_LAB_GUARD_CRAZY, false);
    Deactivate({Items::GUARD_PARANOID});
  }
  Controller().PlaySound(Sound::hit1);
  DoGuardDead(true, paranoid);
}

void CorridorManager::ReturnTube() {
  PutBack(Items::TUBE, Sound::metalHit);
}

void CorridorManager::ReturnCard() {
  PutBack(Items::SECUTIRY_CARD, Sound::textile1);
}

void CorridorManager::OpenOrLockDoor() {
  Controller().PlaySound(Sound::doorAccessOk);
  // The state before the card is used; it picks the branch, and its opposite is stored at the end.
  // Opening clears the door's return mark and locking sets it, so the card works both ways.
  const bool open = Is(PREFS_LAB_DOOR_OPENED);
  if (!open) {
    Tools::SetObjectInactive("DoorRed");
    Tools::SetObjectActive("DoorGreen", game::SCENE_ELEMENTS);
    Shout("security.door.opened");
    Tools::RemoveReturnProgressPref(PREFS_LAB_DOOR_OPENED);
    Tools::AddProgressPref(PREFS_LAB_DOOR_OPENED, 1);
  } else {
    Tools::SetObjectInactive("DoorGreen");
    Tools::SetObjectActive("DoorRed", game::SCENE_ELEMENTS);
    Tools::AddReturnProgressPref(PREFS_LAB_DOOR_OPENED);
  }
  Set(PREFS_LAB_DOOR_OPENED, !open);
}

// Loss 6: the body behind the bars, in plain view of the next round.
void CorridorManager::BodyInTheCages() {
  Controller().PlaySound(Sound::cellLock);
  Take(Items::DEAD_BODY);
  // The flag keeps the body drawn on later visits, since the restore hides it only while this is
  // unset.
  Set(PREFS_LAB_DEAD_BODY_CORRIDOR_CAGES);
  Tools::FadeInSprite("BodyJail", game::PEOPLE);
  Tools::SetPrefString(PREFS_LAB_LOST_KEY, "mission.lost.6");
  Controller().PlaySound(Sound::cellLock);
  Controller().PlayMusic(kThrillers);
  Overlay().ShowFinishMission();
}

void CorridorManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const std::string_view used = item.itemName, on = hotspot.Name();
  // After the win the tube goes back wherever it is used, so it can no longer strike the guard.
  // The card goes back too, except on the security door, which it still has to lock.
  if (Won()) {
    if (used == Items::TUBE) return ReturnTube();
    if (used == Items::SECUTIRY_CARD && on != Items::SECURITY_DOOR) return ReturnCard();
  }
  if (OnTheGuard(on)) {
    if (used == Items::COFFEE_ADULTERATED) return ServeCoffee(true);
    if (used == Items::COFFEE) return ServeCoffee(false);
    if (used == Items::PIPET) return Shout("work.room.empty.pipet");
    if (used == Items::PIPET_FULL) {
      // With his fate settled another dose is pointless; before that, the hint depends on whether
      // there is coffee to put it in.
      if (AnyState()) return Shout("corridor.coffee.no.need");
      if (Holds(Items::COFFEE) || Holds(Items::COFFEE_JAR)) return Shout("corridor.coffee.try.on.mug");
      return Shout("corridor.coffee.mug.first");
    }
  }
  if (used == Items::SECUTIRY_CARD && on == Items::SECURITY_DOOR) return OpenOrLockDoor();
  // The hotspot tells which pose was struck, and that decides which layers are cleared.
  if (used == Items::TUBE && on == Items::GUARD_IDLE) return StrikeGuard(false);
  if (used == Items::TUBE && on == Items::GUARD_PARANOID) return StrikeGuard(true);
  if (on == Items::GUARD_SLEEPING) {
    if (used == Items::TUBE) return Shout("corridor.tube.on.sleeping");
    if (used == Items::SECUTIRY_CARD) return ReturnCard();
    if (used == Items::PIPET_FULL) return Shout("pipete.on.guard.sleep");
    // The shelf's "the pipet draws it up" would tell the player the empty pipet took something from the guard.
    if (used == Items::PIPET) return Shout("work.room.empty.pipet");
  }
  // The cages take the tube back even before the win, while the body left here ends the round.
  if (on == Items::CAGES) {
    if (used == Items::TUBE) return ReturnTube();
    if (used == Items::DEAD_BODY) return BodyInTheCages();
  }
  Shout("does.not.work");
}

}  // namespace missions::lab
