// The store's file: any bytes found as the saved game's file are played from or set aside, never a crash, and the
// folder stays usable for the next save.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTarget.h"
#include "platform/PreferenceFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("loose-ends-fuzz-store-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / platform::PreferenceFile::kFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    platform::PreferenceFile file(folder);
    (void)file.Get("key");
    file.Set("key", "value");
    file.Save();
    if (file.SaveFailed()) __builtin_trap();
  } catch (const platform::PreferenceFileError&) {
    // Allowed only with a clear reason; the folder here is always usable.
    __builtin_trap();
  }
  return 0;
}
