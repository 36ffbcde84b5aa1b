// How rooms show and hide their scene objects: fade a sprite in under its parent, fade one out and switch it off,
// start a room with a sprite already hidden. A fade is fire-and-forget; its end action runs once when it completes.
#pragma once

#include <functional>
#include <string_view>

#include "engine/Object.h"

namespace game::Tools {

using Action = std::function<void()>;

// Scene lookups: Find sees active objects only; a child under a parent is found active or not.
engine::Object* Find(std::string_view name);
engine::Object* SetObjectActive(std::string_view name, std::string_view parent = "Items");
void SetObjectInactive(std::string_view name);
engine::Object* FindDeepChild(engine::Object& parent, std::string_view name);

void FadeOutSprite(std::string_view name, bool disableOnFade = true, float speed = 0.5f, Action action = {});
void FadeOutSprite(engine::Object& object, float speed = 0.5f, Action action = {});
void FadeInSprite(std::string_view name, std::string_view parent, float speed = 0.5f, Action action = {});
void FadeInSprite(engine::Object& object, float speed = 0.5f, Action action = {});
void SimpleFadeInSprite(std::string_view name, float speed = 0.5f);
void SimpleFadeOutSprite(std::string_view name, float speed = 0.5f);
void InitSpriteFadedOut(std::string_view name, bool active = false);
void InitSpriteFadedOut(engine::Object& object, bool active = false);

// Interface images fade the same way; intensity is the alpha to reach.
void FadeOutUIImage(engine::Object& object, float speed, Action action = {});
void FadeInUIImage(engine::Object& object, float speed, Action action = {}, float intensity = 1);
void InitUIImageFadedOut(engine::Object& object, bool active = false);

// The room's way out: hidden while the briefcase, a dialog or a modal covers the room.
void HideBackButton();
void ShowBackButton();

}  // namespace game::Tools
