// The saved game on disk: one file in the player's data folder holding every preference. What a frame changed
// reaches the disk whole or not at all: a new file is written and synced, then renamed over the old one, whose last
// good copy is kept beside it. A damaged file is set aside, never overwritten, and the last good copy is played on.
// A failed save is logged, reported to the game and tried again while play goes on. Only one copy of the game may use a
// folder at a time.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/PreferenceStore.h"

namespace platform {

// The folder cannot be used: another copy of the game holds it, or it cannot be made or read.
class PreferenceFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PreferenceFile final : public engine::PreferenceStore {
 public:
  // The steps of writing a file, each of which may fail (returning false, or -1 from Open, with errno set).
  class FileSteps {
   public:
    virtual ~FileSteps() = default;
    virtual int Open(const std::filesystem::path& path) = 0;
    virtual bool Write(int file, std::string_view bytes) = 0;
    virtual bool Sync(int file) = 0;
    virtual bool Close(int file) = 0;
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual bool SyncFolder(const std::filesystem::path& folder) = 0;
  };
  static std::unique_ptr<FileSteps> SystemSteps();

  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static constexpr std::string_view kFileName = "preferences.json";
  static constexpr std::string_view kPreviousName = "preferences.previous.json";
  static constexpr std::string_view kLockName = "preferences.lock";
  // Changes that nobody saved are written at the end of the first frame this long after them, and at close.
  static constexpr std::chrono::milliseconds kAutoSave{1000};

  // $XDG_DATA_HOME/loose-ends, else ~/.local/share/loose-ends.
  static std::filesystem::path DefaultFolder();

  // Opens (and makes) the folder and loads the last good state; throws PreferenceFileError when it is in use.
  explicit PreferenceFile(std::filesystem::path folder, std::unique_ptr<FileSteps> steps = SystemSteps(),
                          Clock clock = std::chrono::steady_clock::now);
  // Writes what is unsaved; a frame left open is dropped, so a quit inside one keeps the state before it.
  ~PreferenceFile() override;
  PreferenceFile(const PreferenceFile&) = delete;
  PreferenceFile& operator=(const PreferenceFile&) = delete;

  bool Has(std::string_view name) const override;
  std::optional<std::string> Get(std::string_view name) const override;
  void Set(std::string_view name, std::string_view value) override;
  void Delete(std::string_view name) override;
  void DeleteAll() override;
  void Save() override;
  void BeginFrame() override;
  void EndFrame() override;

  // True while the last attempt to write failed.
  bool SaveFailed() const override { return failed_; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  using Entries = std::map<std::string, std::string, std::less<>>;
  // Earlier values of the entries changed since some moment, none for an entry that was absent.
  using Earlier = std::map<std::string, std::optional<std::string>, std::less<>>;

  void Change(std::string_view name, std::optional<std::string> value);
  void Changed();
  void Write();
  Entries Load();
  std::optional<Entries> ReadGood(const std::filesystem::path& path);
  void SetAside(const std::filesystem::path& path);

  std::filesystem::path folder_;
  std::filesystem::path path_;
  std::unique_ptr<FileSteps> steps_;
  Clock clock_;
  int lock_ = -1;
  Entries entries_;
  // What differs from the file on disk, and what the frame that is open changed: a save and a frame cost as much as
  // the entries they touch, not the whole store.
  Earlier unwritten_;
  Earlier frameUndo_;
  int frameDepth_ = 0;
  bool saveAsked_ = false;
  bool failed_ = false;
  std::chrono::steady_clock::time_point changedAt_{};
};

}  // namespace platform
