// The 13 languages the game is written in and the 13 missions, the only names that may become part of a text
// file's path: a stored language or mission from anywhere else is looked up here first.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct Language {
  int index;              // place in the options carousel
  std::string_view name;  // as the carousel shows it
  std::string_view code;  // folder and file-name part of its texts
};

inline constexpr std::string_view kDefaultLanguage = "en";

inline constexpr std::array<Language, 13> kLanguages{{
    {0, "English", "en"},
    {1, "Español", "es"},
    {2, "Italiano", "it"},
    {3, "Deutsch", "de"},
    {4, "Français", "fr"},
    {5, "Русский", "ru"},
    {6, "Português", "pt"},
    {7, "한국어", "kr"},
    {8, "中文", "ch"},
    {9, "日本語", "jp"},
    {10, "Bahasa Indonesia", "id"},
    {11, "Malayu", "ms"},
    {12, "Pilipinas", "fl"},
}};

inline constexpr std::array<std::string_view, 13> kMissions{
    "Construction", "Lab",    "War",    "Hotel",  "House",    "Church", "Disassembly",
    "Snow",         "Museum", "Hangar", "Prison", "Hospital", "Train",
};

// The language with this code, compared exactly; nothing for any other text.
inline std::optional<Language> FindLanguage(std::string_view code) {
  const auto found = std::ranges::find(kLanguages, code, &Language::code);
  if (found == kLanguages.end()) return std::nullopt;
  return *found;
}

// The lower-case file-name part of a mission named in any letter case; nothing for any other text.
inline std::optional<std::string> MissionFileName(std::string_view mission) {
  const auto lower = [](std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
  };
  for (const std::string_view name : kMissions) {
    if (lower(name) == lower(mission)) return lower(name);
  }
  return std::nullopt;
}

// Korean, Chinese and Japanese: written in the system's CJK faces, which have no bold worth the name, and broken
// into lines between characters rather than at blanks.
inline bool IsCjkLanguage(std::string_view code) {
  return code == "kr" || code == "ch" || code == "jp";
}

// The tag by which the text engine picks a CJK face's regional forms ("ja", "ko", "zh-Hans"); empty for the rest.
inline std::string_view ScriptTag(std::string_view code) {
  if (code == "jp") return "ja";
  if (code == "kr") return "ko";
  if (code == "ch") return "zh-Hans";
  return {};
}

// The language for a device without a stored choice: its system language (an English name such as "French" or
// "ChineseTraditional") first, then its region ("Philippines", "Malaysia"), else English.
std::string_view DefaultLanguage(std::string_view systemLanguage, std::string_view regionName);

}  // namespace game
