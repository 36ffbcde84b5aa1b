/*
 * Turns a provider into its name as an owned string.
 */
#include "vosk/AuthProvider.h"

namespace vosk {

std::string ProviderName(AuthProvider provider) {
  return std::string(EnumName(provider));
}

}  // namespace vosk
