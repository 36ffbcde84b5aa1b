// The store's file: any bytes found as the saved game's file are played from or set aside, never a crash, and the
// folder stays usable for the next save.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include <spdlog/spdlog.h>

#include "FuzzTarget.h"
#include "platform/PreferenceFile.h"

namespace {

// The system's steps without the syncs, which would bring a run down to a few inputs a second.
class UnsyncedSteps final : public platform::PreferenceFile::FileSteps {
 public:
  int Open(const std::filesystem::path& path) override { return system_->Open(path); }
  bool Write(int file, std::string_view bytes) override { return system_->Write(file, bytes); }
  bool Sync(int) override { return true; }
  bool Close(int file) override { return system_->Close(file); }
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return system_->Rename(from, to);
  }
  bool SyncFolder(const std::filesystem::path&) override { return true; }

 private:
  std::unique_ptr<platform::PreferenceFile::FileSteps> system_ = platform::PreferenceFile::SystemSteps();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (spdlog::set_level(spdlog::level::off), true);  // a log line an input is slow
  (void)quiet;
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("loose-ends-fuzz-store-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / platform::PreferenceFile::kFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    platform::PreferenceFile file(folder, std::make_unique<UnsyncedSteps>());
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
