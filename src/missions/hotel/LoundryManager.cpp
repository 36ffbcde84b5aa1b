/*
 * Runs the laundry room: clicks open and close the ducts, the vault and the tap, and DoCombination
 * decides what becomes of the items used on them. Lasting state lives in saved flags, from which
 * RestoreSceneState rebuilds the picture on entry. The four bool members only block a second click
 * while a fade runs, and the End callbacks clear them. A body sent down a duct while the water
 * runs leads straight to the garage, where ParkingManager reads the same flags.
 */
#include "missions/hotel/LoundryManager.h"

#include <string>

#include "game/achievements/Achievements.h"
#include "game/cues/OnceOnlyCues.h"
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

constexpr std::string_view kLaundryDuctOpened = "LoundryDuctOpened";
constexpr std::string_view kTrashDuctOpened = "TrashDuctOpened";
constexpr std::string_view kVaultOpened = "VaultOpened";
constexpr std::string_view kVaultOpenedBody = "VaultOpenedBody";
constexpr std::string_view kHandleTap = "HandleTap";
constexpr std::string_view kHandleTapOpened = "HandleTapOpened";
constexpr std::string_view kWater = "Water";
constexpr std::string_view kWaterRed = "WaterRed";

bool BodyInTank() {
  return Is(PREFS_HOTEL_DEAD_BODY_IN_TANK);
}

// Tied to seeing red water, so it is called both when the tap is opened with the body in the tank
// and when the room is restored with that tap already running.
void GrantPlumber() {
  Tools::SetPrefGlobalBool("achiev_HotelPlumber", true);
  game::Achievements::UpdatePlumber();
}

}  // namespace

LOOSE_ENDS_HANDLERS(LoundryManager, game::BaseManager, ClickTrashDuct, ClickLaundryDuct, ClickVault, ClickTap,
                    PickUpFuses, ClickDoor, ReturnHandle, EndOpenTrashDuct, EndOpenLaundryDuct, EndOpenVault,
                    EndMoveTap)

bool LoundryManager::HandleAway() const {
  // The handle is off the tap in two cases: fitted to the valve, or held in the briefcase. The tap
  // can then neither be turned nor lose its handle to the pliers.
  return Is(PREFS_HOTEL_VALVE_PLACED) || Holds(Items::HANDLE);
}

// Works by hiding alone: a sprite that no branch hides stays as the scene has it. A new state
// sprite therefore needs a branch that hides it while its flag is off.
void LoundryManager::RestoreSceneState() {
  if (!Is(PREFS_HOTEL_LAUNDRY_DUCT_OPENED)) Hide(kLaundryDuctOpened);
  if (!Is(PREFS_HOTEL_TRASH_DUCT_OPENED)) Hide(kTrashDuctOpened);
  if (!Is(PREFS_HOTEL_VAULT_OPENED)) {
    Hide(kVaultOpenedBody);
    Hide(kVaultOpened);
  } else if (!Is(PREFS_HOTEL_DEAD_BODY_VAULT)) {
    Hide(kVaultOpenedBody);
  }
  if (HandleAway()) {
    for (const std::string_view name : {kHandleTapOpened, kHandleTap, kWater, kWaterRed}) Hide(name);
  } else if (Is(PREFS_HOTEL_LAUNDRY_TAP_ON)) {
    Hide(kHandleTap);
    if (BodyInTank()) {
      Hide(kWater);
      GrantPlumber();
    } else {
      Hide(kWaterRed);
    }
  } else {
    for (const std::string_view name : {kHandleTapOpened, kWater, kWaterRed}) Hide(name);
  }
  // The spot goes with the sprite, so fuses already held or used cannot be picked up a second
  // time.
  if (Is(PREFS_HOTEL_FUSES_USED) || Holds(Items::FUSES)) HideWithSpot(Items::FUSES);
  Tools::PlayMusic("hotelLaundryMusic", Sound::voyeur);
}

void LoundryManager::OnEnd() {
  FadeAwaySound(Sound::voyeur);
}

// Flips one duct between open and closed. The saved key changes at once, while busy stays true
// until the fade ends and done clears it. A click on a closed trash duct, for instance, starts the
// fade-in and sets the key, so an item used during that fade already finds the duct open. busy is
// a reference to the duct's own member, so one duct does not block the other.
void LoundryManager::ToggleDuct(std::string_view sprite, std::string_view key, bool& busy,
                                void (LoundryManager::*done)()) {
  if (busy) return;
  busy = true;
  const auto end = Then(this, done);
  if (Is(key)) {
    Play(Sound::doorCabinetClose);
    FadeOut(sprite, end);
    return Set(key, false);
  }
  Play(Sound::doorCabinetOpen);
  FadeIn(sprite, game::SCENE_ELEMENTS, end);
  Set(key);
}

void LoundryManager::ClickTrashDuct() {
  ToggleDuct(kTrashDuctOpened, PREFS_HOTEL_TRASH_DUCT_OPENED, openingTrashDuct_, &LoundryManager::EndOpenTrashDuct);
}

void LoundryManager::ClickLaundryDuct() {
  ToggleDuct(kLaundryDuctOpened, PREFS_HOTEL_LAUNDRY_DUCT_OPENED, openingLaundryDuct_,
             &LoundryManager::EndOpenLaundryDuct);
}

void LoundryManager::ClickVault() {
  if (openingVault_) return;
  openingVault_ = true;
  const auto end = Then(this, &LoundryManager::EndOpenVault);
  const bool bodyInside = Is(PREFS_HOTEL_DEAD_BODY_VAULT);
  if (Is(PREFS_HOTEL_VAULT_OPENED)) {
    Play(Sound::foldingClosed);
    if (bodyInside) {
      FadeOut(kVaultOpenedBody, end);
      // After a restore with the body inside, both open sprites are showing. The empty one has to
      // go too, or the vault would still look open.
      Tools::SetObjectInactive(kVaultOpened);
    } else {
      FadeOut(kVaultOpened, end);
    }
    return Set(PREFS_HOTEL_VAULT_OPENED, false);
  }
  Play(Sound::foldingOpen);
  FadeIn(bodyInside ? kVaultOpenedBody : kVaultOpened, game::SCENE_ELEMENTS, end);
  Set(PREFS_HOTEL_VAULT_OPENED);
}

void LoundryManager::ClickTap() {
  if (HandleAway()) return Shout("laundry.tap.no.handle");
  if (movingTap_) return;
  Play(Sound::foldingOpen);
  movingTap_ = true;
  // Three fades run side by side in either direction, but only the one on the closed handle
  // carries this callback, so movingTap_ is released once.
  const auto end = Then(this, &LoundryManager::EndMoveTap);
  if (Is(PREFS_HOTEL_LAUNDRY_TAP_ON)) {
    Shout("laundry.tap.closed");
    FadeIn(kHandleTap, game::SCENE_ELEMENTS, end);
    FadeOut(kHandleTapOpened);
    FadeOut(BodyInTank() ? kWaterRed : kWater);
    Play(Sound::waterEnd);
    return Set(PREFS_HOTEL_LAUNDRY_TAP_ON, false);
  }
  if (BodyInTank()) {
    FadeIn(kWaterRed);
    Shout("laundry.tap.open.red");
    GrantPlumber();
  } else {
    Shout("laundry.tap.open");
    FadeIn(kWater);
  }
  FadeOut(kHandleTap, end);
  FadeIn(kHandleTapOpened);
  Play(Sound::waterSart);
  Set(PREFS_HOTEL_LAUNDRY_TAP_ON);
}

// The handle returns as a closed tap without water, which agrees with the tap flag that
// DoCombination cleared when the pliers took it off. The progress added here answers the amount
// removed at that time.
void LoundryManager::ReturnHandle() {
  Play(Sound::toolRachet);
  Take(Items::HANDLE);
  FadeIn(kHandleTap);
  Tools::AddReturnProgressPref(Items::HANDLE);
}

void LoundryManager::PickUpFuses() {
  PickUp(Items::FUSES, Spot(Items::FUSES));
}

void LoundryManager::ClickDoor() {
  Tools::LoadScene(SCENE_HOTEL_HALL, Sound::footsteps);
}

// Down a duct: seen at once while the washers run, else it waits below.
void LoundryManager::BodyDown(std::string_view placeKey, bool intoTrash) {
  Take(Items::DEAD_BODY);
  Set(placeKey);
  Set(PREFS_HOTEL_DEAD_BODY_USED);
  // The flags above must be set before this load, because ParkingManager reads them on entry to
  // let the workers find the body. The 3 points for the trash duct are given only when the water
  // is off.
  if (WaterRuns()) return Tools::LoadScene(SCENE_HOTEL_PARKING, Sound::ductStaffThrow);
  if (intoTrash) {
    Tools::AddProgressPref(PREFS_HOTEL_DEAD_BODY_IN_TRASH, 3);
    Shout("laundry.body.down.trash");
  }
  Play(Sound::ductStaffThrow);
}

void LoundryManager::SheetsDown(std::string_view placeKey, bool intoTrash) {
  Play(Sound::ductStaffThrow);
  Take(Items::BLOOD_SHEETS);
  Set(placeKey);
  // Set for either duct. The compactor reads this flag as the sheets being gone, so sheets in the
  // laundry still allow a win with the body.
  Set(PREFS_HOTEL_BLOOD_SHEETS_USED);
  // Only the trash duct with the water off earns the point. Which loss the sheets lead to is left
  // to ProcessHotelFinish, which looks at the place flags.
  if (intoTrash && !WaterRuns()) {
    Shout("laundry.sheets.down.trash");
    return Tools::AddProgressPref(PREFS_HOTEL_BLOOD_SHEETS_TRASH, 1);
  }
  PlayThriller();
}

void LoundryManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  // After the win, the handle goes back on the tap whatever hotspot it is used on, so this comes
  // before the pair is looked at.
  if (Won() && item.itemName == Items::HANDLE) return ReturnHandle();
  const game::CombinationKey pair = GetCombination(item, hotspot);
  const bool laundryOpen = Is(PREFS_HOTEL_LAUNDRY_DUCT_OPENED), trashOpen = Is(PREFS_HOTEL_TRASH_DUCT_OPENED);
  if (pair.Is(Items::DEAD_BODY, Items::LAUNDRY_DUCT)) {
    if (!laundryOpen) return Shout("should.open");
    return BodyDown(PREFS_HOTEL_DEAD_BODY_IN_LAUNDRY, false);
  }
  if (pair.Is(Items::DEAD_BODY, Items::TRASH_DUCT)) {
    if (!trashOpen) return Shout("should.open");
    return BodyDown(PREFS_HOTEL_DEAD_BODY_IN_TRASH, true);
  }
  if (pair.Is(Items::DEAD_BODY, Items::VAULT)) {
    if (!Is(PREFS_HOTEL_VAULT_OPENED)) return Shout("should.open");
    Take(Items::DEAD_BODY);
    Play(Sound::bodyFall);
    FadeIn(kVaultOpenedBody);
    Set(PREFS_HOTEL_DEAD_BODY_USED);
    Set(PREFS_HOTEL_DEAD_BODY_VAULT);
    // PREFS_HOTEL_LOST is not set here, so the player can still move about until the mission is
    // finished.
    return StoreLossAndOffer(8);
  }
  if (pair.Is(Items::PLIERS, Items::TAP)) {
    if (HandleAway()) return Shout("no.handle");
    Play(Sound::toolRachet);
    if (Is(PREFS_HOTEL_LAUNDRY_TAP_ON)) {
      Play(Sound::waterEnd);
      FadeOut(kHandleTapOpened);
      FadeOut(BodyInTank() ? kWaterRed : kWater);
    } else {
      FadeOut(kHandleTap);
    }
    Overlay().AddItem(std::string(Items::HANDLE), true, false);
    Tools::RemoveReturnProgressPref(Items::HANDLE);
    return Set(PREFS_HOTEL_LAUNDRY_TAP_ON, false);
  }
  if (pair.Is(Items::HANDLE, Items::TAP)) return ReturnHandle();
  if (pair.Is(Items::BLOOD_SHEETS, Items::LAUNDRY_DUCT)) {
    if (!laundryOpen) return Shout("should.open");
    return SheetsDown(PREFS_HOTEL_BLOOD_SHEETS_LAUNDRY, false);
  }
  if (pair.Is(Items::BLOOD_SHEETS, Items::TRASH_DUCT)) {
    if (!trashOpen) return Shout("should.open");
    return SheetsDown(PREFS_HOTEL_BLOOD_SHEETS_TRASH, true);
  }
  // The reverse of PickUpFuses: sprite and spot come back together, so the fuses can be taken
  // again.
  if (pair.Is(Items::FUSES, Items::BOXES)) {
    Play(Sound::textile3);
    Take(Items::FUSES);
    FadeIn(Items::FUSES, game::ITEMS);
    return SpotOn(Items::FUSES);
  }
  if (pair.Is(Items::BLOOD_SHEETS, Items::TAP)) return Shout("use.blood.sheets.tap");
  Shout("does.not.work");
}

}  // namespace missions::hotel
