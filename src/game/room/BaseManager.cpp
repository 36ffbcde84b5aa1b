/*
 * Does what all rooms share: the bookkeeping on entry, the use of items on hotspots, the ways out
 * to another scene and the police scene of a loss. OnCreate resets the overlay, the stored
 * progress and the sounds; OnFirstFrame then finds the inventory grid and lets the room rebuild
 * itself through RestoreSceneState. CombineItems decides whether a pair reaches the room's
 * DoCombination. The overlay and the controller can be absent, so most helpers test for them and
 * do nothing without them.
 */
#include "game/room/BaseManager.h"

#include "game/cues/Spotlights.h"
#include "game/dialog/DialogController.h"
#include "game/menu/MenuController.h"

#include <array>
#include <vector>

#include "engine/World.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/ads/AdsManager.h"
#include "game/controller/GameController.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/GridItem.h"
#include "game/inventory/GridManager.h"
#include "game/inventory/ItemsManager.h"
#include "game/mission/Combinations.h"
#include "game/mission/Mission.h"
#include "game/room/Fades.h"
#include "game/room/Interactable.h"
#include "game/scene/LoadScene.h"
#include "game/state/Tools.h"

namespace game {

namespace {

// Sounds of a loss or the police that must not follow the player into the next room.
constexpr std::array<Clip, 3> LEFTOVER_SOUNDS = {Sound::policeRadio, Sound::policeRadio2, Sound::gameLost};

}  // namespace

void BaseManager::OnCreate() {
  HUD* hud = HUD::Instance();
  if (hud) hud->GetObject().SetActive(true);
  showingLost = false;
  if (MenuController* menu = MenuController::instance()) menu->HideLoading();
  Tools::SetPrefGlobalBool(PREFS_NEW_GAME, false);
  if (hud) {
    hud->UpdateMouseText("");
    hud->ClearSelectedItem();
  }
  Tools::InitSpotlights();
  const std::string& scene = GetWorld().SceneName();
  Tools::SetPrefGlobalString(LAST_SCENE_PLAYED_GLOBAL, scene);
  Tools::SetPrefString(LAST_SCENE_PLAYED, scene);
  if (hud && Tools::ShowingFinishMission()) hud->ShowFinishMission();
  const std::string mission = Tools::GetCurrentMission();
  Tools::SetPrefGlobalString(LAST_MISSION_PLAYED_GLOBAL, mission);
  // Stays null when no game exists or the mission is unknown; the room's music is then left alone.
  const Mission* record = Game::Exists() ? Game::Current().FindMission(mission) : nullptr;
  if (GameController* controller = GameController::instance()) {
    for (const Clip clip : LEFTOVER_SOUNDS)
      if (controller->IsAudioPlaying(clip)) controller->DestroyAudioSource(clip);
    // Music that is already playing is not started again, so it runs on unbroken between rooms
    // that share it.
    if (record && !record->roomMusic.name.empty() && !controller->IsAudioPlaying(record->roomMusic))
      controller->PlayMusic(record->roomMusic, record->roomMusicVolume, false);
    controller->enteredKey.clear();
  }
  Tools::ShowBackButton();
  // Static, so it counts room entries across all managers and not the visits to this one.
  ++sceneCounter;
}

void BaseManager::OnFirstFrame() {
  // Found before RestoreSceneState so that a room can already use it there. Without an overlay it
  // stays empty and CombineItems does nothing.
  if (HUD::Exists()) gridManager = HUD::Instance()->GetObject().GetInChildren<GridManager>();
  RestoreSceneState();
}

void BaseManager::DoCombination(const GridItem&, const Interactable&) {}

CombinationKey BaseManager::GetCombination(const GridItem& item, const Interactable& hotspot) {
  return CombinationKey(item.itemName, hotspot.Name());
}

// The order of the tests decides the outcome. A pair in the mission's list goes to the room even
// if it involves the refusing thing; next comes the refusal line; after the win, any other pair
// goes to the room as well; what remains gets the failure line. All four outcomes drop the
// selected item.
void BaseManager::CombineItems(GridItem* item, Interactable* hotspot) {
  if (!item || !hotspot || !gridManager) return;
  // An item used on the hotspot of its own name is ignored, and it stays selected.
  if (item->itemName == hotspot->Name()) return;
  const std::string key = GetCombination(*item, *hotspot).Text();
  const Mission* mission = Combinations::ListFor(Game::Current(), Tools::GetCurrentMission());
  if (mission && Combinations::Exists(*mission, key))
    DoCombination(*item, *hotspot);
  else if (mission && !mission->refusingThing.empty() && key.find(mission->refusingThing) != std::string::npos)
    game::Say(mission->refusingLine);
  else if (Tools::GetPrefBool(PREFS_SUCCESS))
    DoCombination(*item, *hotspot);
  else
    CombinationFailed();
  if (HUD::Exists()) HUD::Instance()->HideSelectedItem();
  gridManager->selectedItem = nullptr;
  if (HUD::Exists()) HUD::Instance()->UpdateMouseText("");
}

void BaseManager::CombinationFailed() {
  game::Say("does.not.work");
}

// The advert service decides whether an advert shows; the room changes when it answers, shown or not.
void BaseManager::ShowInterstitialAndLoadScene(std::string_view scene) {
  // The scene's name is copied into a string because the answer may come after the caller's view
  // has gone.
  AdsManager::Instance(GetWorld()).ShowInter([room = std::string(scene)](int) {
    if (Hooks().loadScene) Hooks().loadScene(room);
  });
}

void BaseManager::ShowInterstitialAndLoadScene(std::string_view scene, Clip sound) {
  AdsManager::Instance(GetWorld()).ShowInter([room = std::string(scene), sound](int) {
    // The sound starts with the answer and not with the click, and is skipped if it is already
    // playing.
    if (GameController* controller = GameController::instance(); controller && !controller->IsAudioPlaying(sound))
      controller->PlaySound(sound);
    if (Hooks().loadScene) Hooks().loadScene(room);
  });
}

void BaseManager::ShowInterstitialAndLoadScene(std::string_view scene, float fadeOutTime, float fadeInTime) {
  AdsManager::Instance(GetWorld()).ShowInter([room = std::string(scene), fadeOutTime, fadeInTime](int) {
    Tools::LoadScene(room, fadeOutTime, fadeInTime);
  });
}

// The item's name is also its sprite's name. With an empty usedKey only the briefcase counts; with
// one, an item that was used up and is no longer held stays hidden too.
void BaseManager::HideTaken(std::string_view item, std::string_view usedKey) {
  if (Holds(item) || (!usedKey.empty() && Tools::GetPrefBool(usedKey))) Tools::InitSpriteFadedOut(item);
}

void BaseManager::ShowWhen(std::string_view name, bool condition) {
  engine::Object* found = GetWorld().SceneRoot().FindDeep(name);
  // Searches the scene's own tree only, and a name that is not there is passed over.
  if (found) found->SetActive(condition);
}

bool BaseManager::PickUp(std::string_view item, std::string_view spot) {
  HUD* hud = HUD::Instance();
  // The spot is switched off only after the overlay has accepted the item, so a refused item keeps
  // its mark.
  if (!hud || !hud->AddItem(std::string(item))) return false;
  if (!spot.empty()) ShowWhen(spot, false);
  return true;
}

void BaseManager::PickUpTogether(std::initializer_list<std::string_view> items, std::string_view caption) {
  HUD* hud = HUD::Instance();
  if (!hud) return;
  std::vector<std::string> names(items.begin(), items.end());
  hud->AddItems(names, std::string(caption));
}

void BaseManager::Give(std::string_view item) {
  if (HUD* hud = HUD::Instance()) hud->AddItem(std::string(item), false, false, false, false);
}

void BaseManager::Take(std::string_view item) {
  if (HUD* hud = HUD::Instance()) hud->RemoveItem(std::string(item));
}

bool BaseManager::Holds(std::string_view item) {
  return ItemsManager::ContainsItem(item);
}

void BaseManager::PutBack(std::string_view item, Clip sound, std::string_view sprite) {
  // With item "Oar" and no sprite given, the sprite becomes "Oar" and the mark switched on below
  // is "OarSpot".
  if (sprite.empty()) sprite = item;
  Take(item);
  PlaySound(sound);
  Tools::FadeInSprite(sprite, ITEMS);
  Tools::SetObjectActive(std::string(sprite) + "Spot", SPOTLIGHTS);
  Tools::AddReturnProgressPref(sprite);
}

void BaseManager::Shout(std::string_view key) {
  game::Say(key);
}

void BaseManager::ShoutLoss(std::string_view key) {
  HUD* hud = HUD::Instance();
  DialogController* speech = hud ? hud->GetObject().GetInChildren<DialogController>() : nullptr;
  // A speech controller can only have come from an overlay, so testing it covers hud as well.
  if (speech) speech->Shout(std::string(key), hud->POLICE_TEXT_COLOR, false);
}

void BaseManager::PlaySound(Clip clip) {
  if (GameController* controller = GameController::instance()) controller->PlaySound(clip);
}

void BaseManager::PlaySound(std::span<const Clip> oneOf) {
  if (GameController* controller = GameController::instance()) controller->PlaySound(oneOf);
}

bool BaseManager::Playing() {
  return GameController::instance() != nullptr;
}

// Changes the room without asking for an advert, and does nothing while no load hook is set.
void BaseManager::LoadRoom(std::string_view scene) {
  if (Hooks().loadScene) Hooks().loadScene(scene);
}

// The beats and the parent are taken by value because the routine goes on after its caller has
// returned, and references could dangle across the waits.
engine::Routine BaseManager::PoliceArrive(std::vector<PoliceBeat> beats, std::string parent) {
  PlaySound(Sound::gameLost);
  if (HUD* hud = HUD::Instance()) hud->ActivateRedPanel();
  for (const PoliceBeat& beat : beats) {
    // Waits add up, and a beat of 0 comes together with the one before it: waits of 1, 0 and 2
    // bring the figures in at about 1, 1 and 3 seconds.
    if (beat.wait > 0) co_await engine::Seconds(beat.wait);
    for (const std::string& name : beat.arrive) Tools::FadeInSprite(name, parent);
    if (beat.radio) PlaySound(std::array{Sound::policeRadio, Sound::policeRadio2});
  }
  // The overlay of the start may be gone by now, with the controller, on the way to the menu.
  if (Playing()) HUD::Instance()->ShowRedPanel();
}

}  // namespace game
