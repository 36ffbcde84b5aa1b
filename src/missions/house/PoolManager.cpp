/*
 * Takes the pool floor through hole, body, cement and paint, keeping a saved flag for each stage
 * that the later ones check. DoCombination refuses a tool used too early with a hint; otherwise it
 * fades in the matching layer and records the stage. RestoreSceneState rebuilds the same picture
 * from those flags on arrival, then spends a pick swing carried over from the backyard.
 */
#include "missions/house/PoolManager.h"

#include "game/cues/OnceOnlyCues.h"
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

// The win's music plays once a mission, under the flag the saved games have always used for it.
constexpr std::string_view kSuccessMusicPlayed = "trainSuccessMusicPlayed";

constexpr std::string_view kHoleDeadBody = "HoleDeadBody";
constexpr std::string_view kHoleFixed = "HoleFixed";
constexpr std::string_view kHoleFixedPainted = "HoleFixedPainted";

bool HoleMade() {
  return Is(PREFS_HOUSE_HOLE_POOL_MADE);
}
bool HoleFixed() {
  return Is(PREFS_HOUSE_HOLE_POOL_FIXED);
}

}  // namespace

LOOSE_ENDS_HANDLERS(PoolManager, game::BaseManager, ClickHole, DoPick, Exit)

void PoolManager::OnFirstFrame() {
  BaseManager::OnFirstFrame();
  if (!Controller().IsAudioPlaying(Sound::crickets)) Controller().PlaySound(Sound::crickets, 1, true);
}

void PoolManager::RestoreSceneState() {
  // Layers are only hidden here, never shown: a stage already reached keeps its layer as the scene
  // has it.
  if (HoleMade()) {
    if (!Is(PREFS_HOUSE_POOL_BODY_PLACED)) Hide(kHoleDeadBody);
    if (!HoleFixed()) Hide(kHoleFixed);
    if (!Is(PREFS_HOUSE_HOLE_POOL_FIXED_PAINTED)) Hide(kHoleFixedPainted);
  } else {
    for (const std::string_view name : {kHoleFixedPainted, kHoleFixed, kHoleDeadBody, Items::HOLE}) Hide(name);
  }
  // The pick was swung at the pool from its edge: the fixer climbs down and breaks the tiles at once.
  if (picked) {
    // The flag is static and outlives the room, so it is cleared before the swing; left set, it
    // would swing the pick again on the next arrival.
    picked = false;
    DoPick();
  }
}

void PoolManager::DoPick() {
  // A cemented hole still counts as made, so this test has to come first or the player would hear
  // the wrong refusal.
  if (HoleFixed()) return Shout("pool.hole.already.cemented");
  if (HoleMade()) return Shout("pool.hole.big.enough");
  Play(Sound::digging2);
  FadeIn(Items::HOLE);
  Earn(PREFS_HOUSE_HOLE_POOL_MADE, 2);
}

void PoolManager::ClickHole() {
  Shout(HoleMade() ? "pool.hit.hole" : "pool.hit.bottom");
}

void PoolManager::Exit() {
  Tools::LoadScene(SCENE_HOUSE_BACKYARD);
}

void PoolManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if (pair.Is(Items::CROWBAR, Items::BOTTOM) || pair.Is(Items::SHOVEL, Items::BOTTOM)) {
    if (HoleMade()) return Shout("does.not.work");
    Play(Sound::metalSlide1);
    return Shout("dont.break");
  }
  if (pair.Is(Items::PICK, Items::BOTTOM)) return DoPick();
  if (pair.Is(Items::CEMENT, Items::BOTTOM)) {
    // Dry cement is never used up here: it only tells the player which step is lacking, first the
    // hole, then the body, then the water.
    if (!HoleMade()) return Shout("pool.needs.hole");
    if (HoleFixed()) return Shout("pool.cement.already.done");
    return Shout(Is(PREFS_HOUSE_POOL_BODY_PLACED) ? "pool.cement.dry" : "pool.needs.body");
  }
  if (pair.Is(Items::WET_CEMENT, Items::BOTTOM)) {
    if (!HoleMade()) return Shout("pool.needs.hole");
    if (!Is(PREFS_HOUSE_POOL_BODY_PLACED)) return Shout("pool.needs.body");
    // The wet cement is taken only after both checks, so a refused try leaves it in the inventory.
    Take(Items::WET_CEMENT);
    Play(Sound::digging1);
    FadeIn(kHoleFixed);
    return Earn(PREFS_HOUSE_HOLE_POOL_FIXED, 2);
  }
  if (pair.Is(Items::PAINT, Items::BOTTOM)) {
    if (!HoleMade()) return Shout("pool.needs.hole");
    if (!HoleFixed()) return Shout("pool.needs.fix");
    if (Is(PREFS_HOUSE_HOLE_POOL_FIXED_PAINTED)) return Shout("pool.already.painted");
    // Painting last, with the kitchen floor already clean, is the end of the job.
    if (Is(PREFS_HOUSE_BLOOD_CLEANED)) {
      // This runs before the paint's own flag is earned below. With blood still on the kitchen
      // floor the block is skipped, yet the paint is shown and recorded all the same.
      Set(PREFS_HOUSE_SUCCESS);
      Tools::PlayMusic(kSuccessMusicPlayed, Sound::voyeur);
      Controller().DestroyAudioSource(Sound::thriller1);
      Controller().DestroyAudioSource(Sound::thriller2);
      Shout("completion.description");
    }
    Play(Sound::jacketMove1);
    FadeIn(kHoleFixedPainted);
    return Earn(PREFS_HOUSE_HOLE_POOL_FIXED_PAINTED, 2);
  }
  if (pair.Is(Items::DEAD_BODY, Items::BOTTOM)) {
    if (!HoleMade()) return Shout("cant.leave.him.there");
    Take(Items::DEAD_BODY);
    Play(Sound::bodyFall);
    // Two flags are written: this one drives the body layer and the cement checks, while the one
    // earned below carries the progress.
    Set(PREFS_HOUSE_POOL_BODY_PLACED);
    FadeIn(kHoleDeadBody);
    Earn(PREFS_HOUSE_DEAD_BODY_USED, 2);
    return Overlay().ShowFinishMission();
  }
  Shout("does.not.work");
}

}  // namespace missions::house
