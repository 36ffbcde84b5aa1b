/*
 * Translates between keys and their names with one table, searched from either side, so a name
 * given by KeyName reads back as the same key.
 */
#include "engine/Input.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// Both searches stop at the first match, so a key or name should stand here once. Keypad digits
// carry a prefix, "Keypad7" against "7", which keeps the two rows apart. A key added to the enum
// needs a line here too, or its name is "Unknown".
constexpr auto kNames = std::to_array<std::pair<Key, std::string_view>>({
    {Key::Escape, "Escape"},
    {Key::Enter, "Enter"},
    {Key::Backspace, "Backspace"},
    {Key::Space, "Space"},
    {Key::Tab, "Tab"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::A, "A"},
    {Key::B, "B"},
    {Key::C, "C"},
    {Key::D, "D"},
    {Key::E, "E"},
    {Key::F, "F"},
    {Key::G, "G"},
    {Key::H, "H"},
    {Key::I, "I"},
    {Key::J, "J"},
    {Key::K, "K"},
    {Key::L, "L"},
    {Key::M, "M"},
    {Key::N, "N"},
    {Key::O, "O"},
    {Key::P, "P"},
    {Key::Q, "Q"},
    {Key::R, "R"},
    {Key::S, "S"},
    {Key::T, "T"},
    {Key::U, "U"},
    {Key::V, "V"},
    {Key::W, "W"},
    {Key::X, "X"},
    {Key::Y, "Y"},
    {Key::Z, "Z"},
    {Key::Digit0, "0"},
    {Key::Digit1, "1"},
    {Key::Digit2, "2"},
    {Key::Digit3, "3"},
    {Key::Digit4, "4"},
    {Key::Digit5, "5"},
    {Key::Digit6, "6"},
    {Key::Digit7, "7"},
    {Key::Digit8, "8"},
    {Key::Digit9, "9"},
    {Key::Keypad0, "Keypad0"},
    {Key::Keypad1, "Keypad1"},
    {Key::Keypad2, "Keypad2"},
    {Key::Keypad3, "Keypad3"},
    {Key::Keypad4, "Keypad4"},
    {Key::Keypad5, "Keypad5"},
    {Key::Keypad6, "Keypad6"},
    {Key::Keypad7, "Keypad7"},
    {Key::Keypad8, "Keypad8"},
    {Key::Keypad9, "Keypad9"},
});

}  // namespace

std::string_view KeyName(Key key) {
  for (const auto& [k, name] : kNames)
    if (k == key) return name;
  return "Unknown";
}

// The match is exact and case-sensitive: "escape" gives Key::Unknown, as does an empty name.
Key KeyFromName(std::string_view name) {
  for (const auto& [k, n] : kNames)
    if (n == name) return k;
  return Key::Unknown;
}

}  // namespace engine
