#include "missions/church/ChurchRoomManager.h"

#include <string>

#include "game/cues/OnceOnlyCues.h"
#include "game/inventory/GridItem.h"
#include "game/room/Interactable.h"
#include "game/scene/LoadScene.h"
#include "missions/church/ChurchMachineManager.h"
#include "missions/church/ChurchSteps.h"

namespace missions::church {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = ChurchItems;

namespace {

// The room's tune has played: it plays once, on the first visit.
constexpr std::string_view PREFS_CHURCH_ROOM_MUSIC = "churchRoomMusic";
// Kept as the first build of the game spelt it, so that a saved game keeps the line said.
constexpr std::string_view PREFS_CHURCH_SHOUT_ENVELOPE = "chuchShoutEnvelope";
constexpr std::string_view kStone = "RoomStone";
constexpr std::string_view kStoneHole = "StoneHole";
constexpr std::string_view kDrawerOpen = "DrawerOpen";
constexpr std::string_view kMachineLight = "MachineLight";
// The projection on the wall: beams alone, or the answer they draw once the paper is in its frame.
constexpr std::string_view kProjection = "Proyection";
constexpr std::string_view kProjectionAnswer = "ProyectionAnswer";
constexpr std::string_view kBeams = "Beams";

bool StoneOut() {
  return Is(PREFS_CHURCH_ROOM_STONE_OUT);
}

// Put back by the fixer, and not taken again since.
bool LiesPutBack(std::string_view item) {
  return !game::BaseManager::Holds(item) && Tools::GetProgressExtraPref("returned_item_" + std::string(item)) > 0;
}

bool IsMachinePart(std::string_view item) {
  return item == Items::MIRROR || item == Items::HEART || item == Items::PAPER || item == Items::LIGHT_BULB;
}

}  // namespace

LOOSE_ENDS_HANDLERS(ChurchRoomManager, game::BaseManager, ToAisle, ClickBigWall, ClickWall, ClickStone, ClickMachine,
                    ClickDrawer, PickUpEnvelope, PickUpMirror, PickUpWedge, PickUpRedRosary, PickUpKnife, EndFadeDrawer)

void ChurchRoomManager::OnFirstFrame() {
  BaseManager::OnFirstFrame();
  if (!Is(PREFS_CHURCH_ROOM_MUSIC)) {
    Set(PREFS_CHURCH_ROOM_MUSIC);
    Controller().PlayMusic(Sound::voyeur, 1, false);
  }
}

void ChurchRoomManager::OnEnd() {
  FadeAwaySound(Sound::voyeur);
}

void ChurchRoomManager::RestoreSceneState() {
  if (Is(PREFS_CHURCH_MIRROR_USED) || Holds(Items::MIRROR)) HideWithSpot(Items::MIRROR);
  if (Holds(Items::WEDGE)) HideWithSpot(Items::WEDGE);
  if (Holds(Items::ENVELOPE)) HideWithSpot(Items::ENVELOPE);
  // The bulb and its glow show only while the bulb sits in the machine.
  if (Holds(Items::LIGHT_BULB) || !Is(PREFS_CHURCH_LIGHT_BULB_USED)) {
    Hide(Items::LIGHT_BULB);
    Hide(kMachineLight);
  }
  if (!StoneOut()) {
    Hide(kStone);
    Hide(kStoneHole);
    SpotOff(kStone);
  }
  // What was put back stays where it was put: the knife by the drawer, the rosary in the open hole.
  if (LiesPutBack(Items::KNIFE)) Show(Items::KNIFE, game::ITEMS);
  if (StoneOut() && LiesPutBack(Items::ROSARY_RED)) Show(Items::ROSARY_RED, game::ITEMS);
  if (Is(PREFS_CHURCH_MACHINE_SHOWING_LIGHTS)) {
    Hide(Is(PREFS_CHURCH_MACHINE_SOLVED) ? kProjection : kProjectionAnswer);
  } else {
    Hide(kProjectionAnswer);
    Hide(kBeams);
    Hide(kProjection);
  }
  if (!Is(PREFS_CHURCH_ROOM_DRAWER_OPEN)) Hide(kDrawerOpen);
}

void ChurchRoomManager::ToAisle() {
  Tools::LoadScene(SCENE_CHURCH_AISLE, Sound::doorWoodOpen);
}

void ChurchRoomManager::ClickBigWall() {
  Play(Sound::stone);
  Shout("room.hit.wall");
}

void ChurchRoomManager::ClickWall() {
  Play(Sound::stoneLose);
  if (!StoneOut()) return Shout("room.hit.lose.wall");
  if (Is(PREFS_CHURCH_ROSARY_RED_USED) || Holds(Items::ROSARY_RED)) return Shout("room.hit.wall.empty");
  Shout("room.red.rosary.pick.up");
  PickUpRedRosary();
}

// The stone goes back into its hole, and whatever was put back in there is walled in with it.
void ChurchRoomManager::ClickStone() {
  Play(Sound::wood);
  FadeOut(kStone);
  FadeOut(kStoneHole);
  SpotOff(kStone);
  if (Tools::Find(Items::ROSARY_RED)) FadeOut(Items::ROSARY_RED);
  Set(PREFS_CHURCH_ROOM_STONE_OUT, false);
  Tools::AddReturnProgressPref(PREFS_CHURCH_ROOM_STONE_OUT);
}

// The machine can only be worked with its instructions in hand: the first tap takes the envelope lying at it.
void ChurchRoomManager::ClickMachine() {
  if (Holds(Items::ENVELOPE)) return Tools::LoadScene(SCENE_CHURCH_MACHINE);
  PickUpEnvelope();
}

void ChurchRoomManager::ClickDrawer() {
  if (openingDrawer) return;
  if (Is(PREFS_CHURCH_ROOM_DRAWER_OPEN)) {
    if (!Won() && !Holds(Items::KNIFE)) {
      Shout("room.pick.up.knife");
      return PickUpKnife();
    }
    openingDrawer = true;
    Play(Sound::drawerClose);
    FadeOut(kDrawerOpen, Then(this, &ChurchRoomManager::EndFadeDrawer));
    return Set(PREFS_CHURCH_ROOM_DRAWER_OPEN, false);
  }
  openingDrawer = true;
  Play(Sound::drawerOpen);
  FadeIn(kDrawerOpen, Items::ROOM_DRAWER, Then(this, &ChurchRoomManager::EndFadeDrawer));
  Set(PREFS_CHURCH_ROOM_DRAWER_OPEN);
}

void ChurchRoomManager::PickUpEnvelope() {
  Overlay().AddItem(std::string(Items::ENVELOPE));
  SpotOff(Items::ENVELOPE);
  Tools::RemoveReturnProgressPref(Items::ENVELOPE);
  Tools::ShoutOnlyOnce(PREFS_CHURCH_SHOUT_ENVELOPE, "view.item.envelope");
}

void ChurchRoomManager::PickUpMirror() {
  Overlay().AddItem(std::string(Items::MIRROR));
  SpotOff(Items::MIRROR);
  Tools::RemoveReturnProgressPref(Items::MIRROR);
}

void ChurchRoomManager::PickUpWedge() {
  Overlay().AddItem(std::string(Items::WEDGE));
  SpotOff(Items::WEDGE);
  Tools::RemoveReturnProgressPref(Items::WEDGE);
}

void ChurchRoomManager::PickUpRedRosary() {
  Overlay().AddItem(std::string(Items::ROSARY_RED));
  Tools::RemoveReturnProgressPref(Items::ROSARY_RED);
}

void ChurchRoomManager::PickUpKnife() {
  Overlay().AddItem(std::string(Items::KNIFE));
  Tools::RemoveReturnProgressPref(Items::KNIFE);
}

void ChurchRoomManager::ReturnMirror() {
  PutBack(Items::MIRROR, Sound::textile1);
}

// Back on the table beside the drawer, where the next person to open it will not think to look.
void ChurchRoomManager::ReturnKnife() {
  Play(Sound::knife1);
  Take(Items::KNIFE);
  Tools::AddReturnProgressPref(Items::KNIFE);
  Show(Items::KNIFE, game::ITEMS);
}

void ChurchRoomManager::ReturnEnvelope() {
  PutBack(Items::ENVELOPE, Sound::textile1);
}

void ChurchRoomManager::ReturnWedge() {
  PutBack(Items::WEDGE, Sound::textile1);
}

void ChurchRoomManager::ReturnRedRosary() {
  if (!StoneOut()) return Shout("need.to.remove.stone");
  Play(Sound::textile1);
  Take(Items::ROSARY_RED);
  Tools::AddReturnProgressPref(Items::ROSARY_RED);
  Show(Items::ROSARY_RED, game::ITEMS);
}

void ChurchRoomManager::PryStone() {
  if (StoneOut()) return Shout("stone.already.out");
  Play(Sound::wood);
  FadeIn(kStone);
  FadeIn(kStoneHole);
  SpotOn(kStone);
  Earn(PREFS_CHURCH_ROOM_STONE_OUT, 1);
  Tools::RemoveReturnProgressPref(PREFS_CHURCH_ROOM_STONE_OUT);
}

void ChurchRoomManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const std::string& dragged = item.itemName;
  const std::string_view at = hotspot.Name();
  const bool onWall = at == Items::ROOM_WALL || at == Items::ROOM_LOSE_WALL;
  if (Won()) {
    // Everything borrowed goes back wherever it is dropped, but the wedge still pries at the walls.
    if (dragged == Items::MIRROR) return ReturnMirror();
    if (dragged == Items::KNIFE) return ReturnKnife();
    if (dragged == Items::ENVELOPE) return ReturnEnvelope();
    if (dragged == Items::ROSARY_RED) return ReturnRedRosary();
    if (dragged == Items::WEDGE && !onWall) return ReturnWedge();
  }
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if (pair.Is(Items::MIRROR, Items::ROOM_WALL)) return ReturnMirror();
  if (onWall && dragged == Items::ROSARY_RED) return ReturnRedRosary();
  if (onWall && dragged == Items::ROSARY_GREEN) return Shout("rosary.green.incorrect");
  if (onWall && dragged == Items::WEDGE) return PryStone();
  if (onWall && dragged == Items::KNIFE) return Shout("room.use.knife.on.wall");
  if (pair.Is(Items::KNIFE, Items::ROOM_DRAWER)) return ReturnKnife();
  if (pair.Is(Items::DEAD_BODY, Items::ROOM_CLOSET)) return Shout("room.use.body.on.closet");
  if (at == Items::MACHINE && IsMachinePart(dragged)) {
    if (!Holds(Items::ENVELOPE)) return PickUpEnvelope();
    ChurchMachineManager::itemName = dragged;
    return Tools::LoadScene(SCENE_CHURCH_MACHINE);
  }
  if (pair.Is(Items::ENVELOPE, Items::MACHINE)) return ReturnEnvelope();
  if (pair.Is(Items::WEDGE, Items::BED) || pair.Is(Items::WEDGE, Items::ROOM_RUG)) return ReturnWedge();
  Shout("does.not.work");
}

}  // namespace missions::church
