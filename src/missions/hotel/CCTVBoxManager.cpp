/*
 * Turns pliers and multiplexor, used on one of the box's floor rows, into saved facts and into
 * fades of that row's parts. DoCombination finds the floor and hands it to PliersOn or
 * AddMultiplexor, which write the floor's keys and change the picture at once. RestoreSceneState
 * builds the same picture again from those keys, so a change to either side must be made in both.
 * Floor 5 has rules of its own, because its multiplexor also sets the camera key that the hall
 * reads. The box key is cleared again only after the job, when the pliers go back and no
 * multiplexor is left.
 */
#include "missions/hotel/CCTVBoxManager.h"

#include <array>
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

// These names are looked up as children of a row, so they must match the scene's spelling exactly;
// a name that is not found is skipped without a message.
constexpr std::string_view kWire = "Wire";
constexpr std::string_view kWireLeft = "WireLeft";
constexpr std::string_view kWireRight = "WireRight";
constexpr std::string_view kLight = "Light";
constexpr std::string_view kMultiplexor = "Multiplexor";

// FloorName(5) gives "Floor5", which serves both as the row's object name in Part and as the
// hotspot name in DoCombination.
std::string FloorName(int floor) {
  return "Floor" + std::to_string(floor);
}

// AddMultiplexor asks this after clearing its own two cuts, so a true answer means some other
// floor is still cut.
bool AnyCut() {
  for (int floor = 1; floor <= FLOORS; ++floor)
    if (Cut(floor)) return true;
  return false;
}

bool MultiplexorInstalled() {
  for (int floor = 1; floor <= FLOORS; ++floor)
    if (HoldsMultiplexor(floor)) return true;
  return false;
}

}  // namespace

// The nine public click methods. The private steps are not listed, since DoCombination reaches
// them.
LOOSE_ENDS_HANDLERS(CCTVBoxManager, game::BaseManager, PickUpClip, ClickClipSpace, Exit, ClickFirstFloor,
                    ClickSecondFloor, ClickThirdFloor, ClickFourthFloor, ClickFifthFloor, ClickSixthFloor)

void CCTVBoxManager::OnFirstFrame() {
  BaseManager::OnFirstFrame();
  // If the birds are already playing, only their volume changes, so that a second copy does not
  // start over the first.
  if (Controller().IsAudioPlaying(Sound::loopBirds))
    Controller().SetVolumeToTrack(Sound::loopBirds, 0.5f);
  else
    Controller().PlaySound(Sound::loopBirds, 0.5f, true);
}

// Gives null when the row or the part is missing, so callers must test the result before using it.
engine::Object* CCTVBoxManager::Part(int floor, std::string_view name) const {
  engine::Object* row = GetWorld().SceneRoot().FindDeep(FloorName(floor));
  return row ? row->Find(name) : nullptr;
}

void CCTVBoxManager::Show(int floor, std::string_view name) {
  if (engine::Object* part = Part(floor, name)) Tools::FadeInSprite(*part);
}

void CCTVBoxManager::Unshow(int floor, std::string_view name) {
  if (engine::Object* part = Part(floor, name)) Tools::FadeOutSprite(*part);
}

// Each row shows its state by what stays visible; the rest is made transparent, left active so that it can fade.
void CCTVBoxManager::RestoreSceneState() {
  if (Holds(Items::PLIERS)) HideWithSpot(Items::PLIERS);
  for (int floor = 1; floor <= FLOORS; ++floor) {
    // An untouched row hides the multiplexor and both cut ends, which leaves the whole wire and
    // the lamp.
    std::array<std::string_view, 3> unseen{kMultiplexor, kWireRight, kWireLeft};
    // The order of the tests decides the picture. A multiplexor's own floor shows the device and a
    // lit lamp, a bridged partner shows its left end and a lit lamp, and a cut floor shows two
    // ends and no lamp.
    if (HoldsMultiplexor(floor))
      unseen = {kWire, kWireRight, kWireLeft};
    else if (Bridged(floor))
      unseen = {kMultiplexor, kWire, kWireRight};
    else if (Cut(floor))
      unseen = {kMultiplexor, kWire, kLight};
    for (const std::string_view name : unseen)
      if (engine::Object* part = Part(floor, name)) Tools::InitSpriteFadedOut(*part, true);
  }
}

void CCTVBoxManager::PickUpClip() {
  PickUp(Items::PLIERS, Spot(Items::PLIERS));
  // Undoes the return credit that DoCombination gives when the pliers are put back; taking them
  // also marks the box open again.
  Tools::RemoveReturnProgressPref(Items::PLIERS);
  Set(PREFS_HOTEL_CCTVBOX_OPENED);
}

void CCTVBoxManager::ClickClipSpace() {
  if (Won()) return Shout("cctv.hit.clip.space");
  Exit();
}

void CCTVBoxManager::Exit() {
  Tools::LoadScene(SCENE_HOTEL_TERRACE, Sound::doorCabinetClose);
}

void CCTVBoxManager::ClickFirstFloor() {
  Shout("cctv.hit.floor.1");
}
void CCTVBoxManager::ClickSecondFloor() {
  Shout("cctv.hit.floor.2");
}
void CCTVBoxManager::ClickThirdFloor() {
  Shout("cctv.hit.floor.3");
}
void CCTVBoxManager::ClickFourthFloor() {
  Shout("cctv.hit.floor.4");
}
void CCTVBoxManager::ClickFifthFloor() {
  Shout(HoldsMultiplexor(5) ? "cctv.floor.rerouted" : "cctv.hit.floor.5");
}
void CCTVBoxManager::ClickSixthFloor() {
  Shout("cctv.hit.floor.6");
}

// Works as a switch: a second use of the pliers on a cut floor mends it through RestoreCable.
void CCTVBoxManager::CutCable(int floor) {
  if (Won()) return Shout("no.need.anymore");
  Play(Sound::toolClip);
  if (Cut(floor)) return RestoreCable(floor);
  // A second cut must not start the music over, so it is played only when silent.
  if (!Controller().IsAudioPlaying(Sound::thriller2)) Controller().PlayMusic(Sound::thriller2);
  Unshow(floor, kWire);
  Unshow(floor, kLight);
  Show(floor, kWireLeft);
  Show(floor, kWireRight);
  Set(CutKey(floor));
}

void CCTVBoxManager::RestoreCable(int floor) {
  Play(Sound::toolClip);
  Show(floor, kWire);
  Show(floor, kLight);
  Unshow(floor, kWireLeft);
  Unshow(floor, kWireRight);
  Set(CutKey(floor), false);
}

// The multiplexor on a floor joins its line to the partner's: both lamps light, the partner shows its left end.
void CCTVBoxManager::AddMultiplexor(int floor) {
  if (Won()) return Shout("no.need.anymore");
  // Only floor 5 blinds the hall camera. HallManager refuses the keys and the sheets until this
  // key is set.
  if (floor == 5) {
    Set(PREFS_HOTEL_CAMERA_DISABLED);
    Tools::AddProgressPref(PREFS_HOTEL_CAMERA_DISABLED, 3);
  }
  const int partner = Partner(floor);
  Set(PREFS_HOTEL_CCTVBOX_OPENED);
  Take(Items::MULTIPLEXOR);
  Play(Sound::toolRachet);
  Show(floor, kMultiplexor);
  Unshow(floor, kWire);
  Unshow(floor, kWireRight);
  Unshow(partner, kWireRight);
  Unshow(floor, kWireLeft);
  Show(floor, kLight);
  Show(partner, kLight);
  Show(partner, kWireLeft);
  Unshow(partner, kWire);
  Set(MultiplexorKey(floor));
  Set(PREFS_HOTEL_MULTIPLEXOR_USED);
  // The join replaces any cut on either floor, so both cut keys go. If floor 5 was the only one
  // cut, AnyCut is now false and the tense music fades; with floor 2 cut as well, it plays on.
  Set(CutKey(partner), false);
  Set(CutKey(floor), false);
  if (floor == 5) Shout("cctv.floor.rerouted");  // the picture alone does not tell the player the hall went blind
  if (AnyCut()) return;
  Controller().VolumeDownAndDestroyAudio(Sound::thriller2);
  Controller().VolumeDownAndDestroyAudio(Sound::thriller1);
}

// Leaves both rows whole. No lamp is touched, because both were lit when the multiplexor went on.
// The camera key is not cleared here, so a caller removing it from floor 5 must do that itself.
void CCTVBoxManager::RemoveMultiplexor(int floor, bool showMessage) {
  const int partner = Partner(floor);
  Set(PREFS_HOTEL_MULTIPLEXOR_USED, false);
  if (showMessage) Shout("cctv.another.camera.better");
  Overlay().AddItem(std::string(Items::MULTIPLEXOR), true, false, false);
  Play(Sound::toolRachet);
  Show(floor, kWire);
  Unshow(floor, kMultiplexor);
  Unshow(floor, kWireRight);
  Unshow(floor, kWireLeft);
  Unshow(partner, kWireLeft);
  Show(partner, kWire);
  Set(MultiplexorKey(floor), false);
  Set(CutKey(partner), false);
}

// After the job, the box is shut again once nothing of the fixer's is left in it.
void CCTVBoxManager::CheckFinalState() {
  // Runs only when the pliers are put back, so the multiplexor has to come off first for the box
  // to count as shut.
  if (Won() && !MultiplexorInstalled()) Set(PREFS_HOTEL_CCTVBOX_OPENED, false);
}

// The multiplexor is tested first, so pliers on its row take it off instead of cutting. On floor 5
// that is refused until the job is done, and then the camera key is cleared as well. The partner's
// row cannot be cut while it is bridged.
void CCTVBoxManager::PliersOn(int floor) {
  if (HoldsMultiplexor(floor)) {
    if (floor != 5) return RemoveMultiplexor(floor);
    if (!Won()) return Shout("cctv.hit.camera.installed");
    Set(PREFS_HOTEL_CAMERA_DISABLED, false);
    return RemoveMultiplexor(5, false);
  }
  if (Bridged(floor)) return Shout("cctv.already.cut");
  CutCable(floor);
}

void CCTVBoxManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const game::CombinationKey pair = GetCombination(item, hotspot);
  // The exit counts as the clip space here, so pliers used on either are put back.
  if (pair.Is(Items::PLIERS, Items::CLIP_SPACE) || pair.Is(Items::PLIERS, "ExitCCTV")) {
    Take(Items::PLIERS);
    FadeIn(Items::PLIERS, game::ITEMS);
    SpotOn(Items::PLIERS);
    Play(Sound::pickedItem);
    Tools::AddReturnProgressPref(Items::PLIERS);
    return CheckFinalState();
  }
  for (int floor = 1; floor <= FLOORS; ++floor) {
    if (pair.Is(Items::PLIERS, FloorName(floor))) return PliersOn(floor);
    if (pair.Is(Items::MULTIPLEXOR, FloorName(floor))) return AddMultiplexor(floor);
  }
  Shout("does.not.work");
}

}  // namespace missions::hotel
