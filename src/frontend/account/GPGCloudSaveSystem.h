// Copies mission state to and from one saved game of the saved-games service: a table of values per mission,
// written as JSON into the saved game and, on loading, written back into the missions' state. Nothing in the game
// starts a load or a save yet; the component offers both.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/ordered_map.hpp>

#include "engine/Component.h"
#include "frontend/account/SavedGames.h"
#include "game/state/Store.h"

namespace engine {
class World;
}

namespace frontend {

class GPGCloudSaveSystem : public engine::Component {
 public:
  // Both keep the order in which their entries came: the saved game's JSON lists the missions as the table does.
  using Table = nlohmann::ordered_map<std::string, game::Json>;
  using MissionTables = nlohmann::ordered_map<std::string, Table>;

  static inline const std::string m_saveName = "game_save_name";
  static MissionTables dicData;

  // The kept component, made on first use over the service given (the game's own, in the player's data folder).
  static GPGCloudSaveSystem& Instance(engine::World& world);
  static void UseService(std::unique_ptr<SavedGames> service);
  // The game's own saved-games stand-in, with its files in the player's data folder (none: in memory).
  static void UseDataFolder(const std::filesystem::path& data);
  // The ten missions with a table at start.
  static MissionTables InitialData();

  void OnFrame() override;

  bool Authenticated() const;
  void AddData(std::string_view key, const game::Json& value);
  void LoadFromCloud();
  void SaveToCloud();
  void SavedGameOpened(SavedGameStatus status, const SavedGame& game);
  void SavedGameLoaded(SavedGameStatus status, const Bytes& data);
  void SavedGameWritten(SavedGameStatus status, const SavedGame& game);
  void ProcessCloudData(const Bytes& bytes);
  void MergeWith(const std::string& text);
  void PrintData() const;
  Bytes ToBytes() const;
  static std::string FromBytes(const Bytes& bytes);

  bool m_saving = false;
  std::string saveString;
  bool Busy() const { return busy_; }

 private:
  static std::unique_ptr<SavedGames>& Service();
  bool busy_ = false;
};

}  // namespace frontend
