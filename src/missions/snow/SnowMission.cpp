/*
 * Builds the single record through which the game runs the Snow mission, gathering its tables,
 * finish and restart rules, recipes and map handler. The record also carries a pause handler that
 * stops and resumes the snow particles.
 */
#include "missions/snow/SnowMission.h"

#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "missions/snow/SnowItems.h"
#include "missions/snow/SnowKeys.h"
#include "missions/snow/SnowScenes.h"

namespace missions::snow {

namespace {

// The falling snow hangs still while the game is paused.
void HoldTheSnow(engine::World& world, bool paused) {
  // A room with no object named UltraFine, or whose object has no particle system, is left as it
  // is.
  engine::Object* snow = world.Find("UltraFine");
  engine::ParticleSystem* particles = snow ? snow->Get<engine::ParticleSystem>() : nullptr;
  if (!particles) return;
  if (paused)
    particles->Pause();
  else
    particles->Play();
}

}  // namespace

const game::Mission& SnowMission() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The named fields must keep the order in which game::Mission declares them.
  static const game::Mission mission{
      .name = CHAPTER_SNOW,
      .rooms = ROOMS,
      .startRoom = SCENE_SNOW_CABIN_EXTERIOR,
      .pairs = SnowPairs(),
      .hints = SnowHints(),
      .stateKeys = STATE_KEYS,
      .items = SnowItems::VOCABULARY,
      .totalPoints = TOTAL_PREFS_SNOW,
      .totalExtras = TOTAL_PREFS_SNOW_EXTRAS,
      .finish = ProcessSnowFinish,
      .restart = RestartSnowMission,
      .completeAchievement = "SNOW_COMPLETE",
      .recipes = DoSnowItemsCombinations,
      .recipeOrder = SNOW_RECIPE_ORDER,
      .report = SnowReport(),
      .mapItem = SnowItems::MAP,
      .openMap = OpenSnowMap,
      .mapRoom = SCENE_SNOW_MAP,
      .mapReturnKey = PREFS_SNOW_MAP_RETURN_SCENE,
      .pauseRooms = HoldTheSnow,
  };
  return mission;
}

}  // namespace missions::snow
