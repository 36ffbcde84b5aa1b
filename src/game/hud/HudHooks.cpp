/*
 * Holds the single table of hooks the overlay calls through, and turns text keys into words with
 * their numbered marks filled in.
 */
#include "game/hud/HudHooks.h"

namespace game {

HudHooks& Hooks() {
  static HudHooks hooks;
  return hooks;
}

std::string LookUpText(std::string_view key) {
  if (Hooks().text) return Hooks().text(key);
  return std::string(key);
}

std::string LookUpText(std::string_view key, const std::vector<std::string>& arguments) {
  return FormatText(LookUpText(key), arguments);
}

std::string FormatText(std::string text, const std::vector<std::string>& arguments) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // The search goes on behind the inserted words, so an argument that contains its own mark
    // cannot loop for ever.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arguments[i].size()))
      text.replace(at, mark.size(), arguments[i]);
  }
  return text;
}

void Shout(std::string_view key) {
  if (Hooks().shout) Hooks().shout(key);
}

}  // namespace game
