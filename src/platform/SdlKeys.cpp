/*
 * Looks a key up first by its place on the keyboard and only then by the letter the layout gives
 * it, so the table wins when both would match.
 */
#include "platform/SdlKeys.h"

#include <map>

namespace platform {

engine::Key KeyFromSdl(const SDL_Keysym& key) {
  using engine::Key;
  // Built on the first call and kept; Return and the keypad's Enter both become Key::Enter.
  static const std::map<SDL_Scancode, Key> kByPlace = {
      {SDL_SCANCODE_ESCAPE, Key::Escape},  {SDL_SCANCODE_RETURN, Key::Enter},
      {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
      {SDL_SCANCODE_SPACE, Key::Space},    {SDL_SCANCODE_TAB, Key::Tab},
      {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},
      {SDL_SCANCODE_LEFT, Key::Left},      {SDL_SCANCODE_RIGHT, Key::Right},
      {SDL_SCANCODE_0, Key::Digit0},       {SDL_SCANCODE_1, Key::Digit1},
      {SDL_SCANCODE_2, Key::Digit2},       {SDL_SCANCODE_3, Key::Digit3},
      {SDL_SCANCODE_4, Key::Digit4},       {SDL_SCANCODE_5, Key::Digit5},
      {SDL_SCANCODE_6, Key::Digit6},       {SDL_SCANCODE_7, Key::Digit7},
      {SDL_SCANCODE_8, Key::Digit8},       {SDL_SCANCODE_9, Key::Digit9},
      {SDL_SCANCODE_KP_0, Key::Keypad0},   {SDL_SCANCODE_KP_1, Key::Keypad1},
      {SDL_SCANCODE_KP_2, Key::Keypad2},   {SDL_SCANCODE_KP_3, Key::Keypad3},
      {SDL_SCANCODE_KP_4, Key::Keypad4},   {SDL_SCANCODE_KP_5, Key::Keypad5},
      {SDL_SCANCODE_KP_6, Key::Keypad6},   {SDL_SCANCODE_KP_7, Key::Keypad7},
      {SDL_SCANCODE_KP_8, Key::Keypad8},   {SDL_SCANCODE_KP_9, Key::Keypad9},
  };
  if (const auto found = kByPlace.find(key.scancode); found != kByPlace.end()) return found->second;
  // Needs Key::A to Key::Z to be consecutive and in alphabetical order: SDLK_c lies 2 after SDLK_a
  // and becomes Key::A + 2. Other symbols, accented letters among them, end as Unknown.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (key.sym - SDLK_a));
  }
  return Key::Unknown;
}

}  // namespace platform
