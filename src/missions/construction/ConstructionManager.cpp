/*
 * Taps and item pairs on the site are answered from saved flags and from what the briefcase holds,
 * and RestoreSceneState rebuilds the picture from the same facts. The toolbox yields the wrench
 * that frees the faucet, whose water joins cement and sand in the mixer. MixerCheck, TurnWheel,
 * MixerFinished and TakeMix then pass the drum from loaded to turned to emptied. The body is
 * placed in the column, pushed down and sealed by SealColumn, which is the win. The two losses
 * store a flag and a key, which CheckLost turns into the police scene when the site is restored.
 */
#include "missions/construction/ConstructionManager.h"

#include <array>
#include "engine/World.h"

#include "game/Constants.h"
#include "game/achievements/Achievements.h"
#include "game/config/Parameters.h"
#include "game/controller/GameController.h"
#include "game/cues/OnceOnlyCues.h"
#include "game/hint/Pager.h"
#include "game/hud/HUD.h"
#include "game/inventory/GridItem.h"
#include "game/room/Facts.h"
#include "game/room/Fades.h"
#include "game/room/Interactable.h"
#include "game/room/Spots.h"
#include "game/room/Then.h"
#include "game/state/Tools.h"
#include "missions/construction/ConstructionItems.h"
#include "missions/construction/ConstructionKeys.h"
#include "missions/construction/ConstructionMission.h"
#include "missions/construction/ConstructionScenes.h"

namespace missions::construction {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using game::Controller;
using game::Earn;
using game::HideWithSpot;
using game::Is;
using game::Overlay;
using game::Set;
using game::Spot;
using game::SpotOff;
using game::SpotOn;
using game::Then;
using game::Won;
using Items = ConstructionItems;

namespace {

// The mixer's drum, as its skeleton's animations show it.
constexpr const char* kEmptyDrum = "off-sin cemento";
// The loaded drum looks the same before and after mixing; only the stored MIX_SETUP and MIX_READY
// flags tell the two apart.
constexpr const char* kLoadedDrum = "off";
// MixerFinished compares the finished animation with this name and the next, so both have to match
// the skeleton's own names exactly.
constexpr const char* kCrank = "wheel";
constexpr const char* kTurning = "on";
constexpr int kTurnsPerMix = 3;
constexpr int kLamps = 6;

void MoveToNextCircle() {
  game::Overlay().MoveToNextCircle();
}
void BriefcaseCircle() {
  game::Overlay().BriefcaseCircle();
}

}  // namespace

LOOSE_ENDS_HANDLERS(ConstructionManager, game::BaseManager, PickUpKeys, PickUpDeadBody, PickUpPallet, PickUpBucket,
                    PickUpCement, PickUpRod, PickUpSand, ClickWheelBarrow, ClickToolbox, ClickCementMixer, ClickColumn,
                    ClickWaterFaucet, ClickStairs, ClickDoor, ClickWood, ClickFloor, ClickCity, ReturnBucket,
                    ReturnPallet, ReturnRod, ReturnParrotWrench, EndFade, EndHelp, EndHelpInit, CheckHelp,
                    ShowHotspotsHelp, CheckLost)

void ConstructionManager::OnCreate() {
  BaseManager::OnCreate();
  // The screens around the site (the briefing, the report) show the tutorial from here on.
  game::Parameters::SELECTED_MISSION = std::string(CHAPTER_CONSTRUCTION);
  // A lamp that is not found still gets its entry, so the list has six places for Lamp1 to Lamp6
  // and its users test each handle before touching it.
  for (int i = 1; i <= kLamps; ++i) lights_.emplace_back(Tools::Find("Lamp" + std::to_string(i)));
  beam1_ = GetWorld().SceneRoot().FindDeep("Beam1");
  beam2_ = GetWorld().SceneRoot().FindDeep("Beam2");
  if (engine::Object* mixer = Tools::Find(Items::CEMENT_MIXER)) cementMixer_ = mixer->Get<engine::Skeleton>();
}

void ConstructionManager::OnFirstFrame() {
  BaseManager::OnFirstFrame();
  Controller().PlaySound(Sound::loopWind3, true);
}

// The site as the saved state describes it. Writes nothing but the first-entry flag.
void ConstructionManager::RestoreSceneState() {
  // The cemented pallet is the same pallet in another form, so holding either one empties its
  // place on the site.
  if (Holds(Items::PALLET) || Holds(Items::CEMENTED_PALLET)) HideWithSpot(Items::PALLET);
  // CEMENT_IN is not cleared when the mix is taken, so a bag that went into the mixer does not
  // reappear on a later visit.
  if (Is(PREFS_CONSTRUCTION_CEMENT_IN) || Holds(Items::CEMENT)) HideWithSpot(Items::CEMENT);
  if (Holds(Items::BUCKET) || Holds(Items::BUCKET_WATER)) HideWithSpot(Items::BUCKET);
  if (Is(PREFS_CONSTRUCTION_KEYS_PLACED) || Holds(Items::KEYS)) HideWithSpot(Items::KEYS);
  if (!Is(PREFS_CONSTRUCTION_KEYS_PLACED)) Tools::InitSpriteFadedOut("ToolboxKey");
  if (Holds(Items::IRON_ROD)) HideWithSpot(Items::IRON_ROD);
  // The body is gone from its first place in three cases: lost, standing in the column, or carried
  // in the briefcase.
  if (Is(PREFS_CONSTRUCTION_DEAD_BODY_THROWN) || Is(PREFS_CONSTRUCTION_DEAD_BODY_PLACED) || Holds(Items::DEAD_BODY))
    HideWithSpot(Items::DEAD_BODY);
  // The feet stick out only between placing and pushing. The placed flag stays set afterwards, so
  // the two later facts have to be ruled out as well.
  const bool feetOut = Is(PREFS_CONSTRUCTION_DEAD_BODY_PLACED) && !Is(PREFS_CONSTRUCTION_DEAD_BODY_PUSHED) &&
                       !Is(PREFS_CONSTRUCTION_CEMENT_APPLIED);
  if (!feetOut) Tools::InitSpriteFadedOut("Feet");
  Tools::InitSpriteFadedOut(Is(PREFS_CONSTRUCTION_TOOLBOX_OPEN) ? "ToolboxClosed" : "ToolboxOpened");
  if (!Is(PREFS_CONSTRUCTION_CEMENT_APPLIED)) Tools::InitSpriteFadedOut("CementCover");
  if (cementMixer_) {
    // Registered on each restore, because a turn advances only through this callback: the crank's
    // end starts the drum, and the drum's end counts the rounds.
    cementMixer_->OnComplete([this](const std::string& animation) { MixerFinished(animation); });
    // With neither flag set the drum is shown empty, even if one or two ingredients are already
    // in; it looks loaded only once all three are there.
    if (!Is(PREFS_CONSTRUCTION_MIX_READY) && !Is(PREFS_CONSTRUCTION_MIX_SETUP)) cementMixer_->Play(kEmptyDrum);
  }
  Start(SwitchLights());
  CheckLost();
  // Everything below belongs to the very first entry. Work needed on each visit has to stand above
  // this return.
  if (Is(PREFS_CONSTRUCTION_HELP_INIT)) return;
  Set(PREFS_CONSTRUCTION_HELP_INIT);
  Controller().PlaySound(Sound::pager);
  game::Pager::ShowPage("help_start");
}

// Half the lamps start dark; then one flickers every few seconds, and now and then a searchlight sweeps on.
engine::Routine ConstructionManager::SwitchLights() {
  engine::Random& random = GetWorld().GetRandom();
  if (beam1_) beam1_->SetActive(false);
  if (beam2_) beam2_->SetActive(false);
  for (auto& lamp : lights_)
    if (lamp && random.Range(0, 100) < 50) lamp->SetActive(false);
  const auto toggleOne = [&] {
    // The index relies on Range leaving out its upper bound: with six lamps it has to give 0 to 5.
    auto& lamp = lights_[static_cast<size_t>(random.Range(0, static_cast<int>(lights_.size())))];
    if (lamp) lamp->SetActive(!lamp->ActiveSelf());
  };
  toggleOne();
  while (true) {
    co_await engine::Seconds(random.Range(5, 15));
    // About three waits in ten also bring a searchlight. Beam 1 is taken unless it is already
    // active, in which case beam 2 is.
    if (random.Range(0, 100) < 30) {
      engine::Handle<engine::Object>& beam = beam1_ && beam1_->ActiveSelf() ? beam2_ : beam1_;
      if (beam) beam->SetActive(true);
    }
    toggleOne();
  }
}

void ConstructionManager::PickUpKeys() {
  MoveToNextCircle();
  PickUp(Items::KEYS, Spot(Items::KEYS));
}

void ConstructionManager::PickUpDeadBody() {
  if (Busy()) return;
  // The body cannot be taken while the keys are still on it. The first tap yields the keys
  // instead, and a second tap, with the keys held or already in the toolbox, takes the body.
  if (!Is(PREFS_CONSTRUCTION_KEYS_PLACED) && !Holds(Items::KEYS)) {
    Shout("body.had.keys");
    return PickUpKeys();
  }
  MoveToNextCircle();
  PickUp(Items::DEAD_BODY, Spot(Items::DEAD_BODY));
}

void ConstructionManager::PickUpPallet() {
  PickUp(Items::PALLET);
  MoveToNextCircle();
  Tools::RemoveReturnProgressPref(Items::PALLET);
  SpotOff(Items::PALLET);
}

void ConstructionManager::PickUpBucket() {
  PickUp(Items::BUCKET, Spot(Items::BUCKET));
  Tools::RemoveReturnProgressPref(Items::BUCKET);
}

void ConstructionManager::PickUpCement() {
  PickUp(Items::CEMENT, Spot(Items::CEMENT));
  Tools::RemoveReturnProgressPref(Items::CEMENT);
}

void ConstructionManager::PickUpRod() {
  PickUp(Items::IRON_ROD, Spot(Items::IRON_ROD));
  Tools::RemoveReturnProgressPref(Items::IRON_ROD);
}

void ConstructionManager::PickUpSand() {
  // The barrow never runs out, so the limit is kept here: one load, refused while it is held and
  // after it has gone into the mixer. ClickWheelBarrow and the pallet used on the barrow both come
  // through this check.
  if (!Is(PREFS_CONSTRUCTION_SAND_IN) && !Holds(Items::SAND)) return (void)PickUp(Items::SAND);
  Shout("dont.need.more.sand");
}

void ConstructionManager::ClickWheelBarrow() {
  if (!Busy()) PickUpSand();
}

void ConstructionManager::ClickToolbox() {
  if (!Is(PREFS_CONSTRUCTION_KEYS_PLACED)) {
    Controller().PlaySound(Sound::doorLocked);
    return Shout("toolbox.locked");
  }
  // Ignores taps while the lid's pictures are still fading; EndFade is handed to the fade as its
  // completion.
  if (opening_) return;
  opening_ = true;
  const bool open = Is(PREFS_CONSTRUCTION_TOOLBOX_OPEN);
  // A tap on the open box takes the wrench before it thinks of closing. The lid shuts only when
  // the wrench is already held or the mission is won.
  if (open && !Won() && !Holds(Items::PARROT_WRENCH)) {
    // This path starts no fade that could end in EndFade, so the flag is lowered here; left up, it
    // would block the next tap.
    opening_ = false;
    PickUp(Items::PARROT_WRENCH);
    // Takes back the progress that ReturnParrotWrench adds when the wrench is laid in the box
    // again.
    Tools::RemoveReturnProgressPref(Items::PARROT_WRENCH);
    Shout("item.handy");
    Tools::ShoutOnlyOnce(PREFS_CONSTRUCTION_PICKED_PARROT, "item.handy");
    Invoke("ShowHotspotsHelp", 1);
    return;
  }
  const auto endFade = Then(this, &ConstructionManager::EndFade);
  if (open) {
    Controller().PlaySound(Sound::doorTinyClose);
    Tools::FadeInSprite("ToolboxClosed", game::SCENE_ELEMENTS);
    Tools::FadeOutSprite("ToolboxOpened", true, 0.5f, endFade);
  } else {
    Controller().PlaySound(Sound::doorTinyOpen);
    Tools::FadeInSprite("ToolboxOpened", game::SCENE_ELEMENTS);
    Tools::FadeOutSprite("ToolboxClosed", true, 0.5f, endFade);
  }
  // The value read at the top is stored inverted: a shut box had open false, faded to
  // ToolboxOpened and now stores true.
  Tools::SetPrefBool(PREFS_CONSTRUCTION_TOOLBOX_OPEN, !open);
}

void ConstructionManager::ShowHotspotsHelp() {
  Controller().PlaySound(Sound::pager);
  game::Pager::ShowPage("help_3_mobile");
}

// The mixer's tap: take the mix, turn the loaded drum, or say what is still missing.
void ConstructionManager::ClickCementMixer() {
  if (Busy()) return;
  // The latest stage is asked first. TakeMix leaves the ingredient flags set, so without this
  // check an emptied mixer would go on to be judged by what was once put in.
  if (Is(PREFS_CONSTRUCTION_MIX_PICKED_UP)) return Shout("empty.mixer");
  if (Is(PREFS_CONSTRUCTION_MIX_READY)) return TakeMix();
  if (Is(PREFS_CONSTRUCTION_MIX_SETUP)) return TurnWheel();
  const bool cement = Is(PREFS_CONSTRUCTION_CEMENT_IN), sand = Is(PREFS_CONSTRUCTION_SAND_IN),
             water = Is(PREFS_CONSTRUCTION_WATER_IN);
  // Seven of the eight combinations are listed. The eighth, all three in, makes MixerCheck set
  // MIX_SETUP, so such a tap has already gone to TurnWheel. Cement and water without sand, for
  // example, match the last row and give "mix.cement.water".
  static constexpr struct {
    bool cement, sand, water;
    const char* line;
  } kWhatIsIn[] = {
      {false, false, false, "hit.mixer"},      {true, false, false, "mix.only.cement"},
      {false, true, false, "mix.only.sand"},   {false, false, true, "mix.only.water"},
      {true, true, false, "mix.cement.sand"},  {false, true, true, "mix.water.sand"},
      {true, false, true, "mix.cement.water"},
  };
  for (const auto& row : kWhatIsIn)
    if (row.cement == cement && row.sand == sand && row.water == water) return Shout(row.line);
  Shout("empty.mixer");
}

void ConstructionManager::TakeMix() {
  if (cementMixer_) cementMixer_->Play(kEmptyDrum);
  PickUp(Items::CEMENT_WET);
  // Both earlier stages are withdrawn and the picked-up flag is set, so the next tap says the
  // mixer is empty and cannot hand out a second mix.
  Tools::SetPrefBool(PREFS_CONSTRUCTION_MIX_SETUP, false);
  Tools::DeletePrefsKey(PREFS_CONSTRUCTION_MIX_READY);
  Set(PREFS_CONSTRUCTION_MIX_PICKED_UP);
  Controller().PlaySound(Sound::pager);
  // The callback captures nothing and fetches the HUD when it runs, so it does not depend on this
  // manager. The circle's number has to be set before BriefcaseCircle is called.
  game::Pager::ShowPage("help_4", [] {
    game::HUD& hud = Overlay();
    hud.currentCircle = 20;
    BriefcaseCircle();
  });
}

// With all three ingredients in, the drum shows loaded and waits for a turn.
void ConstructionManager::MixerCheck() {
  // Called after each ingredient is stored, so the order in which they go in does not matter: the
  // first two calls return here and the third loads the drum. A call made before its flag is set
  // would miss the last ingredient.
  if (!Is(PREFS_CONSTRUCTION_CEMENT_IN) || !Is(PREFS_CONSTRUCTION_SAND_IN) || !Is(PREFS_CONSTRUCTION_WATER_IN)) return;
  Set(PREFS_CONSTRUCTION_MIX_SETUP);
  if (cementMixer_) cementMixer_->Play(kLoadedDrum);
}

void ConstructionManager::TurnWheel() {
  if (Busy()) return;
  Controller().PlaySound(Sound::cementMixer);
  // Stays set from the crank until the last round of the drum, when MixerFinished clears it.
  mixerWorking_ = true;
  if (cementMixer_) cementMixer_->Play(kCrank);
}

// A turn is the crank once, then the drum three times round.
void ConstructionManager::MixerFinished(const std::string& animation) {
  // The skeleton is used without a test here because this runs only as its own callback.
  if (animation == kCrank) return cementMixer_->Play(kTurning);
  // Other animations end here too, such as the loaded drum started at the end of a turn; they must
  // not count as rounds.
  if (animation != kTurning) return;
  // The count rises before the comparison: rounds one and two give 1 and 2 and start another,
  // while the third gives 3 and falls through to finish the mix.
  if (++mixerRounds_ < kTurnsPerMix) return cementMixer_->Play(kTurning);
  mixerRounds_ = 0;
  mixerWorking_ = false;
  cementMixer_->Play(kLoadedDrum);
  Set(PREFS_CONSTRUCTION_MIX_READY);
  Shout("mix.ready");
}

void ConstructionManager::ClickColumn() {
  if (Busy()) return;
  // The facts add up, for a pushed body is still marked as placed, so the latest one is tested
  // first. In the opposite order a sealed column would have its body pushed again.
  const bool placed = Is(PREFS_CONSTRUCTION_DEAD_BODY_PLACED), pushed = Is(PREFS_CONSTRUCTION_DEAD_BODY_PUSHED),
             cemented = Is(PREFS_CONSTRUCTION_CEMENT_APPLIED);
  if (cemented) return Shout("column.cement.applied");
  if (pushed) return Shout("column.body.pushed");
  if (placed) return PushBody();
  Shout("column.empty");
}

// Reached by a tap on the column and by the wrench used on it. Both callers first make sure that
// the body is placed and neither pushed nor cemented, so the push is earned once.
void ConstructionManager::PushBody() {
  Controller().PlaySound(Sound::bodyFall2);
  Earn(PREFS_CONSTRUCTION_DEAD_BODY_PUSHED, 1);
  Tools::FadeOutSprite("Feet");
  Shout("dead.body.pushed");
}

void ConstructionManager::ClickWaterFaucet() {
  if (!Busy()) Shout(Is(PREFS_CONSTRUCTION_FAUCET_FIXED) ? "faucet.not.stuck" : "faucet.stuck");
}

void ConstructionManager::ClickStairs() {
  if (Busy()) return;
  // After the win the stairs, like the door below, become the way to finish the mission.
  if (Won()) return Controller().FinishMission();
  Shout("hit.stairs");
}

void ConstructionManager::ClickDoor() {
  if (Busy()) return;
  if (Won()) return Controller().FinishMission();
  Shout("hit.door");
}

void ConstructionManager::ClickWood() {
  if (!Busy()) Shout("hit.wood");
}
void ConstructionManager::ClickFloor() {
  if (!Busy()) Shout("hit.floor");
}
void ConstructionManager::ClickCity() {
  if (!Busy()) Shout("hit.city");
}

void ConstructionManager::ReturnBucket() {
  PutBack(Items::BUCKET, Sound::textile1);
}

void ConstructionManager::ReturnPallet() {
  Overlay().EndCircle();
  PutBack(Items::PALLET, Sound::textile2);
}

void ConstructionManager::ReturnRod() {
  PutBack(Items::IRON_ROD, Sound::textile1);
}

void ConstructionManager::ReturnParrotWrench() {
  // The wrench goes back only into an open box, also after the win, so a shut toolbox has to be
  // tapped open first.
  if (!Is(PREFS_CONSTRUCTION_TOOLBOX_OPEN)) return Shout("toolbox.closed");
  Take(Items::PARROT_WRENCH);
  Controller().PlaySound(Sound::textile2);
  Tools::AddReturnProgressPref(Items::PARROT_WRENCH);
}

void ConstructionManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  // After the win, a borrowed tool goes back wherever it is used.
  if (Won()) {
    if (item.itemName == Items::BUCKET) return ReturnBucket();
    if (item.itemName == Items::PALLET) return ReturnPallet();
    if (item.itemName == Items::PARROT_WRENCH) return ReturnParrotWrench();
  }
  // From here on the first matching pair answers and returns, and whatever falls through to the
  // end gets the general refusal.
  const game::CombinationKey pair = GetCombination(item, hotspot);
  const bool faucetFixed = Is(PREFS_CONSTRUCTION_FAUCET_FIXED);
  const bool placed = Is(PREFS_CONSTRUCTION_DEAD_BODY_PLACED), pushed = Is(PREFS_CONSTRUCTION_DEAD_BODY_PUSHED),
             cemented = Is(PREFS_CONSTRUCTION_CEMENT_APPLIED);

  if (pair.Is(Items::BUCKET, Items::WATER_FAUCET)) {
    // Both refusals come before the bucket is touched: a stuck faucet gives nothing, and water
    // already held or in the mixer is not fetched twice.
    if (!faucetFixed) return Shout("faucet.stuck");
    if (Is(PREFS_CONSTRUCTION_WATER_IN) || Holds(Items::BUCKET_WATER)) return Shout("dont.need.more.water");
    Controller().PlaySound(Sound::waterDrip);
    // The empty and the full bucket are separate items, so filling it swaps one for the other, and
    // pouring it into the mixer swaps them back.
    Take(Items::BUCKET);
    PickUp(Items::BUCKET_WATER);
    Overlay().currentCircle = 10;
    return BriefcaseCircle();
  }
  if (pair.Is(Items::BUCKET_WATER, Items::WATER_FAUCET)) return Shout("bucket.full");
  if (pair.Is(Items::KEYS, Items::TOOLBOX)) {
    Take(Items::KEYS);
    Controller().PlaySound(Sound::keys);
    Tools::FadeInSprite("ToolboxKey", game::SCENE_ELEMENTS);
    MoveToNextCircle();
    Overlay().EndCircle();
    return Earn(PREFS_CONSTRUCTION_KEYS_PLACED, 1);
  }
  if (pair.Is(Items::CEMENT, Items::CEMENT_MIXER)) {
    Controller().PlaySound(Sound::boxCheck2);
    // The flag has to be stored before MixerCheck reads it, or the last ingredient would not load
    // the drum. The sand and the water below keep the same order.
    Earn(PREFS_CONSTRUCTION_CEMENT_IN, 1);
    Take(Items::CEMENT);
    MixerCheck();
    return Shout("cement.in.mixer");
  }
  if (pair.Is(Items::SAND, Items::CEMENT_MIXER)) {
    Take(Items::SAND);
    Controller().PlaySound(Sound::boxCheck2);
    Earn(PREFS_CONSTRUCTION_SAND_IN, 1);
    MixerCheck();
    return Shout("sand.in.mixer");
  }
  if (pair.Is(Items::BUCKET_WATER, Items::CEMENT_MIXER)) {
    Take(Items::BUCKET_WATER);
    Overlay().AddItem(std::string(Items::BUCKET), true, false, false, false);
    Controller().PlaySound(Sound::waterDrip);
    Earn(PREFS_CONSTRUCTION_WATER_IN, 1);
    MixerCheck();
    return Shout("water.in.mixer");
  }
  // The pallet serves as a shovel here and is not taken; the limit on sand is kept by PickUpSand.
  if (pair.Is(Items::PALLET, Items::WHEEL_BARROW_SAND)) return PickUpSand();
  if (pair.Is(Items::PARROT_WRENCH, Items::WATER_FAUCET)) {
    if (faucetFixed) return Shout("faucet.already.fixed");
    Controller().PlaySound(Sound::wrench);
    Overlay().EndCircle();
    Earn(PREFS_CONSTRUCTION_FAUCET_FIXED, 1);
    return Shout("faucet.fixed");
  }
  if (pair.Is(Items::PARROT_WRENCH, Items::COLUMN)) {
    if (cemented) return Shout("rod.body.already.cemented");
    if (pushed) return Shout("rod.body.already.pushed");
    if (placed) return PushBody();
    return Shout("rod.empty.column");
  }
  if (pair.Is(Items::DEAD_BODY, Items::COLUMN)) {
    Controller().PlaySound(Sound::bodyFall3);
    Earn(PREFS_CONSTRUCTION_DEAD_BODY_PLACED, 1);
    Take(Items::DEAD_BODY);
    return Tools::FadeInSprite("Feet", game::PEOPLE);
  }
  if (pair.Is(Items::DEAD_BODY, Items::CEMENT_MIXER)) return Shout("dead.body.on.cement.mixer");
  if (pair.Is(Items::DEAD_BODY, Items::VOID)) {
    // The body leaves the briefcase before the routine starts, so it cannot be used elsewhere
    // during the seconds of the fall.
    Take(Items::DEAD_BODY);
    return (void)Start(FallIntoTheStreet());
  }
  if (pair.Is(Items::CEMENTED_PALLET, Items::COLUMN)) {
    // Each refusal names the missing step, so SealColumn is reached only with a body that has been
    // placed and pushed.
    if (!placed) return Shout("dead.body.not.placed");
    if (!pushed) return Shout("dead.body.not.pushed");
    return SealColumn();
  }
  if (pair.Is(Items::PARROT_WRENCH, Items::TOOLBOX) || pair.Is(Items::PARROT_WRENCH, Items::FLOOR))
    return ReturnParrotWrench();
  if (pair.Is(Items::CEMENT, Items::FLOOR)) {
    Take(Items::CEMENT);
    Controller().PlaySound(Sound::textile3);
    // Laying the cement down undoes what hiding it did: both the picture and its spot come back,
    // so it can be picked up again.
    Tools::FadeInSprite(Items::CEMENT, game::ITEMS);
    return SpotOn(Items::CEMENT);
  }
  if (pair.Is(Items::PALLET, Items::FLOOR)) return Shout("might.still.need");
  if (pair.Is(Items::IRON_ROD, Items::FLOOR)) return ReturnRod();
  if (pair.Is(Items::IRON_ROD, Items::TOOLBOX)) {
    Controller().PlaySound(Sound::doorLocked);
    return Shout("needs.key");
  }
  if (pair.Is(Items::IRON_ROD, Items::DEAD_BODY)) {
    Controller().PlaySound(Sound::hit1);
    return Shout("use.iron.rod.on.body");
  }
  if (pair.Is(Items::CEMENT_WET, Items::COLUMN)) return Shout("cement.needs.pallet");
  if (pair.Is(Items::BUCKET, Items::FLOOR)) return ReturnBucket();
  if (pair.Is(Items::DEAD_BODY, Items::FLOOR)) {
    Take(Items::DEAD_BODY);
    Controller().PlaySound(Sound::bodyFall3);
    Tools::FadeInSprite(Items::DEAD_BODY, game::PEOPLE);
    return SpotOn(Items::DEAD_BODY);
  }
  if (pair.Is(Items::DEAD_BODY, Items::DOOR) || pair.Is(Items::DEAD_BODY, Items::STAIRS)) return LoseDownTheStairs();
  if (pair.Is(Items::CEMENT, Items::COLUMN)) return Shout("cement.dry.on.column");
  if (pair.Is(Items::BUCKET, Items::CEMENT_MIXER) || pair.Is(Items::PALLET, Items::CEMENT_MIXER)) {
    // With the mix ready, either item on the mixer works like a plain tap and takes it. Otherwise
    // the bucket gets its own line, and the pallet falls through to the general refusal.
    if (Is(PREFS_CONSTRUCTION_MIX_READY)) return ClickCementMixer();
    if (item.itemName == Items::BUCKET) return Shout("empty.bucket");
  }
  Controller().Shout("does.not.work");
}

// The win: the column sealed over the body, and the lesson of putting things back.
void ConstructionManager::SealColumn() {
  Controller().PlaySound(Sound::syringe);
  Tools::FadeInSprite("CementCover", game::SCENE_ELEMENTS);
  Set(PREFS_CONSTRUCTION_CEMENT_APPLIED);
  // The spent pallet is exchanged for the plain one, which leaves the player something to put back
  // through ReturnPallet after the win.
  Take(Items::CEMENTED_PALLET);
  Give(Items::PALLET);
  Tools::AddProgressPref(PREFS_CONSTRUCTION_CEMENT_APPLIED, 2);
  Controller().PlaySound(Sound::pager);
  game::Pager::ShowPage("help_6", Then(this, &ConstructionManager::EndHelp));
  Controller().PlayMusic(Sound::voyeur);
  Set(PREFS_CONSTRUCTION_SUCCESS);
  Overlay().ShowFinishMission();
}

void ConstructionManager::EndHelp() {
  Shout("completion.description");
  Overlay().currentCircle = 25;
  BriefcaseCircle();
}

// Loss 1: over the edge, onto a parked car in the street.
engine::Routine ConstructionManager::FallIntoTheStreet() {
  // The game may leave the mission while the body falls, taking its controller and sounds with it: the loss is
  // stored all the same, only the sounds are left out.
  const auto controller = [] { return game::GameController::instance(); };
  // Nothing has been awaited yet, so the controller can be used directly; after the first wait it
  // is looked up again each time.
  Controller().PlaySound(Sound::wind2);
  co_await engine::Seconds(1);
  if (controller()) controller()->PlaySound(Sound::metalCrash3);
  co_await engine::Seconds(0.2);
  if (controller()) controller()->PlaySound(Sound::carAlarm, true);
  co_await engine::Seconds(0.3);
  if (controller()) controller()->PlaySound(Sound::womanScream, 0.7f);
  // The loss is recorded 1.5 seconds after the fall begins, once crash, alarm and scream have
  // started. No wait separates the writes below, so the thrown flag, the key and the lost flag are
  // stored in one go.
  game::Achievements::Save(game::Achievements::SUICIDAL);
  Set(PREFS_CONSTRUCTION_DEAD_BODY_THROWN);
  if (controller()) controller()->PlayMusic(std::array{Sound::thriller1, Sound::thriller2});
  // The key is written before the lost flag, because CheckLost reads it as soon as it finds that
  // flag set.
  Tools::SetPrefString(PREFS_CONSTRUCTION_LOST_KEY, "mission.lost.1");
  Set(PREFS_CONSTRUCTION_LOST);
  Overlay().ShowFinishMission();
  co_await engine::Seconds(1);
  if (controller()) controller()->SetAudioVolume(Sound::carAlarm, 0.3f);
}

// Loss 2: down the stairwell or through the hoist gate, where the night shift finds it.
void ConstructionManager::LoseDownTheStairs() {
  Controller().PlaySound(Sound::bodyFall2);
  Shout("use.body.floor.stairs");
  Controller().PlayMusic(std::array{Sound::thriller1, Sound::thriller2});
  // Shared with the fall into the street: this flag keeps the body out of the picture when
  // RestoreSceneState next runs.
  Set(PREFS_CONSTRUCTION_DEAD_BODY_THROWN);
  Take(Items::DEAD_BODY);
  Tools::SetPrefString(PREFS_CONSTRUCTION_LOST_KEY, "mission.lost.2");
  Set(PREFS_CONSTRUCTION_LOST);
  Overlay().ShowFinishMission();
}

void ConstructionManager::CheckLost() {
  // These pictures are faded out on every call, before the loss is looked at, so a site that is
  // not lost shows neither police nor tape.
  for (const char* name : {"Police", "Tapes2", "Tapes1"}) Tools::InitSpriteFadedOut(name);
  if (!Is(PREFS_CONSTRUCTION_LOST)) return;
  Overlay().HideFinishMission();
  Overlay().ActivateRedPanel();
  ShoutLoss(Tools::GetPrefString(PREFS_CONSTRUCTION_LOST_KEY));
  Controller().DestroyAudioSources();
  Start(PoliceArrive({{0, {"Tapes1"}}, {1, {"Police"}, true}, {1.5f, {"Tapes2"}}, {1.5f, {}}}));
}

}  // namespace missions::construction
