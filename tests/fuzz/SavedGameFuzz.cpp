// The saved game: entries of any text, under the store's global keys and the missions' names, are read by the
// game's state helpers (settings, unlocks, progress, a mission's state) without a crash. Each line of the input is
// one entry: its first byte picks the key, the rest is the payload as the store keeps it, properly encrypted, so
// that the fuzzer reaches what the game makes of it.
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/spdlog.h>
#include "../vosk/TestStore.h"

#include "FuzzTarget.h"
#include "app/MissionList.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/state/PrefsStore.h"
#include "game/state/Tools.h"
#include "vosk/Prefs.h"

namespace {

constexpr std::string_view kStoreKey = "0123456789abcdef";

std::vector<std::string> Keys() {
  std::vector<std::string> keys = {std::string(game::PREFS_CURRENT_MISSION),
                                   std::string(game::PREFS_NEW_GAME),
                                   std::string(game::LAST_SCENE_PLAYED_GLOBAL),
                                   std::string(game::LAST_MISSION_PLAYED_GLOBAL),
                                   std::string(game::PREF_LATEST_MISSION_UNLOCKED),
                                   std::string(game::PREFS_VOLUME_MUSIC),
                                   std::string(game::PREFS_LANGUAGE),
                                   std::string(game::PREFS_LANGUAGE_INDEX),
                                   std::string(game::PREFS_RESOLUTION),
                                   std::string(game::PREFS_FULLSCREEN),
                                   std::string(game::COINS),
                                   std::string(game::EmailLogin)};
  for (const game::Mission* mission : app::Missions()) {
    keys.emplace_back(mission->name);
    keys.push_back(std::string(game::PREFS_MISSION_FINISHED) + std::string(mission->name));
  }
  return keys;
}

void ReadEverything(const std::vector<std::string>& keys) {
  using namespace game;
  for (const std::string& key : keys) {
    (void)Tools::GetPrefGlobalBool(key);
    (void)Tools::GetPrefGlobalInt(key);
    (void)Tools::GetPrefGlobalFloat(key);
    (void)Tools::GetPrefGlobalString(key);
  }
  (void)Tools::GetCurrentMission();
  (void)Tools::GetCoins();
  (void)Tools::IsEmailLoggedIn();
  (void)Tools::GetPrefStringArray(LAST_SCENE_PLAYED);
  (void)Tools::GetPrefIntArray(LAST_SCENE_PLAYED);
  for (const Mission* m : app::Missions()) {
    const std::string_view name = m->name;
    (void)Tools::GetMissionState(name);
    (void)Tools::GetProgressCount(name);
    (void)Tools::GetProgressExtraCount(name);
    (void)Tools::GetProgressList(name);
    (void)Tools::GetProgressExtraList(name);
    (void)Tools::GetMissionPercentage(name);
    (void)Tools::GetMissionExtrasPercentage(name);
    (void)Tools::GetHelpValues(name);
    (void)Tools::GetPrefString(name, LAST_SCENE_PLAYED, "");
    (void)Tools::GetPrefBool(name, PREFS_SUCCESS, false);
    (void)Tools::GetPrefInt(name, PREFS_SUCCESS, 0);
    (void)Tools::GetPrefStringArray(name, HELP_CIRCLE);
    (void)MissionUtils::IsMissionUnlocked(name);
    (void)MissionUtils::GetNextMission(name);
    for (const std::string_view key : m->stateKeys) (void)Tools::GetPrefString(name, key, "");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (spdlog::set_level(spdlog::level::off), true);  // a log line an input is slow
  (void)quiet;
  static const std::vector<std::string> keys = Keys();
  static engine::World world(engine::WorldSetup{});
  auto preferences = std::make_unique<vosk::test::MemoryPreferences>();
  vosk::Prefs raw(*preferences, vosk::PrefsEntry(std::string(kStoreKey)));
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    if (line.empty()) continue;
    raw.SetString(keys[static_cast<unsigned char>(line[0]) % keys.size()], line.substr(1));
  }
  auto store = std::make_shared<game::PrefsStore>(std::move(preferences), std::string(kStoreKey));
  game::Game game(game::Game::Setup{world, store, app::Missions()});
  ReadEverything(keys);
  return 0;
}
