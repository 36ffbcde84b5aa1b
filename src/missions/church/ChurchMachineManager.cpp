/*
 * Runs the close-up of the light machine, where parts go in and come out and the picture follows
 * from stored flags. DoCombination, or a part carried in through itemName as the scene opens,
 * leads to a Combine method, which takes the item from the inventory and raises its used flag. The
 * PickUp methods do the reverse unless Refuses stops them. Both ways end in UpdateMachineStates,
 * which reads flags and inventory afresh, so these must have changed before it is called.
 */
#include "missions/church/ChurchMachineManager.h"

#include <utility>

#include "game/inventory/GridItem.h"
#include "game/room/Interactable.h"
#include "game/scene/LoadScene.h"
#include "missions/church/ChurchSteps.h"

namespace missions::church {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = ChurchItems;

namespace {

constexpr std::string_view kLight = "Light";
constexpr std::string_view kHeartLight = "HeartLight";
constexpr std::string_view kHeartNoLight = "HeartNoLight";
constexpr std::string_view kFinal = "Final";
constexpr std::string_view kBulbNoMirror = "BulbNoMirror";
constexpr std::string_view kBeamNoMirror = "BeamNoMirror";
constexpr std::string_view kMirrorBeam = "MirrorBeam";
constexpr std::string_view kBeams = "Beams";
constexpr std::string_view kFrameEmpty = "FrameEmpty";
constexpr std::string_view kFrameLightBulb = "FrameLightBulb";
constexpr std::string_view kFrameLightPrism = "FrameLightPrism";
constexpr std::string_view kFramePaperNoLight = "FramePaperNoLight";

// Put in, and not taken out again since.
bool InPlace(std::string_view item, std::string_view usedKey) {
  // The flag alone is not enough: a part whose flag is up but which is back in the inventory
  // counts as out.
  return Is(usedKey) && !game::BaseManager::Holds(item);
}

void On(std::string_view name, std::string_view parent) {
  Tools::SetObjectActive(name, parent);
}
void Off(std::string_view name) {
  Tools::SetObjectInactive(name);
}

bool OnAnyPart(std::string_view at) {
  return at == Items::MACHINE || at == Items::EMPTY_FRAME || at == Items::LENS;
}

}  // namespace

// Supplies the Handlers() override that the header declares. The Combine methods are not listed,
// since they are reached through DoCombination and RestoreSceneState.
LOOSE_ENDS_HANDLERS(ChurchMachineManager, game::BaseManager, PickUpHeart, PickUpPaper, PickUpBulb, PickUpMirror,
                    ClickMachine, Exit)

void ChurchMachineManager::RestoreSceneState() {
  UpdateMachineStates();
  // UpdateMachineStates leaves the Light object and the bulb's spot alone, so they are switched
  // off here when the bulb is out.
  if (Holds(Items::LIGHT_BULB) || !Is(PREFS_CHURCH_LIGHT_BULB_USED)) {
    Off(kLight);
    SpotOff(Items::LIGHT_BULB);
  }
  // Read once: the next visit, or a continued game, puts nothing in.
  const std::string carried = std::exchange(itemName, {});
  if (carried == Items::MIRROR) CombineMirror();
  if (carried == Items::PAPER) CombinePaper();
  if (carried == Items::LIGHT_BULB) CombineLightBulb();
  if (carried == Items::HEART) CombineHeart();
}

// Works from scratch: each group of pictures is switched off before the fitting ones go on, so it
// can run after any change and from any earlier picture.
void ChurchMachineManager::UpdateMachineStates() {
  const bool bulb = Is(PREFS_CHURCH_LIGHT_BULB_USED);
  const bool heart = Is(PREFS_CHURCH_HEART_USED);
  const bool heartIn = InPlace(Items::HEART, PREFS_CHURCH_HEART_USED);
  const bool mirrorIn = InPlace(Items::MIRROR, PREFS_CHURCH_MIRROR_USED);
  const bool paperIn = InPlace(Items::PAPER, PREFS_CHURCH_PAPER_USED);

  Off(kHeartNoLight);
  Off(kHeartLight);
  if (heartIn) {
    On(bulb ? kHeartLight : kHeartNoLight, Items::HEART);
    SpotOn(Items::HEART);
  } else {
    SpotOff(Items::HEART);
  }

  for (const std::string_view name : {kBulbNoMirror, kBeamNoMirror, Items::MIRROR, kMirrorBeam, kBeams}) Off(name);
  // Both flags are earned anew on each pass. Armed is only ever raised in this class, so taking
  // the paper out once the library is open clears solved and leaves armed up.
  Set(PREFS_CHURCH_MACHINE_SHOWING_LIGHTS, false);
  Set(PREFS_CHURCH_MACHINE_SOLVED, false);
  if (!mirrorIn) {
    SpotOff(Items::MIRROR);
    if (bulb) On(heart ? kBeamNoMirror : kBulbNoMirror, kFinal);
  } else if (heart && bulb) {
    On(kMirrorBeam, kFinal);
    On(kBeams, kFinal);
    SpotOn(Items::MIRROR);
    Set(PREFS_CHURCH_MACHINE_SHOWING_LIGHTS);
    if (Is(PREFS_CHURCH_PAPER_USED)) {
      Set(PREFS_CHURCH_MACHINE_SOLVED);
      Set(PREFS_CHURCH_MACHINE_ARMED);
    }
  } else {
    On(Items::MIRROR, kFinal);
    SpotOn(Items::MIRROR);
  }

  // The frame comes last because the method returns early when the paper is out; a step added
  // below would then be skipped.
  for (const std::string_view name : {kFrameEmpty, kFrameLightBulb, kFrameLightPrism, kFramePaperNoLight}) Off(name);
  if (!paperIn) {
    On(kFrameEmpty, Items::PAPER);
    SpotOff(Items::PAPER);
    return;
  }
  // The mirror plays no part here: without the bulb the paper stays dark, with the bulb alone it
  // shows FrameLightBulb, and with bulb and heart FrameLightPrism.
  On(!bulb ? kFramePaperNoLight : heart ? kFrameLightPrism : kFrameLightBulb, Items::PAPER);
  SpotOn(Items::PAPER);
}

// A true result ends the pick-up before anything changes. With the heart in, the mirror missing
// and the library shut, a tap on the heart shouts "machine.fit.perfect"; once the machine is
// solved it shouts "machine.heart.used" instead.
bool ChurchMachineManager::Refuses(std::string_view usedKey, std::string_view solvedLine) {
  if (Is(PREFS_CHURCH_LIBRARY_MOVED) || Won() || !Is(usedKey)) return false;
  Shout(Is(PREFS_CHURCH_MACHINE_SOLVED) ? solvedLine : "machine.fit.perfect");
  return true;
}

void ChurchMachineManager::PickUpHeart() {
  if (Refuses(PREFS_CHURCH_HEART_USED, "machine.heart.used")) return;
  Set(PREFS_CHURCH_HEART_USED, false);
  Overlay().AddItem(std::string(Items::HEART), true, true, false);
  SpotOff(Items::HEART);
  Set(PREFS_CHURCH_MACHINE_SHOWING_LIGHTS, false);
  UpdateMachineStates();
}

void ChurchMachineManager::PickUpPaper() {
  if (Refuses(PREFS_CHURCH_PAPER_USED, "machine.paper.used")) return;
  Set(PREFS_CHURCH_PAPER_USED, false);
  Overlay().AddItem(std::string(Items::PAPER), true, true, false);
  SpotOff(Items::PAPER);
  UpdateMachineStates();
}

void ChurchMachineManager::PickUpBulb() {
  if (Refuses(PREFS_CHURCH_LIGHT_BULB_USED, "machine.bulb.used")) return;
  Set(PREFS_CHURCH_LIGHT_BULB_USED, false);
  Overlay().AddItem(std::string(Items::LIGHT_BULB));
  Set(PREFS_CHURCH_MACHINE_SHOWING_LIGHTS, false);
  SpotOff(Items::LIGHT_BULB);
  Off(kLight);
  UpdateMachineStates();
}

void ChurchMachineManager::PickUpMirror() {
  if (Refuses(PREFS_CHURCH_MIRROR_USED, "machine.mirror.used")) return;
  Set(PREFS_CHURCH_MIRROR_USED, false);
  Overlay().AddItem(std::string(Items::MIRROR), true, true, false);
  SpotOff(Items::MIRROR);
  Set(PREFS_CHURCH_MACHINE_SHOWING_LIGHTS, false);
  UpdateMachineStates();
}

void ChurchMachineManager::ClickMachine() {
  Shout("room.hit.machine.description");
}

void ChurchMachineManager::Exit() {
  Tools::LoadScene(SCENE_CHURCH_ROOM);
}

void ChurchMachineManager::CombineMirror() {
  // The item has to leave the inventory and its flag go up before the redraw, because InPlace asks
  // for both. The other Combine methods keep the same order.
  Take(Items::MIRROR);
  Earn(PREFS_CHURCH_MIRROR_USED, 1);
  Play(Sound::woodDry);
  UpdateMachineStates();
}

void ChurchMachineManager::CombinePaper() {
  Take(Items::PAPER);
  Earn(PREFS_CHURCH_PAPER_USED, 1);
  Play(Sound::paperFlip);
  UpdateMachineStates();
}

void ChurchMachineManager::CombineLightBulb() {
  Take(Items::LIGHT_BULB);
  Earn(PREFS_CHURCH_LIGHT_BULB_USED, 1);
  On(kLight, game::SCENE_ELEMENTS);
  Tools::FadeInSprite(Items::LIGHT_BULB, kLight, 0);
  SpotOn(Items::LIGHT_BULB);
  Play(Sound::switch2);
  UpdateMachineStates();
}

void ChurchMachineManager::CombineHeart() {
  Take(Items::HEART);
  Earn(PREFS_CHURCH_HEART_USED, 1);
  Play(Sound::switch1);
  UpdateMachineStates();
}

void ChurchMachineManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const std::string& dragged = item.itemName;
  const std::string_view at = hotspot.Name();
  if (OnAnyPart(at)) {
    if (dragged == Items::HEART) return CombineHeart();
    if (dragged == Items::ENVELOPE) return Shout("machine.use.envelope");
    if (dragged == Items::PAPER) return CombinePaper();
    if (dragged == Items::MIRROR) return CombineMirror();
  }
  // The bulb is the one part also accepted on BASE_BULB; a heart dropped there ends at
  // "does.not.work".
  if (dragged == Items::LIGHT_BULB && (OnAnyPart(at) || at == Items::BASE_BULB)) return CombineLightBulb();
  Shout("does.not.work");
}

}  // namespace missions::church
