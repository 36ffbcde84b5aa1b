#include "vosk/AuthProvider.h"

#include <array>

namespace vosk {

std::string ProviderName(AuthProvider provider) {
  static constexpr std::array<const char*, 7> kNames = {"random",   "guest", "email", "phone",
                                                        "facebook", "apple", "google"};
  return kNames.at(static_cast<std::size_t>(provider));
}

}  // namespace vosk
