#include "vosk/Platform.h"

namespace vosk {

namespace {
Platform current = Platform::Desktop;
}

Platform CurrentPlatform() {
  return current;
}

void SetPlatform(Platform platform) {
  current = platform;
}

bool IsMobile() {
  return current == Platform::Android || current == Platform::IOS;
}

}  // namespace vosk
