#include "game/cues/Spotlights.h"

#include <algorithm>
#include <set>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/PointerRouter.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/controller/GameController.h"
#include "game/cues/Hotspot.h"
#include "game/hint/HintOffer.h"
#include "game/hud/HUD.h"
#include "game/room/Interactable.h"
#include "game/state/Tools.h"

namespace game::Tools {

namespace {

engine::World& W() {
  return Game::Current().World();
}

std::vector<engine::Object*> ActiveSpotlights() {
  return W().FindWithTag(SPOTLIGHT_TAG);
}

// The ring template is drawn round a circle of this diameter; a hotspot wider or taller than the limits is a
// backdrop or a margin, not a thing.
constexpr float RING_DRAWN = 200;
constexpr float RING_LEAST = 90;
constexpr float BACKDROP_WIDTH = 1100;
constexpr float BACKDROP_HEIGHT = 900;
constexpr std::string_view RING_NAME = "HotspotRing";

// The hotspots that show and take clicks, and the name of every object, shown or not: a light switched off with a
// sprite that stays (a cap at alpha 0 where it is not) still means the room has a light for that thing.
void Survey(engine::Object& object, bool shown, std::vector<engine::Object*>& hotspots,
            std::set<std::string, std::less<>>& names) {
  names.insert(object.Name());
  shown = shown && object.ActiveSelf() && object.alpha > 0;
  if (const Interactable* hotspot = object.Get<Interactable>(); shown && hotspot && !hotspot->disabled && object.hit)
    hotspots.push_back(&object);
  for (const auto& child : object.Children()) Survey(*child, shown, hotspots, names);
}

void KillSequence() {
  if (seqHotspots) seqHotspots->Kill();
  seqHotspots = nullptr;
}

engine::Sequence& NewSequence() {
  KillSequence();
  auto& played = W().GetTweens().Play(std::make_unique<engine::Sequence>());
  auto& sequence = static_cast<engine::Sequence&>(played);
  seqHotspots = &sequence;
  return sequence;
}

std::unique_ptr<engine::Tween> FadeOut(engine::Object& spot, float speed) {
  auto fade = engine::AlphaTo(spot, 0, speed);
  fade->OnComplete(SpotlightEnd);
  return fade;
}

// Lights the given spotlights together, holds them, and puts them out together; the end of the show lowers the flag.
void Show(std::span<engine::Object* const> lit) {
  engine::Sequence& sequence = NewSequence();
  constexpr float out = SPOTLIGHT_FADE + SPOTLIGHT_HOLD;
  for (engine::Object* spot : lit) sequence.Insert(0, engine::AlphaTo(*spot, 1, SPOTLIGHT_FADE));
  for (engine::Object* spot : lit) sequence.Insert(out, engine::AlphaTo(*spot, 0, SPOTLIGHT_FADE));
  sequence.InsertCallback(out + SPOTLIGHT_FADE, SpotlightEnd);
}

void Hide(float speed) {
  NewSequence();
  const std::vector<engine::Object*> spots = ActiveSpotlights();
  if (spots.empty()) return;
  TurnOffHotspots(spots, speed);
  showingSpotlights = false;
}

}  // namespace

void InitSpotlights() {
  for (engine::Object* spot : ActiveSpotlights()) spot->alpha = 0;
}

std::vector<engine::Object*> RingUnlitHotspots() {
  engine::World& world = W();
  for (engine::Object* old : world.FindAll(RING_NAME)) old->Destroy();
  std::vector<engine::Object*> hotspots, rings;
  std::set<std::string, std::less<>> names;
  Survey(world.SceneRoot(), true, hotspots, names);
  for (engine::Object* hotspot : hotspots) {
    const engine::Box box = hotspot->hit->Offset(hotspot->WorldPosition());
    if (box.Width() > BACKDROP_WIDTH || box.Height() > BACKDROP_HEIGHT) continue;
    if (names.contains(hotspot->Name() + "Spot")) continue;
    // A thing behind another (a phone behind the open door) is not there to click.
    if (world.Pointer().HitTest(world.GetCamera().Transform().Apply(box.Centre())) != hotspot) continue;
    engine::Object* ring = world.Instantiate(HOTSPOT_RING);
    if (!ring) break;
    ring->SetName(std::string(RING_NAME));
    ring->SetWorldPosition(box.Centre());
    ring->scale = {std::max(box.Width(), RING_LEAST) / RING_DRAWN, std::max(box.Height(), RING_LEAST) / RING_DRAWN};
    ring->alpha = 0;
    ring->AddTag(std::string(SPOTLIGHT_TAG));
    rings.push_back(ring);
  }
  return rings;
}

void ShowSpotlights() {
  if (HUD::Exists() && HUD::Instance()->ShowingLost()) {
    spdlog::info("HUD.Instance.ShowingLost : {}", true);
    return;
  }
  KillSequence();
  showingSpotlights = true;
  RingUnlitHotspots();
  const std::vector<engine::Object*> spots = ActiveSpotlights();
  if (spots.empty()) return;
  Show(spots);
}

void ShowImportantSpotlights() {
  if (HUD::Exists() && HUD::Instance()->ShowingLost()) {
    spdlog::info("HUD.Instance.ShowingLost : {}", true);
    return;
  }
  KillSequence();
  spdlog::info("Tools.showingSpotlights in tools: {}", showingSpotlights);
  showingSpotlights = true;
  const std::vector<engine::Object*> spots = ActiveSpotlights();
  if (spots.empty()) return;
  Show(FilterImportantSpotlights(spots));
}

std::vector<engine::Object*> FilterImportantSpotlights(std::span<engine::Object* const> objects) {
  std::vector<engine::Object*> important;
  for (engine::Object* o : objects)
    if (const Hotspot* hotspot = o->Get<Hotspot>(); hotspot && hotspot->important) important.push_back(o);
  return important;
}

void HideSpotlights() {
  Hide(SPOTLIGHT_HIDE);
}

void ForceHideSpotlights() {
  Hide(0);
}

void TurnOffHotspots(std::span<engine::Object* const> objects, float speed) {
  if (objects.empty()) return;
  if (speed <= 0) {
    // At once, not at the next frame: the room behind is clicked in this one.
    for (engine::Object* spot : objects) spot->alpha = 0;
    SpotlightEnd();
    return;
  }
  engine::Sequence& sequence = seqHotspots ? *seqHotspots.Get() : NewSequence();
  sequence.Append(FadeOut(*objects.front(), speed));
  for (engine::Object* spot : objects) sequence.Join(FadeOut(*spot, speed));
}

void SpotlightEnd() {
  showingSpotlights = false;
}

void ShowMonkeySpotlights() {
  if (!GameController::isUserAMonkey) return;
  HUD* hud = HUD::Exists() ? HUD::Instance() : nullptr;
  if (hud) hud->TriggerMonkeyCode();
  GameController::isUserAMonkey = false;
  const HintOffer offer;
  const std::string& mission = offer.MissionName();
  if (GetPrefBool(mission, offer.HintKey(offer.GetPrefHelp()), false) || mission == DEFAULT_MISSION) return;
  GameController::isUserAMonkey = false;
  if (hud) hud->PagerIconEffect(true);
}

}  // namespace game::Tools
