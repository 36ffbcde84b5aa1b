/*
 * Runs the garage: tools that are taken and returned, a trunk and a toolbox that each move both
 * ways, and a cable whose cutting puts the lamp out. An item used on something goes through
 * DoCombination, which picks the matching return, the body's hiding place or the cut. Saved keys
 * hold the trunk, the toolbox and the light, and RestoreSceneState redraws the room from them. In
 * the dark no tool or key can be put back; the light returns when the player walks in after the
 * win with the cable from the basement.
 */
#include "missions/house/GarageManager.h"

#include "engine/World.h"
#include "game/cues/Spotlights.h"
#include "game/inventory/GridItem.h"
#include "game/room/Interactable.h"
#include "game/scene/LoadScene.h"
#include "missions/house/HouseItems.h"
#include "missions/house/HouseScenes.h"
#include "missions/house/HouseSteps.h"

namespace missions::house {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = HouseItems;

namespace {

// Two pictures stand for the same keys: this one with the toolbox in its place, kKeyMoved with it
// pushed aside. Neither bears the item's own name, BasementKeys, so showing or hiding the keys
// always depends on where the toolbox is.
constexpr std::string_view kKey = "Key";
constexpr std::string_view kKeyMoved = "KeyMoved";
// The pushed toolbox as a spot to use the keys on, not the saved key PREFS_HOUSE_TOOLBOX_MOVED,
// whose text is houseToolboxMoved.
constexpr std::string_view kToolboxMoved = "ToolboxMoved";
constexpr std::string_view kTrunkClosed = "TrunkClosed";
constexpr std::string_view kTrunkBody = "TrunkBody";
constexpr std::string_view kDarkness = "Darkness";
constexpr std::string_view kDarkLight = "DarkLight";
constexpr std::string_view kDarkWindow = "DarkWindow";
constexpr std::string_view kExit = "Exit";

bool ToolboxMoved() {
  return Is(PREFS_HOUSE_TOOLBOX_MOVED);
}
bool LightsOff() {
  return Is(PREFS_HOUSE_GARAGE_LIGHTS_OFF);
}
bool BodyInTrunk() {
  return Is(PREFS_HOUSE_DEAD_BODY_IN_TRUNK);
}

// The dark garage: the black over everything, and of the spotlight marks only the way out's.
void Darken(engine::World& world) {
  Show(kDarkness);
  // Every mark goes off first and the exit's comes on after; in the other order the exit would go
  // dark with the rest.
  for (engine::Object* mark : world.FindWithTag(Tools::SPOTLIGHT_TAG)) mark->SetActive(false);
  SpotOn(kExit);
}

// Where the keys lie, seen: by the pushed toolbox's place, or peeking out from under the toolbox.
std::string_view KeysInView() {
  return ToolboxMoved() ? kKeyMoved : kKey;
}

}  // namespace

LOOSE_ENDS_HANDLERS(GarageManager, game::BaseManager, PickUpShovel, PickUpCrowbar, PickUpPaint, PickUpClamp,
                    PickUpCable, PickUpBasementKeys, ReturnShovel, ReturnCrowbar, ReturnPaint, ReturnPliers,
                    ReturnBasementKeys, ClickTrunk, ClickToolbox, TurnLightsOff, Exit, EndOpenTrunk, EndMoveToolbox)

void GarageManager::OnFirstFrame() {
  // These three are entered in the return progress on arrival. Taking a tool or pushing the
  // toolbox aside strikes its entry off, and putting it back enters it again.
  for (const std::string_view thing : {Items::SHOVEL, Items::CROWBAR, PREFS_HOUSE_TOOLBOX_MOVED})
    Tools::AddOnceReturnProgressPref(thing);
  // After the win the cable carried back in lights the garage again.
  if (Won() && Holds(Items::CABLE)) {
    // Done before the base's first frame, which therefore finds the lamp on and the cable out of
    // the player's hands.
    Set(PREFS_HOUSE_GARAGE_LIGHTS_OFF, false);
    Controller().PlaySound(Sound::electric);
    Shout("lights.back.on");
    Take(Items::CABLE);
    Tools::AddReturnProgressPref(Items::CABLE);
  }
  BaseManager::OnFirstFrame();
}

void GarageManager::RestoreSceneState() {
  for (const std::string_view tool : {Items::CROWBAR, Items::PLIERS})
    if (Holds(tool)) Hide(tool);
  for (const std::string_view tool : {Items::SHOVEL, Items::CABLE, Items::PAINT})
    if (Holds(tool)) HideWithSpot(tool);

  // Hidden first and shown only for an open trunk: with the trunk closed and the body inside,
  // nothing of it is seen.
  Hide(kTrunkBody);
  if (Is(PREFS_HOUSE_TRUNK_OPENED)) {
    Hide(kTrunkClosed);
    if (BodyInTrunk()) Show(kTrunkBody, game::PEOPLE);
  }

  const bool keysHeld = Holds(Items::BASEMENT_KEYS);
  if (keysHeld) {
    Hide(kKey);
    Hide(kKeyMoved);
  }
  if (ToolboxMoved()) {
    Hide(Items::TOOLBOX);
    // Of the two key pictures, the one KeysInView would name stays visible, so a pickup starts
    // from what the player sees.
    if (!keysHeld) {
      Tools::SetObjectActive(kKeyMoved);
      Tools::SetObjectActive(kKey);
      Hide(kKey);
    }
  } else {
    // The cable is marked only while the toolbox is pushed aside; ClickToolbox keeps the same
    // rule.
    SpotOff(Items::CABLE);
    if (!keysHeld) {
      Tools::SetObjectActive(kKeyMoved);
      Hide(kKeyMoved);
    }
  }

  if (LightsOff()) return Darken(GetWorld());
  for (const std::string_view name : {kDarkWindow, kDarkLight, kDarkness}) Hide(name);
}

void GarageManager::PickUpShovel() {
  Overlay().AddItem(std::string(Items::SHOVEL), true, true, true, false);
  SpotOff(Items::SHOVEL);
  Tools::RemoveReturnProgressPref(Items::SHOVEL);
}

void GarageManager::PickUpCrowbar() {
  Overlay().AddItem(std::string(Items::CROWBAR), true, true, true, false);
  Tools::RemoveReturnProgressPref(Items::CROWBAR);
}

void GarageManager::PickUpPaint() {
  PickUp(Items::PAINT);
  SpotOff(Items::PAINT);
  Tools::RemoveReturnProgressPref(Items::PAINT);
}

void GarageManager::PickUpClamp() {
  PickUp(Items::PLIERS);
  Tools::RemoveReturnProgressPref(Items::PLIERS);
}

void GarageManager::PickUpCable() {
  PickUp(Items::CABLE);
  SpotOff(Items::CABLE);
  Tools::RemoveReturnProgressPref(Items::CABLE);
}

void GarageManager::PickUpBasementKeys() {
  const std::string_view seen = KeysInView();
  // The keys fly from where they are seen lying.
  engine::Object& root = GetWorld().SceneRoot();
  engine::Object* shown = root.FindDeep(seen);
  if (engine::Object* flying = root.FindDeep(Items::BASEMENT_KEYS); flying && shown)
    flying->SetWorldPosition(shown->WorldPosition());
  PickUp(Items::BASEMENT_KEYS);
  Tools::RemoveReturnProgressPref(Items::BASEMENT_KEYS);
  Hide(seen);
}

// The refusal comes before Take, so in the dark the tool stays in hand. The fade relies on the
// scene object bearing the item's own name.
void GarageManager::ReturnTool(std::string_view item, game::Clip sound) {
  if (LightsOff()) return Shout("return.item.dark");
  Controller().PlaySound(sound);
  Take(item);
  FadeIn(item, game::ITEMS);
  SpotOn(item);
  Tools::AddReturnProgressPref(item);
}

void GarageManager::ReturnShovel() {
  ReturnTool(Items::SHOVEL, Sound::textile3);
}
void GarageManager::ReturnCrowbar() {
  ReturnTool(Items::CROWBAR, Sound::textile1);
}
void GarageManager::ReturnPaint() {
  ReturnTool(Items::PAINT, Sound::textile1);
}
void GarageManager::ReturnPliers() {
  ReturnTool(Items::PLIERS, Sound::textile2);
}

// Can't go through ReturnTool, since the picture to fade in depends on the toolbox: Key with it in
// place, KeyMoved with it pushed aside.
void GarageManager::ReturnBasementKeys() {
  if (LightsOff()) return Shout("return.item.dark");
  Controller().PlaySound(Sound::keys);
  Tools::AddReturnProgressPref(Items::BASEMENT_KEYS);
  Take(Items::BASEMENT_KEYS);
  FadeIn(KeysInView(), game::ITEMS);
}

void GarageManager::ClickTrunk() {
  if (opening_) return;
  // Held until the fade ends and calls EndOpenTrunk, for closing as well as opening, so a second
  // click can't reverse a trunk in motion. The saved key changes at once, without waiting for the
  // fade.
  opening_ = true;
  const auto end = Then(this, &GarageManager::EndOpenTrunk);
  if (Is(PREFS_HOUSE_TRUNK_OPENED)) {
    Controller().PlaySound(Sound::trunkClose);
    FadeIn(kTrunkClosed, game::SCENE_ELEMENTS, end);
    if (BodyInTrunk()) Hide(kTrunkBody);
    return Set(PREFS_HOUSE_TRUNK_OPENED, false);
  }
  Controller().PlaySound(Sound::trunkOpen);
  FadeOut(kTrunkClosed, end);
  if (BodyInTrunk()) Show(kTrunkBody, game::PEOPLE);
  Set(PREFS_HOUSE_TRUNK_OPENED);
}

void GarageManager::ClickToolbox() {
  if (moving_) return;
  moving_ = true;
  Controller().PlaySound(Sound::woodenMove2);
  const auto end = Then(this, &GarageManager::EndMoveToolbox);
  const bool keysHeld = Holds(Items::BASEMENT_KEYS);
  if (ToolboxMoved()) {
    FadeIn(Items::TOOLBOX, game::SCENE_ELEMENTS, end);
    if (!keysHeld) {
      FadeOut(kKeyMoved);
      FadeIn(kKey, game::ITEMS);
    }
    Tools::AddReturnProgressPref(PREFS_HOUSE_TOOLBOX_MOVED);
    SpotOff(Items::CABLE);
    return Set(PREFS_HOUSE_TOOLBOX_MOVED, false);
  }
  Tools::FadeOutSprite(Items::TOOLBOX, true, end);
  SpotOn(Items::CABLE);
  if (!keysHeld) {
    FadeOut(kKey);
    FadeIn(kKeyMoved, game::ITEMS);
  }
  Tools::RemoveReturnProgressPref(PREFS_HOUSE_TOOLBOX_MOVED);
  // Pushing the toolbox aside is one of the steps in the hint list, so it goes through Earn; the
  // way back above only clears the key.
  Earn(PREFS_HOUSE_TOOLBOX_MOVED, 0);
}

void GarageManager::TurnLightsOff() {
  Set(PREFS_HOUSE_GARAGE_LIGHTS_OFF);
  // RestoreSceneState hid these two while the lamp was on, and Darken brings up only Darkness, so
  // they are shown here.
  Show(kDarkLight);
  Show(kDarkWindow);
  Darken(GetWorld());
}

void GarageManager::Exit() {
  if (FinishIfLost()) return;
  Tools::LoadScene(SCENE_HOUSE_BACKYARD, Sound::doorWoodClose);
}

// The cable comes off the wall with the lamp's power, and the garage goes dark: nothing can be found in here after.
// Cut again after it was put back, it is no longer in its place.
void GarageManager::CutCable() {
  Controller().PlaySound(Sound::shortCircuit);
  PickUp(Items::CABLE);
  Tools::RemoveReturnProgressPref(Items::CABLE);
  TurnLightsOff();
}

void GarageManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const std::string& name = item.itemName;
  // After the win these four go back whatever they are used on. The pliers are not among them,
  // because they may still be meant for the table or for cutting the cable again.
  if (Won()) {
    if (name == Items::SHOVEL) return ReturnShovel();
    if (name == Items::CROWBAR) return ReturnCrowbar();
    if (name == Items::PAINT) return ReturnPaint();
    if (name == Items::BASEMENT_KEYS) return ReturnBasementKeys();
  }
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if (pair.Is(Items::SHOVEL, Items::WALL)) return ReturnShovel();
  if (pair.Is(Items::CROWBAR, Items::WALL)) return ReturnCrowbar();
  if (pair.Is(Items::PLIERS, Items::TABLE)) return ReturnPliers();
  if (pair.Is(Items::PAINT, Items::WALL)) return ReturnPaint();
  if (pair.Is(Items::BASEMENT_KEYS, Items::TOOLBOX) || pair.Is(Items::BASEMENT_KEYS, kToolboxMoved))
    return ReturnBasementKeys();
  if (pair.Is(Items::DEAD_BODY, Items::TRUNK)) {
    // A closed trunk refuses before Take, so the body stays with the player.
    if (!Is(PREFS_HOUSE_TRUNK_OPENED)) return Shout("cant.leave.him.there");
    Take(Items::DEAD_BODY);
    Controller().PlaySound(Sound::bodyFall);
    FadeIn(kTrunkBody, game::PEOPLE);
    Set(PREFS_HOUSE_DEAD_BODY_USED);
    Set(PREFS_HOUSE_DEAD_BODY_IN_TRUNK);
    return Lose(3);
  }
  if (pair.Is(Items::PLIERS, Items::CABLE)) {
    // After the win both the check and the spoken line are skipped: cutting again needs nothing
    // else in hand.
    if (!Won()) {
      // The garage goes dark with the cut, so whatever is still wanted from it must be in hand first.
      if (!Holds(Items::BASEMENT_KEYS) || !Holds(Items::PLIERS) || !Holds(Items::PAINT))
        return Shout("garage.not.picked.everything");
      Shout("garage.cut.cable");
    }
    return CutCable();
  }
  Shout("does.not.work");
}

}  // namespace missions::house
