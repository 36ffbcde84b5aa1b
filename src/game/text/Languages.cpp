/*
 * Picks a starting language code by exact, case-sensitive name, trying the system language, then
 * the region, then the default.
 */
#include "game/text/Languages.h"

#include <utility>

namespace game {

std::string_view DefaultLanguage(std::string_view systemLanguage, std::string_view regionName) {
  static constexpr std::pair<std::string_view, std::string_view> kBySystemLanguage[]{
      {"French", "fr"},     {"German", "de"},  {"Italian", "it"},           {"Russian", "ru"},
      {"Spanish", "es"},    {"Korean", "kr"},  {"Portuguese", "pt"},        {"Japanese", "jp"},
      {"Indonesian", "id"}, {"Chinese", "ch"}, {"ChineseSimplified", "ch"}, {"ChineseTraditional", "ch"},
  };
  static constexpr std::pair<std::string_view, std::string_view> kByRegion[]{
      {"Philippines", "fl"},
      {"Malaysia", "ms"},
  };
  // A known system language wins over the region: "French" in "Malaysia" gives "fr", while
  // "English", which is not listed, goes on to the region and gives "ms".
  for (const auto& [language, code] : kBySystemLanguage) {
    if (language == systemLanguage) return code;
  }
  for (const auto& [region, code] : kByRegion) {
    if (region == regionName) return code;
  }
  return kDefaultLanguage;
}

}  // namespace game
