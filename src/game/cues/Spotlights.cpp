#include "game/cues/Spotlights.h"

#include <spdlog/spdlog.h>

#include "engine/World.h"
#include "game/Game.h"
#include "game/cues/Hotspot.h"
#include "game/hud/HUD.h"

namespace game::Tools {

namespace {

engine::World& W() {
  return Game::Current().World();
}

std::vector<engine::Object*> ActiveSpotlights() {
  return W().FindWithTag(SPOTLIGHT_TAG);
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

void ShowSpotlights() {
  if (HUD::Exists() && HUD::Instance()->ShowingLost()) {
    spdlog::info("HUD.Instance.ShowingLost : {}", true);
    return;
  }
  KillSequence();
  showingSpotlights = true;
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

}  // namespace game::Tools
