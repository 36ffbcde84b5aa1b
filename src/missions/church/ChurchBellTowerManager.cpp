/*
 * Runs the tower's puzzle on saved flags: RestoreSceneState rebuilds the picture from them, and
 * the click handlers change flags and pictures together. The lever swaps the bell between raised
 * and lowered, the stone steps round four places, and the pot is set down or taken back.
 * DoCombination sorts the item uses; cutting the rope goes through CutRope to DropBell, which
 * reads bell, pot and stone to choose between success and one of three falls. The member flags
 * movingStone, movingLever and throwingBody hold off clicks while a fade or the falling body is
 * under way.
 */
#include "missions/church/ChurchBellTowerManager.h"

#include <array>
#include <string>

#include "game/cues/OnceOnlyCues.h"
#include "game/inventory/GridItem.h"
#include "game/room/Interactable.h"
#include "game/scene/LoadScene.h"
#include "missions/church/ChurchSteps.h"

namespace missions::church {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = ChurchItems;

namespace {

constexpr std::string_view kBells = "Bells";
constexpr std::string_view kStones = "Stones";
constexpr std::string_view kLever = "Lever";
constexpr std::string_view kLeverUp = "LeverUp";
constexpr std::string_view kLeverDown = "LeverDown";
// BellPropped and DropBell both measure the stone against this place, so the refusal to move it
// and the success of the cut stay in agreement.
constexpr int kPropPlace = 4;

// Gives "Stone3" for 3. DoCombination spells the same four names out, so the two must change
// together.
std::string Stone(int place) {
  return "Stone" + std::to_string(place);
}
// Places run from 1 to 4; a game that has stored none yet starts at 1.
int StonePlace() {
  return Tools::GetPrefInt(PREFS_CHURCH_STONE_POS, 1);
}
bool BellOnFloor() {
  return Is(PREFS_CHURCH_BELL_FLOOR_CENTER) || Is(PREFS_CHURCH_BELL_FLOOR_LEFT) || Is(PREFS_CHURCH_BELL_FLOOR_RIGHT);
}
// The rope is cut and the bell rests on the pot and the stone: either one moved now brings it down.
bool BellPropped() {
  // The pot needs no test of its own: DropBell clears PREFS_CHURCH_BELL_DOWN when the rope is cut
  // without it, and PickUpFlowerPot refuses while this holds.
  return Is(PREFS_CHURCH_BELL_DOWN) && StonePlace() == kPropPlace && Is(PREFS_CHURCH_ROPE_CUT);
}

}  // namespace

LOOSE_ENDS_HANDLERS(ChurchBellTowerManager, game::BaseManager, ClickStone, PickUpFlowerPot, PickUpRope, ClickLever,
                    ClickBell, ToAisle, EndMoveStone, EndMoveLever)

void ChurchBellTowerManager::RestoreSceneState() {
  Hide(Is(PREFS_CHURCH_LEVER_DOWN) ? kLeverUp : kLeverDown);

  // A cut rope shows as two things, the hanging end and the loose piece. The loose piece is hidden
  // once it is carried or in use in the catacomb.
  if (Is(PREFS_CHURCH_ROPE_CUT)) {
    HideWithSpot(Items::ROPE_TENSE);
    if (Is(PREFS_CHURCH_ROPE_USED) || Holds(Items::ROPE)) HideWithSpot(Items::ROPE);
  } else {
    HideWithSpot(Items::ROPE);
    HideWithSpot(Items::ROPE_CUT);
  }

  if (Holds(Items::FLOWER_POT) || !Is(PREFS_CHURCH_FLOWER_POT_USED)) HideWithSpot(Items::FLOWER_POT);

  const std::string_view floors[] = {Items::BELL_FLOOR_CENTER, Items::BELL_FLOOR_LEFT, Items::BELL_FLOOR_RIGHT};
  // Leaves one of the five bells showing; its hotspot stays with it, and the other four lose both.
  const auto hideBut = [&](std::string_view shown) {
    for (const std::string_view bell : {Items::BELL_UP, Items::BELL_DOWN})
      if (bell != shown) HideWithSpot(bell);
    for (const std::string_view floor : floors)
      if (floor != shown) HideWithSpot(floor);
  };
  // The default of true makes a fresh game start with the bell raised. The floor flags are reached
  // only when both hanging flags are false, which is why DropBell has to clear them.
  if (Is(PREFS_CHURCH_BELL_UP, true))
    hideBut(Items::BELL_UP);
  else if (Is(PREFS_CHURCH_BELL_DOWN))
    hideBut(Items::BELL_DOWN);
  else if (Is(PREFS_CHURCH_BELL_FLOOR_CENTER))
    hideBut(Items::BELL_FLOOR_CENTER);
  else if (Is(PREFS_CHURCH_BELL_FLOOR_LEFT))
    hideBut(Items::BELL_FLOOR_LEFT);
  else if (Is(PREFS_CHURCH_BELL_FLOOR_RIGHT))
    hideBut(Items::BELL_FLOOR_RIGHT);

  for (int place = 1; place <= 4; ++place)
    if (place != StonePlace()) HideWithSpot(Stone(place));
}

void ChurchBellTowerManager::OnEnd() {
  // RingOut may have set the bell ringing, and the sound is not to outlast the room.
  StopSound(Sound::bell);
}

std::string_view ChurchBellTowerManager::Sequence() const {
  return throwingBody ? "the body thrown from the window" : "";
}

// Each push moves the stone one place on, 1 to 2, 2 to 3, 3 to 4, and from 4 back to 1.
// EndMoveStone, called when the old stone has faded, allows the next push.
void ChurchBellTowerManager::ClickStone(int num) {
  if (movingStone || throwingBody) return;
  if (BellPropped()) return Shout("bell.will.go.down");
  Tools::ShoutOnlyOnce(PREFS_CHURCH_STONE_SHOUT, "bell.tower.hit.stone");
  // Raised only after the refusals above; set earlier, a refused push would leave the stone
  // locked, with no fade to release it.
  movingStone = true;
  FadeOut(Stone(num), Then(this, &ChurchBellTowerManager::EndMoveStone));
  SpotOff(Stone(num));
  const int next = num == 4 ? 1 : num + 1;
  Play(Sound::boxCheck2);
  // Stored at once, not when the fades end, so leaving the room mid-push still finds the stone at
  // its new place.
  Tools::SetPrefInt(PREFS_CHURCH_STONE_POS, next);
  SpotOn(Stone(next));
  FadeIn(Stone(next), kStones);
}

void ChurchBellTowerManager::PickUpFlowerPot() {
  if (BellPropped()) return Shout("bell.will.go.down");
  Overlay().AddItem(std::string(Items::FLOWER_POT));
  SpotOff(Items::FLOWER_POT);
  Set(PREFS_CHURCH_FLOWER_POT_USED, false);
}

void ChurchBellTowerManager::PickUpRope() {
  if (throwingBody) return;
  Overlay().AddItem(std::string(Items::ROPE));
  SpotOff(Items::ROPE);
  // Withdraws the mark that ReturnRope adds when the rope is hung back.
  Tools::RemoveReturnProgressPref(Items::ROPE);
}

// Both branches write the two hanging-bell flags as a pair, one true and one false. Once the rope
// is cut the lever does nothing but shout.
void ChurchBellTowerManager::ClickLever() {
  if (throwingBody || movingLever) return;
  if (Is(PREFS_CHURCH_ROPE_CUT)) return Shout("bell.tower.rope.cut.state");
  movingLever = true;
  // Handed to one fade only, that of the lever picture coming in, so movingLever is released once
  // per pull.
  const auto end = Then(this, &ChurchBellTowerManager::EndMoveLever);
  const bool down = Is(PREFS_CHURCH_LEVER_DOWN);
  if (down) {
    // Back up: the bell rises to its beam.
    Set(PREFS_CHURCH_BELL_UP);
    Set(PREFS_CHURCH_BELL_DOWN, false);
    FadeIn(kLeverUp, kLever, end);
    FadeOut(kLeverDown);
    FadeIn(Items::BELL_UP, kBells);
    FadeOut(Items::BELL_DOWN);
    Play(Sound::metalMechanism2);
    SpotOff(Items::BELL_DOWN);
    SpotOn(Items::BELL_UP);
  } else {
    Set(PREFS_CHURCH_BELL_UP, false);
    // This key is on the hint list, so lowering the bell goes through Earn, while raising it
    // simply clears the flag.
    Earn(PREFS_CHURCH_BELL_DOWN, 0);
    FadeIn(kLeverDown, kLever, end);
    FadeOut(kLeverUp);
    FadeIn(Items::BELL_DOWN, kBells);
    FadeOut(Items::BELL_UP);
    Play(Sound::metalMechanism1);
    SpotOff(Items::BELL_UP);
    SpotOn(Items::BELL_DOWN);
  }
  Set(PREFS_CHURCH_LEVER_DOWN, !down);
}

void ChurchBellTowerManager::ToAisle() {
  if (throwingBody) return;
  // Asked before the aisle loads: a bell that has crashed down ends the mission here instead.
  if (FinishIfLost()) return;
  Tools::LoadScene(SCENE_CHURCH_AISLE, Sound::footsteps);
}

// Undoes CutRope. With the cut flag cleared the lever works again, and a bell that was propped
// stays lowered until it is pulled.
void ChurchBellTowerManager::ReturnRope() {
  Play(Sound::textile3);
  Overlay().RemoveItem(std::string(Items::ROPE));
  Tools::AddReturnProgressPref(Items::ROPE);
  Set(PREFS_CHURCH_ROPE_CUT, false);
  SpotOff(Items::ROPE);
  // The rope hangs whole again, and its marks say so at once.
  SpotOff(Items::ROPE_CUT);
  SpotOn(Items::ROPE_TENSE);
  FadeIn(Items::ROPE_TENSE);
  FadeOut(Items::ROPE_CUT);
}

void ChurchBellTowerManager::CutRope() {
  FadeOut(Items::ROPE_TENSE);
  FadeIn(Items::ROPE_CUT);
  SpotOn(Items::ROPE_CUT);
  SpotOff(Items::ROPE_TENSE);
  FadeIn(Items::ROPE);
  SpotOn(Items::ROPE);
  Set(PREFS_CHURCH_ROPE_CUT);
  Play(Sound::knife1);
  DropBell();
}

// The cut rope leaves the bell to whatever is under it: the pot on one side and the stone on the other hold a
// lowered bell; anything less and it comes down, tipping off whichever one is there.
void ChurchBellTowerManager::DropBell() {
  // All three are read before any flag changes. No pot and the stone at 4 gives the right-hand
  // fall; the pot with the stone at 2 gives the left; a raised bell over both also falls left,
  // since the pot is asked first.
  const bool down = Is(PREFS_CHURCH_BELL_DOWN);
  const bool pot = Is(PREFS_CHURCH_FLOWER_POT_USED);
  const bool four = StonePlace() == kPropPlace;
  if (down && pot && four) {
    Earn(PREFS_CHURCH_BELL_DOWN_SUCCESS, 3);
    return Shout("bell.tower.rope.cut.success");
  }
  const std::string_view floor = pot    ? Items::BELL_FLOOR_LEFT
                                 : four ? Items::BELL_FLOOR_RIGHT
                                        : Items::BELL_FLOOR_CENTER;
  // Chosen by the same order of tests as the picture above; if the two differed, coming back to
  // the room would show another bell.
  const std::string_view key = pot    ? PREFS_CHURCH_BELL_FLOOR_LEFT
                               : four ? PREFS_CHURCH_BELL_FLOOR_RIGHT
                                      : PREFS_CHURCH_BELL_FLOOR_CENTER;
  FadeIn(floor, kBells);
  SpotOn(floor);
  Set(key);
  if (down) {
    FadeOut(Items::BELL_DOWN);
    Set(PREFS_CHURCH_BELL_DOWN, false);
    SpotOff(Items::BELL_DOWN);
  } else {
    FadeOut(Items::BELL_UP);
    // Must be stored as false: RestoreSceneState takes a missing value for a raised bell.
    Set(PREFS_CHURCH_BELL_UP, false);
    SpotOff(Items::BELL_UP);
  }
  // RingOut waits on its own, so the loss below is recorded without waiting for the sounds.
  Start(RingOut());
  // The mission ends as the fixer leaves the tower.
  Lose(2);
}

engine::Routine ChurchBellTowerManager::RingOut() {
  co_await engine::Seconds(0.15);
  PlaySound(Sound::impact);
  PlaySound(Sound::bell);
}

void ChurchBellTowerManager::PutPotDown() {
  Overlay().RemoveItem(std::string(Items::FLOWER_POT));
  Play(Sound::textile1);
  FadeIn(Items::FLOWER_POT);
  SpotOn(Items::FLOWER_POT);
  Earn(PREFS_CHURCH_FLOWER_POT_USED, 1);
}

// The body goes out of the window: the loss is stored with the first step, so that leaving the game mid-fall
// still finds him in the churchyard; the scream and the finish button follow him down.
engine::Routine ChurchBellTowerManager::ThrowBody() {
  Shout("bell.tower.body.thrown");
  Set(PREFS_CHURCH_DEAD_BODY_USED);
  Set(PREFS_CHURCH_DEAD_BODY_THROWN);
  // The reason for the loss is written before the flag that announces it.
  Tools::SetPrefString(PREFS_CHURCH_LOST_KEY, LossKey(1));
  Set(PREFS_CHURCH_LOST);
  throwingBody = true;
  PlaySound(Sound::wind2);
  co_await engine::Seconds(1);
  PlaySound(Sound::metalCrash);
  co_await engine::Seconds(0.2);
  // The mission may have ended during the two waits, and then neither scream nor finish button
  // should follow.
  if (!Playing()) co_return;
  Controller().PlaySound(Sound::womanScream, 0.4f);
  Controller().PlayMusic(std::array{Sound::thriller1, Sound::thriller2});
  Overlay().ShowFinishMission();
  throwingBody = false;
}

void ChurchBellTowerManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  if (throwingBody) return;
  const std::string& name = item.itemName;
  // After the win the rope goes back wherever in this room it is used, so this stands ahead of the
  // tests on pairs.
  if (Won() && name == Items::ROPE) return ReturnRope();
  const game::CombinationKey pair = GetCombination(item, hotspot);
  const bool onBell = pair.Is(Items::KNIFE, Items::ROPE_TENSE) || pair.Is(Items::KNIFE, Items::BELL_DOWN) ||
                      pair.Is(Items::KNIFE, Items::BELL_UP);
  // The job is done: a bell cut down now would only wake the town.
  if (Won() && onBell) return Shout("no.need.to");
  // Floor, hanging bell and all four stones mean the same spot to the player, so the pot may be
  // held to any of them.
  if (name == Items::FLOWER_POT) {
    for (const std::string_view place :
         {Items::TOWER_FLOOR, Items::BELL_DOWN, Items::BELL_UP, std::string_view("Stone1"), std::string_view("Stone2"),
          std::string_view("Stone3"), std::string_view("Stone4")})
      if (pair.Is(Items::FLOWER_POT, place)) return PutPotDown();
  }
  if (onBell) return Is(PREFS_CHURCH_ROPE_CUT) ? Shout("bell.tower.rope.already.cut") : CutRope();
  // The rope can be hung back during play too, but not once the bell lies on the floor.
  if (pair.Is(Items::ROPE, Items::BELL_DOWN) || pair.Is(Items::ROPE, Items::LEVER))
    return BellOnFloor() ? Shout("bell.is.down") : ReturnRope();
  if (pair.Is(Items::KNIFE, Items::ROPE_CUT)) return Shout("bell.tower.rope.already.cut");
  if (pair.Is(Items::DEAD_BODY, Items::TOWER_WINDOW)) {
    // Taken out of the briefcase before the routine starts, so the same body cannot be thrown
    // twice.
    Overlay().RemoveItem(std::string(Items::DEAD_BODY));
    Start(ThrowBody());
    return;
  }
  Shout("does.not.work");
}

}  // namespace missions::church
