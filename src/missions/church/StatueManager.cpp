/*
 * The chancel lives in saved flags, and its pictures are drawn from them on arrival. Taps and item
 * pairs on the statue read Current and change it through Become, which swaps flag and picture
 * together. The tomb has its own open flag, while the body inside it is recognised by the stored
 * loss key. While the altar rises, openingCatacomb_ makes the taps and DoCombination return at
 * once; EndAnimation clears it and leaves for the next scene. RestoreSceneState has to record
 * altarRest_ before OpenSecretCatacomb runs, because the rise is measured from it.
 */
#include "missions/church/StatueManager.h"

#include <array>
#include <string>

#include "engine/Tween.h"
#include "engine/World.h"
#include "game/inventory/GridItem.h"
#include "game/room/Interactable.h"
#include "game/scene/LoadScene.h"
#include "missions/church/ChurchSteps.h"

namespace missions::church {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = ChurchItems;
using State = StatueManager::State;

namespace {

struct Look {
  State state;
  std::string_view key;
  std::string_view sprite;
};
// The rows must stay in the order of the State enum, because LookOf uses the enum value as the
// index: State::OpenOff is 3 and so reads the fourth row.
constexpr std::array<Look, 6> kLooks{{
    {State::NormalOn, PREFS_CHURCH_STATUE_NORMAL_ON, "StatueNormalOn"},
    {State::NormalOff, PREFS_CHURCH_STATUE_NORMAL_OFF, "StatueNormalOff"},
    {State::OpenOn, PREFS_CHURCH_STATUE_OPEN_ON, "StatueOpenOn"},
    {State::OpenOff, PREFS_CHURCH_STATUE_OPEN_OFF, "StatueOpenOff"},
    {State::BrokenOn, PREFS_CHURCH_STATUE_BROKEN_ON, "StatueBrokeOn"},
    {State::BrokenOff, PREFS_CHURCH_STATUE_BROKEN_OFF, "StatueBrokeOff"},
}};

const Look& LookOf(State state) {
  return kLooks[static_cast<size_t>(state)];
}
bool Broken(State s) {
  return s == State::BrokenOn || s == State::BrokenOff;
}
bool Open(State s) {
  return s == State::OpenOn || s == State::OpenOff;
}

constexpr std::string_view kStatue = "Statue";
constexpr std::string_view kTombOpen = "TombOpen";
constexpr std::string_view kTombClosed = "TombClosed";
constexpr std::string_view kBodyInTomb = "BodyInTomb";
constexpr std::string_view kCandles = "Candles";
// The flame pictures are numbered from 1, so 3 means Candles1 to Candles3.
constexpr int kFlames = 3;
// How far the altar climbs its rails, in the room's units, and how long it takes.
constexpr float kAltarLift = 170;
constexpr float kAltarRise = 3;
constexpr float kAfterRise = 0.5f;
constexpr float kCandleFade = 1;

bool PassageOpen() {
  return Is(PREFS_CHURCH_STATUE_CATACOMB_OPENED);
}
bool TombOpen() {
  return Is(PREFS_CHURCH_STATUE_TOMB_OPENED);
}
// The body in the tomb has no flag of its own here: UseOnTomb stores loss key 4 when it goes in,
// and that same key brings the picture and the line back later.
bool BodyInMarbleTomb() {
  return game::Tools::GetPrefString(PREFS_CHURCH_LOST_KEY) == LossKey(4);
}

}  // namespace

LOOSE_ENDS_HANDLERS(StatueManager, game::BaseManager, ClickStatue, ClickTomb, ClickAltar, Shout, ToLeft,
                    OpenSecretCatacomb, EndAnimation)

// Exactly one of the six keys holds; the first, closed with the heart, also when nothing was ever stored.
State StatueManager::Current() {
  // The row of NormalOn is skipped since its state is the fallback anyway, so its stored flag
  // never changes the answer.
  for (const Look& look : kLooks)
    if (look.state != State::NormalOn && Is(look.key)) return look.state;
  return State::NormalOn;
}

void StatueManager::OnFirstFrame() {
  // The marble tomb stands shut, as the sacristan left it.
  Tools::AddOnceReturnProgressPref(PREFS_CHURCH_STATUE_TOMB_OPENED);
  BaseManager::OnFirstFrame();
}

void StatueManager::RestoreSceneState() {
  // Both tomb pictures are in the scene, and the one that contradicts the flag is faded out: an
  // open tomb hides TombClosed, a shut one TombOpen.
  Tools::InitSpriteFadedOut(TombOpen() ? kTombClosed : kTombOpen, true);
  if (!BodyInMarbleTomb()) Hide(kBodyInTomb);
  for (const Look& look : kLooks) Hide(look.sprite);
  Show(LookOf(Current()).sprite, kStatue);
  if (engine::Object* altar = Tools::Find(Items::ALTAR)) {
    // The resting height must be read before the altar is moved. Taken after the lift, it would
    // already contain the 170 units, and a later placement would add them twice.
    altarRest_ = altar->position.y;
    if (PassageOpen()) altar->position.y = altarRest_ + kAltarLift;
  }
  // This flag is a request that is used up here: it is cleared before the call, so the next visit
  // does not repeat it. On a first opening the check above has already found the passage shut, so
  // the altar is still at rest and the rise covers its full height.
  if (Is(PREFS_CHURCH_STATUE_OPEN_SECRET_CATACOMBS)) {
    Set(PREFS_CHURCH_STATUE_CATACOMB_OPENED);
    Set(PREFS_CHURCH_STATUE_OPEN_SECRET_CATACOMBS, false);
    OpenSecretCatacomb();
  }
  Start(Candles());
}

std::string_view StatueManager::Sequence() const {
  return openingCatacomb_ ? "the altar rising" : "";
}

// One flame picture at a time, the next drawn in as the last one gutters, at an uneven pace.
engine::Routine StatueManager::Candles() {
  const auto flame = [](int i) { return std::string(kCandles) + std::to_string(i); };
  // Flame 1 stays lit as the starting picture; only 2 and 3 are hidden.
  for (int i = 2; i <= kFlames; ++i) Hide(flame(i));
  int i = 1;
  while (true) {
    // The shortest wait, 2 seconds, is longer than the 1-second fades, so one change is over
    // before the next begins.
    co_await engine::Seconds(GetWorld().GetRandom().Range(2.0f, 4.0f));
    Tools::FadeOutSprite(flame(i), true, kCandleFade);
    // Steps round the numbers from 1: 1 gives 2, 2 gives 3, and 3 % 3 + 1 gives 1 again.
    i = i % kFlames + 1;
    Tools::FadeInSprite(flame(i), kCandles, kCandleFade);
  }
}

// The statue's pictures swap at once, as a door in the chest springs or the glass goes.
void StatueManager::Become(State to) {
  // The old look has to be fetched before any flag changes, because Current reads those flags.
  // Clearing the old key before setting the new one also leaves the key set if both states are the
  // same.
  const Look& from = LookOf(Current());
  Hide(from.sprite);
  Set(from.key, false);
  Set(LookOf(to).key);
  Show(LookOf(to).sprite, kStatue);
  // The heart's gleam belongs to the one it lit when it went back in.
  if (to != State::OpenOn) Tools::SetObjectInactive(Items::HEART);
}

// The little door's springs and the heart's click are heard as music, over the room's other sounds.
void StatueManager::Music(game::Clip clip) {
  Controller().PlayMusic(clip);
}

void StatueManager::ClickStatue() {
  if (openingCatacomb_) return;
  // A tap opens the little door only when the heart is out. Closed over the heart, it answers with
  // a line, and the master key has to open it through OpenOrClose.
  switch (Current()) {
    case State::BrokenOff:
      return BaseManager::Shout("statue.hit.jesus.broken.no.heart");
    case State::BrokenOn:
      BaseManager::Shout("statue.hit.jesus.broken.with.heart");
      // A refused pick-up leaves the statue in BrokenOn, so the heart can be tried again.
      if (!PickUp(Items::HEART)) return;
      return Become(State::BrokenOff);
    case State::NormalOff:
      BaseManager::Shout("statue.hit.jesus.closed.no.heart");
      Become(State::OpenOff);
      return Music(Sound::metalShelf1);
    case State::NormalOn:
      return BaseManager::Shout("statue.hit.jesus.closed.with.heart");
    case State::OpenOff:
      Become(State::NormalOff);
      return Music(Sound::metalShelf2);
    case State::OpenOn:
      // Once the mission is won, a tap shuts the door over the heart instead of taking it out
      // again.
      if (Won()) {
        Become(State::NormalOn);
        return Music(Sound::metalShelf2);
      }
      BaseManager::Shout("statue.hit.jesus.open.with.heart");
      // A full briefcase leaves the heart where it is, not lost between the two.
      if (!PickUp(Items::HEART)) return;
      Become(State::OpenOff);
      // Withdraws the progress that PutHeartBack added, since the heart is out of its place again.
      return Tools::RemoveReturnProgressPref(Items::HEART);
  }
}

void StatueManager::ClickTomb() {
  if (openingCatacomb_) return;
  if (BodyInMarbleTomb()) return BaseManager::Shout("statue.hit.tomb.with.body");
  BaseManager::Shout(TombOpen() ? "statue.hit.tomb.opened" : "statue.hit.tomb.closed");
}

void StatueManager::ClickAltar() {
  if (openingCatacomb_) return;
  if (PassageOpen()) return Tools::LoadScene(SCENE_CHURCH_CATACOMB, Sound::footstepsMetal);
  BaseManager::Shout("hit.altar");
}

void StatueManager::Shout(std::string_view key) {
  if (openingCatacomb_) return;
  BaseManager::Shout(key);
}

void StatueManager::ToLeft() {
  if (openingCatacomb_) return;
  // Asked before the scene change, so that after a loss this way out does not lead on to the
  // confessionary.
  if (FinishIfLost()) return;
  Tools::LoadScene(SCENE_CHURCH_CONFESSIONARY, Sound::footsteps);
}

// Shown once: the altar climbs its rails, and the fixer goes back to the office, where the second rosary turned.
// Afterwards a passage opened again is simply open on arrival.
void StatueManager::OpenSecretCatacomb() {
  engine::Object* altar = Tools::Find(Items::ALTAR);
  if (Is(PREFS_CHURCH_STATUE_SECRET_CATACOMB_EFFECT_DONE)) {
    if (altar) altar->position.y = altarRest_ + kAltarLift;
    openingCatacomb_ = false;
    return;
  }
  // Stored before the movement starts, so the effect counts as shown even if the scene is left
  // halfway; the next arrival finds the altar already up.
  Set(PREFS_CHURCH_STATUE_SECRET_CATACOMB_EFFECT_DONE);
  Play(Sound::movementMetal);
  openingCatacomb_ = true;
  // Without an altar there is no tween whose end could call EndAnimation, so it is called
  // directly; otherwise openingCatacomb_ would stay set and the room would ignore its taps.
  if (!altar) return EndAnimation();
  // The altar takes 3 seconds and the pause another half, so the library loads about 3.5 seconds
  // after the sound begins.
  GetWorld()
      .GetTweens()
      .Play(engine::MoveTo(*altar, {altar->position.x, altarRest_ + kAltarLift}, kAltarRise))
      .SetOwner(this)
      .OnComplete([this] { Invoke("EndAnimation", kAfterRise); });
}

void StatueManager::EndAnimation() {
  openingCatacomb_ = false;
  Tools::LoadScene(SCENE_CHURCH_LIBRARY);
}

// The master key moves only the door and leaves the heart as it was: NormalOn and OpenOn change
// into each other, and so do NormalOff and OpenOff.
void StatueManager::OpenOrClose() {
  switch (Current()) {
    case State::BrokenOn:
    case State::BrokenOff:
      return BaseManager::Shout("statue.already.broken");
    case State::OpenOn:
      Become(State::NormalOn);
      return Music(Sound::metalShelf2);
    case State::OpenOff:
      Become(State::NormalOff);
      return Music(Sound::metalShelf2);
    case State::NormalOn:
      Become(State::OpenOn);
      return Music(Sound::metalShelf1);
    case State::NormalOff:
      Become(State::OpenOff);
      return Music(Sound::metalShelf1);
  }
}

// The wedge or the knife through the little glass door: the sacristan will find it at six.
void StatueManager::Break() {
  const State state = Current();
  if (Is(PREFS_CHURCH_HEART_USED) || Won()) return BaseManager::Shout("no.need.to");
  if (Broken(state)) return BaseManager::Shout("statue.already.broken");
  if (Open(state)) return BaseManager::Shout("statue.already.open");
  Play(Sound::glassBreak);
  // Broken and open states have returned by now, so the state is NormalOn or NormalOff, and the
  // smashed picture keeps the heart in or out accordingly.
  Become(state == State::NormalOn ? State::BrokenOn : State::BrokenOff);
  // No finish button: the way out of the chancel ends the mission.
  Lose(3);
}

void StatueManager::PutHeartBack() {
  switch (Current()) {
    case State::NormalOff:
      return BaseManager::Shout("need.to.open");
    case State::OpenOff:
      Take(Items::HEART);
      Become(State::OpenOn);
      Music(Sound::metalHit);
      // The gleam is lit after Become, which puts it out for every state but OpenOn.
      Tools::SetObjectActive(Items::HEART, game::SCENE_ELEMENTS);
      return Tools::AddReturnProgressPref(Items::HEART);
    // A smashed statue, or one that has its heart, leaves the item in the briefcase and says
    // nothing.
    default:
      return;
  }
}

// Anything but the master key is treated as the body, so callers may pass only those two;
// DoCombination does.
void StatueManager::UseOnTomb(std::string_view item) {
  if (item == Items::MASTER_KEY) {
    Play(Sound::woodenMove2);
    if (TombOpen()) {
      FadeOut(kTombOpen);
      FadeIn(kTombClosed, Items::MARBLE_TOMB);
      Tools::AddReturnProgressPref(PREFS_CHURCH_STATUE_TOMB_OPENED);
    } else {
      BaseManager::Shout("key.on.tomb.worked");
      FadeOut(kTombClosed);
      FadeIn(kTombOpen, Items::MARBLE_TOMB);
      Tools::RemoveReturnProgressPref(PREFS_CHURCH_STATUE_TOMB_OPENED);
    }
    // The flag is flipped last because the branches above choose their pictures by the old value.
    // Shutting the tomb adds the return progress, opening it takes that progress away.
    return Set(PREFS_CHURCH_STATUE_TOMB_OPENED, !TombOpen());
  }
  if (!TombOpen()) return BaseManager::Shout("marble.tomb.is.closed");
  Take(Items::DEAD_BODY);
  // This key is also what BodyInMarbleTomb looks for, so from here on ClickTomb describes the body
  // and RestoreSceneState leaves it visible.
  Tools::SetPrefString(PREFS_CHURCH_LOST_KEY, LossKey(4));
  Play(Sound::bodyFall2);
  FadeIn(kBodyInTomb, Items::MARBLE_TOMB);
  BaseManager::Shout("too.easy");
  Overlay().ShowFinishMission();
  Controller().PlayMusic(Sound::thriller1);
  Set(PREFS_CHURCH_DEAD_BODY_USED);
}

void StatueManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  if (openingCatacomb_) return;
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if (pair.Is(Items::MARBLE_TOMB, Items::MASTER_KEY)) return UseOnTomb(Items::MASTER_KEY);
  if (pair.Is(Items::MARBLE_TOMB, Items::DEAD_BODY)) return UseOnTomb(Items::DEAD_BODY);
  if (pair.Is(Items::STATUE, Items::WEDGE) || pair.Is(Items::STATUE, Items::KNIFE)) return Break();
  if (pair.Is(Items::HEART, Items::STATUE)) return PutHeartBack();
  if (pair.Is(Items::PAPER, Items::CANDLES)) {
    // The paper burns only after the win; before that it stays in the briefcase.
    if (!Won()) return BaseManager::Shout("might.need.it");
    Set(PREFS_CHURCH_PAPER_BURNT);
    Take(Items::PAPER);
    Tools::AddReturnProgressPref(Items::PAPER);
    return BaseManager::Shout("paper.candles.burnt");
  }
  if (pair.Is(Items::STATUE, Items::MASTER_KEY)) return OpenOrClose();
  if (pair.Is(Items::LIGHT_BULB, Items::BROKEN_LAMP)) return BaseManager::Shout("confessionary.hit.lamp.broken");
  BaseManager::Shout("does.not.work");
}

}  // namespace missions::church
