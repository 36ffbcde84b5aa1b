// Arabic texts that replace the script's own lines of a few shouts and dialogs when the stored language is "ar".
// Arabic has no files of its own, so everything else reads English.
#pragma once

#include <optional>
#include <string_view>

namespace game {

inline constexpr std::string_view kArabicLanguage = "ar";

std::optional<std::string_view> FindArabicOverride(std::string_view key);

}  // namespace game
