// The user's language and region as the system names them in English ("French", "Malaysia"), read from the usual
// locale variables, so that a first start speaks the player's language where the game has it.
#pragma once

#include <string>

namespace platform {

struct SystemLocale {
  std::string language;  // "English", "French", "ChineseSimplified"...; empty when unknown
  std::string region;    // "Malaysia", "Philippines"...; empty when unknown

  static SystemLocale FromEnvironment();
  // From a locale text such as "pt_BR.UTF-8".
  static SystemLocale Parse(std::string_view locale);
};

}  // namespace platform
