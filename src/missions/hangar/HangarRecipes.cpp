// What two items of the briefcase make at the airfield: a smoke bomb from a ping-pong ball and foil, the body
// wrapped, on a tractor wheel, in a cargo crate and out again, and the knife packed with it.
#include "game/inventory/RecipeSteps.h"
#include "game/mission/Combinations.h"
#include "game/state/Tools.h"
#include "missions/hangar/HangarKeys.h"
#include "missions/hangar/HangarMission.h"

namespace missions::hangar {

namespace {

using game::Combinations::Equals;

// A cargo crate with the key that says the body is in it, its weight and that weight's first value.
struct Cargo {
  std::string_view name;
  std::string_view bodyIn;
  std::string_view weight;
  int startWeight;
  game::Clip unloadSound;
};
// In the order the unloading rows test them.
constexpr Cargo CARGOS[] = {
    {"Cargo3", PREFS_HANGAR_BODY_IN_CARGO_3, PREFS_HANGAR_WEIGHT_CARGO_3, 270, game::Sound::bodyFall2},
    {"Cargo2", PREFS_HANGAR_BODY_IN_CARGO_2, PREFS_HANGAR_WEIGHT_CARGO_2, 260, game::Sound::bodyFall},
    {"Cargo1", PREFS_HANGAR_BODY_IN_CARGO_1, PREFS_HANGAR_WEIGHT_CARGO_1, 250, game::Sound::bodyFall},
};
constexpr int BODY_WEIGHT = 80;

void LoseBodyWeight(const Cargo& cargo) {
  game::Tools::SetPrefInt(cargo.weight, game::Tools::GetPrefInt(cargo.weight, cargo.startWeight) - BODY_WEIGHT);
}

}  // namespace

void PackKnifeWithBody(game::RecipeSteps& steps) {
  steps.Play(game::Sound::tape);
  steps.Remove("Knife");
  game::Tools::SetPrefBool(PREFS_HANGAR_KNIFE_PACKED, true);
  steps.Say("knife.packed");
  game::Tools::AddReturnProgressPref(PREFS_HANGAR_KNIFE_PACKED);
}

void CheckHelp(game::RecipeSteps& steps) {
  constexpr std::string_view hint = "help_hangar_unload_body_from_cargo";
  if (game::Tools::GetPrefGlobalBool(hint)) return;
  game::Tools::SetPrefGlobalBool(hint, true);
  steps.ShowPagerHint(hint);
}

bool DoHangarItemsCombinations(std::string_view key, game::RecipeSteps& steps) {
  using game::Tools::GetPrefBool;
  using game::Tools::SetPrefBool;
  if (Equals(key, "PingPongBall", "Aluminum")) {
    if (!steps.Trade({"PingPongBall", "Aluminum"}, {"SmokeBomb"})) return true;
    steps.Play(game::Sound::paperFlip2);
    SetPrefBool(PREFS_HANGAR_ALUMINUM_USED, true);
    SetPrefBool(PREFS_HANGAR_PING_PONG_BALL_USED, true);
    return true;
  }
  if (Equals(key, "PingPongBall", "Lighter")) return steps.Say("ping.pong.ball.lighter.used"), true;
  if (Equals(key, "SmokeBomb", "Lighter")) {
    if (steps.Trade({"SmokeBomb"}, {"SmokeBombIgnited"})) steps.Play(game::Sound::lighterOpen);
    return true;
  }
  if (Equals(key, "SmokeBombIgnited", "Lighter")) return steps.Say("already.on"), true;
  for (const std::string_view body : {"DeadBody", "DeadBodyPacked"}) {
    if (!Equals(key, "TractorWheel", body)) continue;
    if (!steps.Trade({body, "TractorWheel"}, {"DeadBodyWheel"})) return true;
    steps.Play(game::Sound::bodyFall3);
    SetPrefBool(PREFS_HANGAR_DEAD_BODY_USED, true);
    SetPrefBool(PREFS_HANGAR_TRACTOR_WHEEL_USED, true);
    return true;
  }
  if (Equals(key, "DeadBodyWheel", "CrossKey") || Equals(key, "DeadBodyWheel", "GrillBlade")) {
    const std::string_view body = GetPrefBool(PREFS_HANGAR_BODY_PACKED) ? "DeadBodyPacked" : "DeadBody";
    if (!steps.Trade({"DeadBodyWheel"}, {body, "TractorWheel"})) return true;
    steps.Play(game::Sound::bodyFall);
    SetPrefBool(PREFS_HANGAR_DEAD_BODY_USED, false);
    SetPrefBool(PREFS_HANGAR_TRACTOR_WHEEL_USED, false);
    return true;
  }
  for (const Cargo& cargo : CARGOS)
    if (Equals(key, "DeadBody", cargo.name)) return steps.Say("body.need.preparation"), true;
  if (Equals(key, "DeadBody", "PlasticPacking")) {
    if (!steps.Trade({"DeadBody"}, {"DeadBodyPacked"})) return true;
    steps.Play(game::Sound::tape);
    SetPrefBool(PREFS_HANGAR_BODY_PACKED, true);
    return true;
  }
  for (const Cargo& cargo : CARGOS) {
    if (!Equals(key, "Knife", cargo.name)) continue;
    if (GetPrefBool(cargo.bodyIn))
      PackKnifeWithBody(steps);
    else
      steps.Say("should.pack.knife.with.body");
    return true;
  }
  if (Equals(key, "DeadBodyPacked", "Knife")) return PackKnifeWithBody(steps), true;
  for (const Cargo& cargo : CARGOS) {
    if (!Equals(key, "DeadBodyPacked", cargo.name)) continue;
    steps.Play(game::Sound::bodyFall2);
    steps.Remove("DeadBodyPacked");
    // Unlike loading it in the room, this leaves the crate's weight alone; taking the body out still lightens it.
    SetPrefBool(cargo.bodyIn, true);
    CheckHelp(steps);
    return true;
  }
  for (const Cargo& cargo : CARGOS) {
    if (!Equals(key, "CrossKey", cargo.name) && !Equals(key, "GrillBlade", cargo.name)) continue;
    if (!GetPrefBool(cargo.bodyIn)) return steps.Say("does.not.work"), true;
    if (!steps.Trade({}, {"DeadBodyPacked"})) return true;
    steps.Play(cargo.unloadSound);
    SetPrefBool(cargo.bodyIn, false);
    LoseBodyWeight(cargo);
    return true;
  }
  if (Equals(key, "Knife", "DeadBody")) return steps.Say("already.dead"), true;
  return false;
}

}  // namespace missions::hangar
