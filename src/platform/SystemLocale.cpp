/*
 * Turns locale text into English language and region names through two fixed tables.
 * FromEnvironment picks one variable, and Parse splits it, looks up both halves and settles the
 * kind of Chinese last. A code the tables lack gives an empty string, not an error.
 */
#include "platform/SystemLocale.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace platform {

namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"en", "English"},           {"fr", "French"}, {"de", "German"},     {"it", "Italian"},  {"ru", "Russian"},
    {"es", "Spanish"},           {"ko", "Korean"}, {"pt", "Portuguese"}, {"ja", "Japanese"}, {"id", "Indonesian"},
    {"zh", "ChineseSimplified"}, {"ar", "Arabic"}, {"tr", "Turkish"},    {"ms", "Malay"},    {"fil", "Filipino"},
};

constexpr std::pair<std::string_view, std::string_view> kRegions[] = {
    {"MY", "Malaysia"},
    {"PH", "Philippines"},
    {"TW", "Taiwan"},
    {"HK", "HongKong"},
};

template <size_t N>
std::string Lookup(const std::pair<std::string_view, std::string_view> (&table)[N], std::string_view code) {
  for (const auto& [key, name] : table)
    if (key == code) return std::string(name);
  return {};
}

}  // namespace

SystemLocale SystemLocale::Parse(std::string_view locale) {
  // "pt_BR.UTF-8" is cut to "pt_BR", which gives Portuguese and an empty region, as BR is not in
  // the table.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const size_t underscore = locale.find('_');
  SystemLocale result;
  result.language = Lookup(kLanguages, locale.substr(0, underscore));
  if (underscore != std::string_view::npos) result.region = Lookup(kRegions, locale.substr(underscore + 1));
  // The table gives zh as simplified; zh_TW and zh_HK become traditional here, so the region must
  // be looked up first.
  if (result.language == "ChineseSimplified" && (result.region == "Taiwan" || result.region == "HongKong"))
    result.language = "ChineseTraditional";
  return result;
}

SystemLocale SystemLocale::FromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable decides, even when it parses to nothing, as "C" does.
    if (value && *value) return Parse(value);
  }
  return {};
}

}  // namespace platform
