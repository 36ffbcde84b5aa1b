#include "PlayLanguage.h"

#include <utility>

namespace playtest {

std::optional<platform::SystemLocale> LocaleFor(std::string_view code) {
  // Where the game names a language otherwise than the system does (Korean, Chinese, Japanese), and where a region
  // rather than a language chooses it (Malaysia, the Philippines).
  static constexpr std::pair<std::string_view, std::string_view> kLocales[] = {
      {"en", "en_US"}, {"es", "es_ES"}, {"it", "it_IT"},  {"de", "de_DE"}, {"fr", "fr_FR"},
      {"ru", "ru_RU"}, {"pt", "pt_BR"}, {"kr", "ko_KR"},  {"ch", "zh_CN"}, {"jp", "ja_JP"},
      {"id", "id_ID"}, {"ms", "ms_MY"}, {"fl", "fil_PH"},
  };
  for (const auto& [language, locale] : kLocales)
    if (language == code) return platform::SystemLocale::Parse(locale);
  return std::nullopt;
}

}  // namespace playtest
