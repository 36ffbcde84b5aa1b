/*
 * Carries the static mission tables to and from one named saved game through a chain of
 * completions. A save or load sets busy_ and m_saving and opens the saved game; SavedGameOpened
 * then either commits the tables as JSON or reads the bytes, which ProcessCloudData checks and
 * writes into the missions' state. The chain moves only when OnFrame polls the service, and busy_
 * stays set until its last completion or a failure.
 */
#include "frontend/account/GPGCloudSaveSystem.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/Object.h"
#include "engine/World.h"
#include "frontend/MenuScene.h"
#include "game/Game.h"
#include "game/state/Tools.h"
#include "vosk/Json.h"

namespace frontend {

namespace Tools = game::Tools;

GPGCloudSaveSystem::MissionTables GPGCloudSaveSystem::dicData = GPGCloudSaveSystem::InitialData();

GPGCloudSaveSystem::MissionTables GPGCloudSaveSystem::InitialData() {
  // The tables keep insertion order, so these ten lead the saved JSON even while they are empty.
  MissionTables tables;
  for (const char* mission :
       {"Construction", "Lab", "Hotel", "House", "Disassembly", "Snow", "Museum", "Prison", "Hospital", "Train"})
    tables[mission] = {};
  return tables;
}

std::unique_ptr<SavedGames>& GPGCloudSaveSystem::Service() {
  // Made on the first call and null until UseService fills it, hence the null tests in the
  // callers.
  static std::unique_ptr<SavedGames> service;
  return service;
}

void GPGCloudSaveSystem::UseService(std::unique_ptr<SavedGames> service) {
  // Swap only while nothing is under way: the old service is destroyed, and if its completions go
  // with it, busy_ is never cleared.
  Service() = std::move(service);
}

// An empty path stays empty, which selects memory; joined with "saved-games" it would become a
// folder relative to the working directory. The lambda reads signedIn at each question, so a later
// sign-in or sign-out counts at once.
void GPGCloudSaveSystem::UseDataFolder(const std::filesystem::path& data) {
  // The game-services stand-in of the menu is the platform's signed-in player. Its saved games belong to this
  // player, beside the saved game, and outlast a reboot.
  UseService(
      std::make_unique<FileSavedGames>(data.empty() ? data : data / "saved-games", [] { return MenuScene::signedIn; }));
}

GPGCloudSaveSystem& GPGCloudSaveSystem::Instance(engine::World& world) {
  if (auto* kept = world.FindComponent<GPGCloudSaveSystem>()) return *kept;
  // Without a data folder (a run on a store in memory) the saved games are kept in memory as well.
  if (!Service()) UseDataFolder({});
  engine::Object& o = world.KeptRoot().AddChild("GPGCloudSaveSystem");
  return o.Add<GPGCloudSaveSystem>();
}

void GPGCloudSaveSystem::OnFrame() {
  if (Service()) Service()->Poll();
}

bool GPGCloudSaveSystem::Authenticated() const {
  return Service() && Service()->Authenticated();
}

void GPGCloudSaveSystem::AddData(std::string_view key, const game::Json& value) {
  // Missing tables and keys are created on the way: a current mission outside the initial ten gets
  // a table at the end. A key that exists keeps its place and takes the new value.
  dicData[Tools::GetCurrentMission()][std::string(key)] = value;
}

void GPGCloudSaveSystem::LoadFromCloud() {
  spdlog::info("Loading game progress from the cloud.");
  if (busy_ || !Service()) {
    spdlog::info("A cloud load or save is already under way; this load is refused.");
    return;
  }
  // Both flags are set before Open, since load and save share one completion and m_saving alone
  // tells it which way to go.
  busy_ = true;
  m_saving = false;
  Service()->Open(m_saveName, [this](SavedGameStatus s, const SavedGame& g) { SavedGameOpened(s, g); });
}

void GPGCloudSaveSystem::SaveToCloud() {
  if (!Authenticated()) {
    spdlog::info("Not authenticated!");
    return;
  }
  // A second request would flip m_saving under the first one, turning a load that waits for its
  // open into a save.
  if (busy_) {
    spdlog::info("A cloud load or save is already under way; this save is refused.");
    return;
  }
  spdlog::info("Saving progress to the cloud... filename: {}", m_saveName);
  busy_ = true;
  m_saving = true;
  Service()->Open(m_saveName, [this](SavedGameStatus s, const SavedGame& g) { SavedGameOpened(s, g); });
}

void GPGCloudSaveSystem::SavedGameOpened(SavedGameStatus status, const SavedGame& game) {
  spdlog::info("SavedGameOpened");
  if (status != SavedGameStatus::Success) {
    spdlog::info("Error opening game: {}", StatusName(status));
    busy_ = false;
    return;
  }
  if (!m_saving) {
    // The operation is not over yet: busy_ stays set until SavedGameLoaded.
    Service()->ReadBinaryData(game, [this](SavedGameStatus s, const Bytes& data) { SavedGameLoaded(s, data); });
    return;
  }
  PrintData();
  // Each mission gets an object even when it has no values, as in {"Construction":{},"Lab":{}}, so
  // the result passes the check that loading makes.
  game::Json table = game::Json::object();
  for (const auto& [mission, pairs] : dicData) {
    game::Json& values = table[mission] = game::Json::object();
    for (const auto& [key, value] : pairs) values[key] = value;
  }
  // Must be filled before the commit, because ToBytes reads saveString.
  saveString = vosk::DumpJson(table);
  spdlog::info("saveString: {}", saveString);
  spdlog::info("About to save to cloud: {}", saveString);
  Service()->CommitUpdate(game, ToBytes(), [this](SavedGameStatus s, const SavedGame& g) { SavedGameWritten(s, g); });
}

void GPGCloudSaveSystem::SavedGameLoaded(SavedGameStatus status, const Bytes& data) {
  // Cleared ahead of the status test, so a failed read also lets the next request in.
  busy_ = false;
  if (status != SavedGameStatus::Success) {
    spdlog::warn("Error reading game: {}", StatusName(status));
    return;
  }
  spdlog::info("SaveGameLoaded, success={}", StatusName(status));
  ProcessCloudData(data);
}

void GPGCloudSaveSystem::SavedGameWritten(SavedGameStatus status, const SavedGame& game) {
  busy_ = false;
  if (status != SavedGameStatus::Success) {
    spdlog::warn("Error saving game: {}", StatusName(status));
    return;
  }
  spdlog::info("Game {} written", game.description);
}

void GPGCloudSaveSystem::ProcessCloudData(const Bytes& bytes) {
  // Open creates a missing saved game empty, so a first load ends here and dicData stays as it
  // was.
  if (bytes.empty()) {
    spdlog::info("No data saved to the cloud yet...");
    return;
  }
  spdlog::info("Decoding cloud data from bytes.");
  const std::string text = FromBytes(bytes);
  // Text that does not parse leaves this null, which the test below refuses.
  game::Json parsed;
  try {
    parsed = vosk::ParseJson(text);
  } catch (const game::Json::exception&) {
  }
  // {"Lab":{"a":1}} passes and {"Lab":3} does not. An empty object passes too and leaves dicData
  // without tables.
  const bool tables = parsed.is_object() && std::ranges::all_of(parsed, [](const auto& v) { return v.is_object(); });
  if (!tables) {
    spdlog::warn("The saved game holds no table of missions; nothing is loaded from it.");
    return;
  }
  const std::vector<std::string> missions = Tools::GetAllMissions();
  // Replaces dicData as a whole: a mission absent from the saved game loses its table, the initial
  // ten included.
  MissionTables loaded;
  for (const auto& [mission, pairs] : parsed.items()) {
    // A mission name is a store key: anything but one of the thirteen could overwrite any entry of the save.
    if (std::ranges::find(missions, mission) == missions.end()) {
      spdlog::warn("The saved game names a mission that the game does not have; it is skipped.");
      continue;
    }
    Table& table = loaded[mission];
    for (const auto& [key, value] : pairs.items()) table[key] = value;
  }
  dicData = std::move(loaded);
  PrintData();
  for (const auto& [mission, pairs] : dicData) {
    for (const auto& [key, value] : pairs) {
      // Values go to the mission they are listed under, not to the current one. Other kinds, such
      // as 2.5, null or an array, stay in dicData but are not written to the state.
      if (value.is_boolean())
        Tools::SetPrefBool(mission, key, value.get<bool>());
      else if (value.is_string())
        Tools::SetPrefString(mission, key, value.get<std::string>());
      else if (value.is_number_integer())
        Tools::SetPrefInt(mission, key, value.get<int>());
    }
  }
  spdlog::info("Merging with existing game progress.");
  MergeWith(text);
}

void GPGCloudSaveSystem::MergeWith(const std::string& text) {
  if (text.empty()) {
    spdlog::info("Loaded save string doesn't have any content");
    return;
  }
  saveString = text;
}

void GPGCloudSaveSystem::PrintData() const {
  for (const auto& [mission, pairs] : dicData) {
    spdlog::info("Keys for: {}", mission);
    for (const auto& [key, value] : pairs) spdlog::info("Key: {}, value: {}", key, vosk::DumpJson(value));
  }
}

Bytes GPGCloudSaveSystem::ToBytes() const {
  // Bytes are copied one for one, and FromBytes turns them back into the same chars, so text
  // beyond ASCII survives the round trip.
  return Bytes(saveString.begin(), saveString.end());
}

std::string GPGCloudSaveSystem::FromBytes(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace frontend
