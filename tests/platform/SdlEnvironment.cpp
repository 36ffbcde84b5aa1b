// Shuts SDL down after the last test, as the game does at exit, so that the leak checker sees only real leaks.
#include <SDL.h>
#include <gtest/gtest.h>

namespace {

class SdlEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { SDL_Quit(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SdlEnvironment);

}  // namespace

// The system's D-Bus library keeps a connection buffer for the life of the process; SDL's video opens it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
