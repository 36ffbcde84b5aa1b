// The game's state as every room, modal and menu reads and writes it: global keys (settings, unlocks) and the keys
// of the current mission, with its progress points. Every write is saved before it returns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/state/Store.h"

namespace game {

// Tools is a namespace so that the presentation helpers (game/room/Fades.h) can join it.
namespace Tools {

// Global keys.
bool GetPrefGlobalBool(std::string_view key, bool def = false);
int GetPrefGlobalInt(std::string_view key, int def = 0);
float GetPrefGlobalFloat(std::string_view key, float def = 0);
std::string GetPrefGlobalString(std::string_view key, std::string_view def = "");
void SetPrefGlobalBool(std::string_view key, bool value);
void SetPrefGlobalInt(std::string_view key, int value);
void SetPrefGlobalFloat(std::string_view key, float value);
void SetPrefGlobalString(std::string_view key, std::string_view value);
void DeletePrefsGlobalKey(std::string_view key);
bool ExistsPrefKey(std::string_view key);
std::string GetCurrentMission();

// Keys of the current mission.
bool GetPrefBool(std::string_view key, bool def = false);
int GetPrefInt(std::string_view key, int def = 0);
std::string GetPrefString(std::string_view key, std::string_view def = "");
std::vector<std::string> GetPrefStringArray(std::string_view key);
std::vector<int> GetPrefIntArray(std::string_view key);
std::vector<int> GetPrefIntArray(std::string_view key, const std::vector<int>& def);
void SetPrefBool(std::string_view key, bool value);
void SetPrefInt(std::string_view key, int value);
void SetPrefString(std::string_view key, std::string_view value);
void SetPrefStringArray(std::string_view key, const std::vector<std::string>& value);
void SetPrefIntArray(std::string_view key, const std::vector<int>& value);
void DeletePrefsKey(std::string_view key);
bool ShowingFinishMission();

// Keys of a named mission.
bool GetPrefBool(std::string_view mission, std::string_view key, bool def);
int GetPrefInt(std::string_view mission, std::string_view key, int def);
std::string GetPrefString(std::string_view mission, std::string_view key, std::string_view def);
std::string GetPrefStringByMission(std::string_view mission, std::string_view key);
std::vector<std::string> GetPrefStringArray(std::string_view mission, std::string_view key);
void SetPrefBool(std::string_view mission, std::string_view key, bool value);
void SetPrefInt(std::string_view mission, std::string_view key, int value);
void SetPrefString(std::string_view mission, std::string_view key, std::string_view value);
void SetPrefIntArray(std::string_view mission, std::string_view key, const std::vector<int>& value);
void DeletePrefsKey(std::string_view mission, std::string_view key);
void DeleteAllPrefs(std::string_view mission);
Json GetMissionState(std::string_view mission);
// The names of the keys a mission has stored, in stored order, and how many there are; without a mission, the current
// one.
std::vector<std::string> GetPrefsMission(std::string_view mission);
int GetPrefsMissionCount(std::string_view mission);
int GetPrefsMissionCount();
void DeleteAllPrefs();

// Progress points.
void AddProgressPref(std::string_view key, float weight);
bool ContainsProgressPref(std::string_view key);
void AddProgressExtraPref(std::string_view key, float weight);
void AddReturnProgressPref(std::string_view item);
void AddOnceReturnProgressPref(std::string_view item);
void RemoveReturnProgressPref(std::string_view item);
void RemoveProgressPref(std::string_view key);
inline void RemoveMissionProgressPref(std::string_view key) {
  RemoveProgressPref(key);
}
float GetProgressPref(std::string_view key);
float GetProgressExtraPref(std::string_view key);
float GetProgressCount(std::string_view mission);
float GetProgressExtraCount(std::string_view mission);
std::vector<std::string> GetProgressList(std::string_view mission);
std::vector<std::string> GetProgressExtraList(std::string_view mission);
float GetTotalMissionPrefs(std::string_view mission);
float GetTotalMissionExrasPrefs(std::string_view mission);
int GetMissionPercentage(std::string_view mission);
int GetMissionExtrasPercentage(std::string_view mission);
std::vector<std::string> GetHelpValues(std::string_view mission);
std::vector<std::string> GetAllMissions();

// Player state. The language tests are for what a script needs besides its texts: direction, line breaking, fonts.
bool IsArabicLanguage();
bool IsKoreanLanguage();
bool IsChineseLanguage();
bool IsJapaneseLanguage();
bool IsEmailLoggedIn();
void EmailSignOut();
int GetCoins();
void AddCoins(int n);
inline void AddCoin() {
  AddCoins(1);
}
inline void RemoveCoins(int n) {
  AddCoins(-n);
}

// A job's first room may put its fax up here. The rooms of this game show the fax on the briefing instead, so the
// hook shows nothing.
inline void ShowFax() {}
}  // namespace Tools

// The fixed order of the missions and their unlock keys.
namespace MissionUtils {

std::string GetNextMission(std::string_view mission);
bool IsMissionUnlocked(std::string_view mission);
}  // namespace MissionUtils

}  // namespace game
