// The saved-games service that the cloud save writes through: saved games by name, opened, read and committed with
// completions that arrive later, on the main thread. The game's own service keeps each saved game as one file in
// a folder and answers on the next poll.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

enum class SavedGameStatus { Success, NotAuthenticated, Error };
std::string_view StatusName(SavedGameStatus status);

struct SavedGame {
  std::string name;
  std::string description;
  double playedSeconds = 0;
};

using Bytes = std::vector<uint8_t>;

class SavedGames {
 public:
  using Opened = std::function<void(SavedGameStatus, const SavedGame&)>;
  using Read = std::function<void(SavedGameStatus, const Bytes&)>;

  virtual ~SavedGames() = default;
  virtual bool Authenticated() const = 0;
  // Opens the saved game, creating an empty one when there is none.
  virtual void Open(const std::string& name, Opened done) = 0;
  virtual void ReadBinaryData(const SavedGame& game, Read done) = 0;
  // Replaces the saved game's bytes; the description and the play time stay as they were.
  virtual void CommitUpdate(const SavedGame& game, Bytes data, Opened done) = 0;
  // Runs the completions that are due.
  virtual void Poll() = 0;
};

class FileSavedGames final : public SavedGames {
 public:
  // The saved games as files of the folder; with no folder they live in memory for the run.
  FileSavedGames(std::filesystem::path folder, std::function<bool()> signedIn);

  bool Authenticated() const override { return signedIn_(); }
  void Open(const std::string& name, Opened done) override;
  void ReadBinaryData(const SavedGame& game, Read done) override;
  void CommitUpdate(const SavedGame& game, Bytes data, Opened done) override;
  void Poll() override;

 private:
  std::filesystem::path PathOf(const std::string& name) const;
  // Only plain names become files: nothing may reach outside the folder.
  static bool IsPlainName(const std::string& name);

  std::filesystem::path folder_;
  std::map<std::string, Bytes> inMemory_;
  std::function<bool()> signedIn_;
  std::deque<std::function<void()>> due_;
};

}  // namespace frontend
