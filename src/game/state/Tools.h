// The game's state as every room, modal and menu reads and writes it: global keys (settings, unlocks) and the keys
// of the current mission, with its progress points. Every write is saved before it returns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/state/Store.h"

namespace game {

class Tools {
 public:
  // Global keys.
  static bool GetPrefGlobalBool(std::string_view key, bool def = false);
  static int GetPrefGlobalInt(std::string_view key, int def = 0);
  static float GetPrefGlobalFloat(std::string_view key, float def = 0);
  static std::string GetPrefGlobalString(std::string_view key, std::string_view def = "");
  static void SetPrefGlobalBool(std::string_view key, bool value);
  static void SetPrefGlobalInt(std::string_view key, int value);
  static void SetPrefGlobalFloat(std::string_view key, float value);
  static void SetPrefGlobalString(std::string_view key, std::string_view value);
  static void DeletePrefsGlobalKey(std::string_view key);
  static bool ExistsPrefKey(std::string_view key);
  static std::string GetCurrentMission();

  // Keys of the current mission.
  static bool GetPrefBool(std::string_view key, bool def = false);
  static int GetPrefInt(std::string_view key, int def = 0);
  static std::string GetPrefString(std::string_view key, std::string_view def = "");
  static std::vector<std::string> GetPrefStringArray(std::string_view key);
  static std::vector<int> GetPrefIntArray(std::string_view key);
  static std::vector<int> GetPrefIntArray(std::string_view key, const std::vector<int>& def);
  static void SetPrefBool(std::string_view key, bool value);
  static void SetPrefInt(std::string_view key, int value);
  static void SetPrefString(std::string_view key, std::string_view value);
  static void SetPrefStringArray(std::string_view key, const std::vector<std::string>& value);
  static void SetPrefIntArray(std::string_view key, const std::vector<int>& value);
  static void DeletePrefsKey(std::string_view key);
  static bool ShowingFinishMission();

  // Keys of a named mission.
  static bool GetPrefBool(std::string_view mission, std::string_view key, bool def);
  static int GetPrefInt(std::string_view mission, std::string_view key, int def);
  static std::string GetPrefString(std::string_view mission, std::string_view key, std::string_view def);
  static std::string GetPrefStringByMission(std::string_view mission, std::string_view key);
  static std::vector<std::string> GetPrefStringArray(std::string_view mission, std::string_view key);
  static void SetPrefBool(std::string_view mission, std::string_view key, bool value);
  static void SetPrefInt(std::string_view mission, std::string_view key, int value);
  static void SetPrefString(std::string_view mission, std::string_view key, std::string_view value);
  static void SetPrefIntArray(std::string_view mission, std::string_view key, const std::vector<int>& value);
  static void DeletePrefsKey(std::string_view mission, std::string_view key);
  static void DeleteAllPrefs(std::string_view mission);
  static Json GetMissionState(std::string_view mission);

  // Progress points.
  static void AddProgressPref(std::string_view key, float weight);
  static bool ContainsProgressPref(std::string_view key);
  static void AddProgressExtraPref(std::string_view key, float weight);
  static void AddReturnProgressPref(std::string_view item);
  static void AddOnceReturnProgressPref(std::string_view item);
  static void RemoveReturnProgressPref(std::string_view item);
  static void RemoveProgressPref(std::string_view key);
  static void RemoveMissionProgressPref(std::string_view key) { RemoveProgressPref(key); }
  static float GetProgressPref(std::string_view key);
  static float GetProgressExtraPref(std::string_view key);
  static float GetProgressCount(std::string_view mission);
  static float GetProgressExtraCount(std::string_view mission);
  static std::vector<std::string> GetProgressList(std::string_view mission);
  static std::vector<std::string> GetProgressExtraList(std::string_view mission);
  static float GetTotalMissionPrefs(std::string_view mission);
  static float GetTotalMissionExrasPrefs(std::string_view mission);
  static int GetMissionPercentage(std::string_view mission);
  static int GetMissionExtrasPercentage(std::string_view mission);
  static std::vector<std::string> GetHelpValues(std::string_view mission);
  static std::vector<std::string> GetAllMissions();

  // Player state.
  static bool IsEmailLoggedIn();
  static void EmailSignOut();
  static int GetCoins();
  static void AddCoins(int n);
  static void AddCoin() { AddCoins(1); }
  static void RemoveCoins(int n) { AddCoins(-n); }
};

// The fixed order of the missions and their unlock keys.
class MissionUtils {
 public:
  static std::string GetNextMission(std::string_view mission);
  static bool IsMissionUnlocked(std::string_view mission);
};

}  // namespace game
