// What two items of the briefcase make at the front: a metal detector from a speaker, a coil and a battery (and its
// parts again), a fuse for the jar, a clean spark plug and gunpowder from bullets.
#include "game/inventory/ItemsManager.h"
#include "game/inventory/RecipeSteps.h"
#include "game/mission/Combinations.h"
#include "game/state/Tools.h"
#include "missions/war/WarKeys.h"
#include "missions/war/WarMission.h"
#include "missions/war/WarScenes.h"

namespace missions::war {

namespace {

using game::Combinations::Equals;

constexpr std::string_view DISCOVERED = "warHelicopterOutsideDiscovered";

// Either tool will do for taking a part to pieces.
bool WithTool(std::string_view key, std::string_view part) {
  return Equals(key, "Screwdriver", part) || Equals(key, "Pliers", part);
}

// Once the way is known, no detector can be put together. True means the line was said and the
// caller must stop before any sound or trade.
bool Assembly(game::RecipeSteps& steps) {
  if (!game::Tools::ContainsProgressPref(DISCOVERED)) return false;
  steps.Say("already.know.the.way");
  return true;
}

}  // namespace

// True means the combination was recognised, even when Trade fails or only a line is spoken. What
// follows a trade, such as flags, depends on its success.
bool DoWarItemsCombinations(std::string_view key, game::RecipeSteps& steps) {
  if (Equals(key, "Coil", "Speaker")) {
    if (Assembly(steps)) return true;
    steps.Play(game::Sound::metalHit);
    if (steps.Trade({"Coil", "Speaker"}, {"SpeakerCoil"})) steps.Say("use.coil.on.speaker");
    return true;
  }
  if (Equals(key, "Battery", "Speaker")) {
    if (Assembly(steps)) return true;
    steps.Play(game::Sound::metalHit);
    if (!steps.Trade({"Battery", "Speaker"}, {"SpeakerBattery"})) return true;
    // Set only after the trade, so a failed one does not count the battery as used.
    game::Tools::SetPrefBool(PREFS_WAR_BATTERY_USED, true);
    steps.Say("use.battery.on.speaker");
    return true;
  }
  if (Equals(key, "SpeakerBattery", "Coil") || Equals(key, "SpeakerCoil", "Battery")) {
    if (Assembly(steps)) return true;
    steps.Play(game::Sound::mechanism);
    // The detector can be finished from either half. With SpeakerBattery the coil goes in last;
    // with SpeakerCoil it is the battery.
    const bool coilLast = Equals(key, "SpeakerBattery", "Coil");
    if (!steps.Trade({coilLast ? "SpeakerBattery" : "SpeakerCoil", coilLast ? "Coil" : "Battery"}, {"MetalDetector"}))
      return true;
    // Finishing the detector takes back the return entry that dismantling it adds further down, so
    // the two steps cancel out.
    game::Tools::RemoveReturnProgressPref("MetalDetector");
    // When the coil goes in last, the battery was already marked as used on making SpeakerBattery.
    if (!coilLast) game::Tools::SetPrefBool(PREFS_WAR_BATTERY_USED, true);
    return true;
  }
  if (Equals(key, "JarFuel", "Rope")) {
    if (steps.Trade({"JarFuel", "Rope"}, {"JarFuelRope"})) steps.Play(game::Sound::textile2);
    return true;
  }
  // Only the plug is traded; the brush is not among the items given up.
  if (Equals(key, "MetalBrush", "SparkPlug")) {
    if (steps.Trade({"SparkPlug"}, {"CleanSparkPlug"})) steps.Play(game::Sound::textile1);
    return true;
  }
  // The comma operator speaks the line first and then returns true, which keeps these hint-only
  // cases to one statement.
  if (Equals(key, "Screwdriver", "SparkPlug")) return steps.Say("use.screwdriver.spark.plug"), true;
  if (Equals(key, "Gunpowder", "Torch")) return steps.Say("use.torch.with.gunpowder"), true;
  if (Equals(key, "Jar", "Rope"))
    return steps.Say(game::Tools::GetPrefBool(PREFS_WAR_TORCH_USED) ? "no.need.torch" : "use.rope.on.jar"), true;
  if (Equals(key, "Hose", "Jar")) return steps.Say("use.hose.on.jar"), true;
  if (Equals(key, "Pliers", "Bullets")) {
    // Asked before the trade, so the bullets are not spent while gunpowder is already held.
    if (steps.Holds("Gunpowder")) return steps.Say("already.have.gunpowder"), true;
    if (!steps.Trade({"Bullets"}, {"Gunpowder"})) return true;
    game::Tools::SetPrefBool(PREFS_WAR_BULLETS_USED, true);
    steps.Play(game::Sound::textile2);
    return true;
  }
  // The three dismantling recipes below refuse in the mine field, where the detector is needed to
  // read the roads.
  const bool inMineField = steps.SceneName() == SCENE_WAR_MINE_FIELD;
  if (WithTool(key, "SpeakerCoil")) {
    if (inMineField) return steps.Say("might.need.that"), true;
    steps.Trade({"SpeakerCoil"}, {"Coil", "Speaker"});
    return true;
  }
  if (WithTool(key, "SpeakerBattery")) {
    if (inMineField) return steps.Say("might.need.that"), true;
    steps.Trade({"SpeakerBattery"}, {"Battery", "Speaker"});
    return true;
  }
  if (WithTool(key, "MetalDetector")) {
    if (inMineField) return steps.Say("might.need.that"), true;
    // All three parts come back at once, whichever half the detector was built from.
    if (!steps.Trade({"MetalDetector"}, {"Coil", "Speaker", "Battery"})) return true;
    steps.Play(game::Sound::textile2);
    game::Tools::AddReturnProgressPref("MetalDetector");
    return true;
  }
  if (Equals(key, "Battery", "Coil")) return steps.Say("use.battery.on.coil"), true;
  // No recipe matched, so the caller learns that the combination was not taken.
  return false;
}

}  // namespace missions::war
