/*
 * Moves the tomb through its three states, closed, roped and opened, and ends the mission when the
 * body is laid inside. TieRope brings the rope from the briefcase to the lid, MoveTomb then raises
 * or lowers it, and LayBody needs it raised. With the body inside, ClickRope hands over to
 * PickUpRope, which closes the tomb again. The saved flags for rope and lid decide which picture
 * RestoreSceneState leaves showing.
 */
#include "missions/church/ChurchCatacombsManager.h"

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

// Once-only cues of this room, kept with the mission's state.
constexpr std::string_view kMusicPlayed = "churchCatacombsMusic";
constexpr std::string_view kFirstShout = "churchFirstShoutCatacombs";

constexpr std::string_view kTomb = "Tomb";
// One of these three pictures shows at a time: no rope, rope tied with the lid down, and lid up.
constexpr std::string_view kClosed = "Closed";
constexpr std::string_view kOpened = "Opened";
constexpr std::string_view kRoped = "Roped";

bool LidUp() {
  return Is(PREFS_CHURCH_CATACOMB_OPEN);
}
bool RopeTied() {
  return Is(PREFS_CHURCH_ROPE_ATTACHED_TOMB);
}
bool BodyInTomb() {
  return Is(PREFS_CHURCH_DEAD_BODY_IN_CATACOMB);
}

}  // namespace

LOOSE_ENDS_HANDLERS(ChurchCatacombsManager, game::BaseManager, ClickTomb, ClickRope, ToAltar, MoveTomb, PickUpRope)

void ChurchCatacombsManager::RestoreSceneState() {
  // Without a rope on the lid only the closed picture can be right. With one, the closed picture
  // goes and the lid flag picks between the other two.
  if (Holds(Items::ROPE) || !Is(PREFS_CHURCH_ROPE_USED)) {
    SpotOff(Items::ROPE);
    Hide(kOpened);
    Hide(kRoped);
    Tools::SetObjectInactive(Items::ROPE);
  } else {
    Hide(kClosed);
    Hide(LidUp() ? kRoped : kOpened);
  }
  if (Holds(Items::DEAD_BODY) || !Is(PREFS_CHURCH_DEAD_BODY_USED)) Hide(Items::DEAD_BODY);

  if (!Is(kMusicPlayed)) {
    Set(kMusicPlayed);
    Controller().PlayMusic(Sound::horror2, 1, false);
  }
  Tools::ShoutOnlyOnce(kFirstShout, "catacombs.first.shout");
}

// Sets two flags: the attached one lets the gloves work on the pulley, the used one tells
// RestoreSceneState here and in the bell tower where the rope is.
void ChurchCatacombsManager::TieRope() {
  FadeIn(kRoped, kTomb);
  FadeOut(kClosed);
  Tools::SetObjectActive(Items::ROPE, game::SCENE_ELEMENTS);
  Take(Items::ROPE);
  Earn(PREFS_CHURCH_ROPE_ATTACHED_TOMB, 1);
  Earn(PREFS_CHURCH_ROPE_USED, 1);
  Controller().PlaySound(Sound::textile3);
  SpotOn(Items::ROPE);
}

// One method for both directions: the lid flag says which way to go. Lowering adds the return
// mark, lifting withdraws it.
void ChurchCatacombsManager::MoveTomb() {
  Controller().PlaySound(Sound::metalSlide1);
  if (LidUp()) {
    FadeIn(kRoped, kTomb);
    FadeOut(kOpened);
    Tools::AddReturnProgressPref(PREFS_CHURCH_CATACOMB_OPEN);
    return Set(PREFS_CHURCH_CATACOMB_OPEN, false);
  }
  FadeIn(kOpened, kTomb);
  FadeOut(kRoped);
  Earn(PREFS_CHURCH_CATACOMB_OPEN, 1);
  Tools::RemoveReturnProgressPref(PREFS_CHURCH_CATACOMB_OPEN);
}

void ChurchCatacombsManager::LayBody() {
  if (!LidUp()) return Shout("need.to.open.catacomb");
  Take(Items::DEAD_BODY);
  FadeIn(Items::DEAD_BODY, game::ITEMS);
  Set(PREFS_CHURCH_DEAD_BODY_USED);
  Earn(PREFS_CHURCH_DEAD_BODY_IN_CATACOMB, 1);
  Set(PREFS_CHURCH_SUCCESS);
  Overlay().ShowFinishMission();
  // The room's own music stops first, so that it does not play under the success music.
  StopSound(Sound::horror2);
  Controller().PlayMusic(Sound::success, 1, false);
  Shout("completion.description");
}

void ChurchCatacombsManager::ClickTomb() {
  if (BodyInTomb()) return Shout(LidUp() ? "tomb.hit.opened" : "tomb.hit.closed");
  Shout(LidUp() ? "tomb.hit.empty.opened" : "tomb.too.heavy");
}

void ChurchCatacombsManager::ClickRope() {
  if (RopeTied() && BodyInTomb()) {
    // PickUpRope does not clear the attached flag, so it is cleared here before the call.
    Set(PREFS_CHURCH_ROPE_ATTACHED_TOMB, false);
    Set(PREFS_CHURCH_ROPE_USED, false);
    return PickUpRope();
  }
  if (RopeTied()) return Shout(LidUp() ? "click.rope.tomb.opened" : "rope.burning.hands");
  Shout("rope.hanging");
}

// The rope comes off the lid with its banner but no flight: it is in hand already.
void ChurchCatacombsManager::PickUpRope() {
  Overlay().AddItem(std::string(Items::ROPE), true, true, false);
  Set(PREFS_CHURCH_ROPE_USED, false);
  FadeIn(kClosed, kTomb);
  FadeOut(kRoped);
  Tools::SetObjectInactive(Items::ROPE);
  // Nothing holds the lid once the rope is off, so a raised lid counts as closed from here on. The
  // library waits for both this flag and the rope's to be clear before it gives the rosaries back.
  if (LidUp()) {
    Set(PREFS_CHURCH_CATACOMB_OPEN, false);
    FadeOut(kOpened);
  }
  SpotOff(Items::ROPE);
}

void ChurchCatacombsManager::ToAltar() {
  Tools::LoadScene(SCENE_CHURCH_STATUE, Sound::footstepsMetal);
}

void ChurchCatacombsManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if (pair.Is(Items::ROPE, Items::POLLEY) || pair.Is(Items::ROPE, Items::TOMB)) return TieRope();
  if (pair.Is(Items::POLLEY, Items::LEATHER_GLOVES)) {
    // The pulley can be clicked before any rope hangs from it, hence the test.
    if (!RopeTied()) return Shout("catacomb.use.gloves.on.polley.no.rope");
    return MoveTomb();
  }
  if (pair.Is(Items::ROPE, Items::LEATHER_GLOVES)) return MoveTomb();
  if (pair.Is(Items::WEDGE, Items::TOMB)) return Shout("catacombs.use.chincel.on.tomb");
  if (pair.Is(Items::DEAD_BODY, Items::TOMB)) return LayBody();
  Shout("does.not.work");
}

}  // namespace missions::church
