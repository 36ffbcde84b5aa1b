// The room's spotlights: on the S key or a two-finger touch every clickable thing of the room lights up for two
// seconds, so that a stuck player sees what can be clicked. Each "<Thing>Spot" object tagged "Spotlight" is one
// light; its alpha is 0 except while they show.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace game::Tools {

inline constexpr std::string_view SPOTLIGHT_TAG = "Spotlight";
inline constexpr float SPOTLIGHT_FADE = 0.3f;
inline constexpr float SPOTLIGHT_HOLD = 2;
inline constexpr float SPOTLIGHT_HIDE = 0.2f;

// The lights are showing: no new show starts meanwhile.
inline bool showingSpotlights = false;
// The one running show or hide; each new one kills it first, without completing it.
inline engine::Handle<engine::Sequence> seqHotspots;

// The plain ring that marks a clickable thing whose room draws no light of its own.
inline constexpr std::string_view HOTSPOT_RING = "Prefabs/Common/HotspotRing";

void InitSpotlights();
// Lights every spotlight, and rings each clickable thing the room draws no light for.
void ShowSpotlights();
// Rings every hotspot in view without a "<Name>Spot" of its own, under the room's spotlight tag; a backdrop that
// takes every stray click, and a thing hidden behind another, get none. The rings of an earlier show go first.
std::vector<engine::Object*> RingUnlitHotspots();
void ShowImportantSpotlights();
std::vector<engine::Object*> FilterImportantSpotlights(std::span<engine::Object* const> objects);
// Fades them out over 0.2 s (a hotspot was clicked), or at once (a tap, the briefcase, a scene change).
void HideSpotlights();
void ForceHideSpotlights();
void TurnOffHotspots(std::span<engine::Object* const> objects, float speed);
void SpotlightEnd();
// The idle cue, when the idle timer fires: it arms the timer again, and while the next hint is unread (outside the
// tutorial's mission, whose hints are the lessons) the pager icon blinks with its tone. It lights nothing.
void ShowMonkeySpotlights();

}  // namespace game::Tools
