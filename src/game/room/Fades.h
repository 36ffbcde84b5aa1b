// How rooms show and hide their scene objects: fade a sprite in under its parent, fade one out and switch it off,
// start a room with a sprite already hidden. A fade is fire-and-forget; its end action runs once when it completes.
#pragma once

#include <functional>
#include <string_view>

#include "engine/Object.h"

namespace engine {
class Skeleton;
}

namespace game::Tools {

using Action = std::function<void()>;

// Scene lookups: Find sees active objects only; a child under a parent is found active or not.
engine::Object* Find(std::string_view name);
engine::Object* SetObjectActive(std::string_view name, std::string_view parent = "Items");
void SetObjectInactive(std::string_view name);
engine::Object* FindDeepChild(engine::Object& parent, std::string_view name);
// The end steps of a disabling fade: switch the object off, after running the action.
void DisableObject(engine::Object* object);
void DisableObjectAndExecuteAction(engine::Object* object, const Action& action);

void FadeOutSprite(std::string_view name, bool disableOnFade = true, float speed = 0.5f, Action action = {});
// The short forms: a given speed switches the object off at the end; an action alone leaves it on; an action with
// the switch is a quicker 0.35 s.
void FadeOutSprite(std::string_view name, float speed);
void FadeOutSprite(std::string_view name, Action action);
void FadeOutSprite(std::string_view name, bool disableOnFade, Action action);
void FadeOutSprite(engine::Object& object, float speed = 0.5f, Action action = {});
void FadeInSprite(std::string_view name, std::string_view parent, float speed = 0.5f, Action action = {});
void FadeInSprite(std::string_view name, std::string_view parent, Action action);
void FadeInSprite(engine::Object& object, float speed = 0.5f, Action action = {});
void SimpleFadeInSprite(std::string_view name, float speed = 0.5f);
void SimpleFadeOutSprite(std::string_view name, float speed = 0.5f);
void InitSpriteFadedOut(std::string_view name, bool active = false);
void InitSpriteFadedOut(engine::Object& object, bool active = false);

// A whole figure made of many sprites, the object and each active descendant that draws. The first form runs the
// action at the end of every single fade; the others leave out the objects whose names contain `avoid` and run the
// action once, when the last of the tree has faded.
void FadeOutSpriteWithChildren(std::string_view name, Action action = {});
void FadeOutSpriteWithChildren(std::string_view name, std::string_view avoid, float speed, Action action = {});
void FadeInSpriteWithChildren(std::string_view name, float speed, std::string_view avoid, Action action = {});

// A skeletal figure fades as one, in a short 0.35 s whatever the speed, or at once for a speed of 0. Fading out can
// switch off a named object at the start (the figure's hotspot); fading in switches an object on first.
void FadeOutSkeleton(engine::Skeleton& skeleton, float speed = 0.1f, std::string_view hide = {}, Action action = {});
void FadeInSkeleton(engine::Skeleton& skeleton, float speed, engine::Object* show, Action action = {});
void FadeInSkeleton(engine::Skeleton& skeleton);
// The short forms of both at the usual speed.
void FadeOutSkeleton(engine::Skeleton& skeleton, std::string_view hide, Action action = {});
void FadeInSkeleton(engine::Skeleton& skeleton, engine::Object* show, Action action = {});

// Interface images fade the same way; intensity is the alpha to reach.
void FadeOutUIImage(engine::Object& object, float speed, Action action = {});
void FadeInUIImage(engine::Object& object, float speed, Action action = {}, float intensity = 1);
void InitUIImageFadedOut(engine::Object& object, bool active = false);
// The same by name: an active object, or a child of an active parent that is switched on first.
void FadeOutUIImage(std::string_view name, float speed, Action action = {});
void FadeInUIImage(std::string_view name, float speed, Action action = {});
void FadeInUIImage(std::string_view name, std::string_view parent, float speed, Action action = {});
void InitUIImageFadedOut(std::string_view name);

// A button that stays in place but cannot be seen or pressed, and back.
void HideButton(std::string_view name);
void ShowButton(std::string_view name);

// The room's way out: hidden while the briefcase, a dialog or a modal covers the room.
void HideBackButton();
void ShowBackButton();

}  // namespace game::Tools
