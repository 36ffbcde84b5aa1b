/*
 * Turns typed reads and writes into JSON entries of the current game's store. A global key is an
 * entry of its own, while a mission's state is one JSON object stored under the mission's name, so
 * a global key must never equal a mission name. Changing a mission key reads the whole object,
 * alters a member and writes the object back. Progress points sit in two maps inside that object,
 * and their sums are set against the totals of the game's mission table. Calls that name no
 * mission look up the current one in the store each time.
 */
#include "game/state/Tools.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "game/Constants.h"
#include "game/Game.h"

namespace game {

namespace {

// Asked for on each call, so no reference to an earlier game's store is kept.
Store& S() {
  return Game::Current().GetStore();
}

// Numbers are true unless 0. Of strings only "true" counts, in either case: "True" is true, "1" is
// false. Null, arrays and objects are false.
bool AsBool(const Json& v) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0;
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s == "true";
  }
  return false;
}

int AsInt(const Json& v) {
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (v.is_number()) {
    const double d = v.get<double>();
    if (std::isnan(d)) return 0;
    // Converting an out-of-range double to int is undefined, so it is clamped first: -2.7 gives -2
    // and 3000000000 gives 2147483647.
    return static_cast<int>(std::clamp(std::trunc(d), -2147483648.0, 2147483647.0));
  }
  // atoi reads the leading digits and gives 0 when there are none: "12abc" is 12, "abc" is 0.
  if (v.is_string()) return std::atoi(v.get<std::string>().c_str());
  return 0;
}

float AsFloat(const Json& v) {
  if (v.is_number()) return v.get<float>();
  if (v.is_boolean()) return v.get<bool>() ? 1.0f : 0.0f;
  if (v.is_string()) return std::strtof(v.get<std::string>().c_str(), nullptr);
  return 0;
}

// A 32-bit float as the shortest decimal that reads back as it: 0.1f is stored as 0.1, not 0.10000000149.
Json FloatJson(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  // to_chars writes no terminator, so the text is cut at its end before strtod reads it.
  return std::strtod(std::string(text, end).c_str(), nullptr);
}

// dump would put quotes around a string, so strings are taken as they are; other values become
// their JSON text, such as 5 to "5".
std::string AsString(const Json& v) {
  return v.is_string() ? v.get<std::string>() : v.dump();
}

std::string Current() {
  return Tools::GetCurrentMission();
}

// Returns a copy, so a change counts only once it is Set again. An absent or non-object entry
// comes back as an empty object, which callers can search or add to without a test.
Json State(std::string_view mission) {
  const auto entry = S().Get(mission);
  if (!entry || !entry->is_object()) return Json::object();
  return *entry;
}

// The pointer leads into the given state, so callers keep that state in a local variable while
// they use it.
const Json* Member(const Json& state, std::string_view key) {
  const auto it = state.find(key);
  return it == state.end() ? nullptr : &*it;
}

// The other members survive because the whole object is read first and written back.
void WriteMember(std::string_view mission, std::string_view key, Json value) {
  Json state = State(mission);
  state[std::string(key)] = std::move(value);
  S().Set(mission, state);
  S().Save();
}

void WriteNested(std::string_view mission, std::string_view map, std::string_view key, float value) {
  Json state = State(mission);
  Json& nested = state[std::string(map)];
  // A missing map has just been created as null by the lookup above; it, or a value of another
  // kind, becomes an empty object before the key is set.
  if (!nested.is_object()) nested = Json::object();
  nested[std::string(key)] = FloatJson(value);
  S().Set(mission, state);
  S().Save();
}

void RemoveNested(std::string_view mission, std::string_view map, std::string_view key) {
  Json state = State(mission);
  const auto it = state.find(map);
  // Without the map there is nothing to write or save.
  if (it == state.end() || !it->is_object()) return;
  it->erase(std::string(key));
  S().Set(mission, state);
  S().Save();
}

float Sum(std::string_view mission, std::string_view map) {
  const Json state = State(mission);
  const Json* m = Member(state, map);
  if (!m || !m->is_object()) return 0;
  float sum = 0;
  for (const auto& [key, value] : m->items()) sum += AsFloat(value);
  return sum;
}

// The names come in the order in which they were first stored, because Json is the ordered kind.
std::vector<std::string> Keys(std::string_view mission, std::string_view map) {
  const Json state = State(mission);
  const Json* m = Member(state, map);
  std::vector<std::string> keys;
  if (m && m->is_object())
    for (const auto& [key, value] : m->items()) keys.push_back(key);
  return keys;
}

// The fraction is cut off, not rounded, and nothing caps the result: 2 of 3 gives 66, 5 of 4 gives
// 125.
int Percentage(float points, float total) {
  return static_cast<int>(points * 100.0f / total);
}

}  // namespace

// The default stands in only for an entry that cannot be read; a stored value of another type is
// converted instead. The other global getters do the same.
bool Tools::GetPrefGlobalBool(std::string_view key, bool def) {
  const auto v = S().Get(key);
  return v ? AsBool(*v) : def;
}
int Tools::GetPrefGlobalInt(std::string_view key, int def) {
  const auto v = S().Get(key);
  return v ? AsInt(*v) : def;
}
float Tools::GetPrefGlobalFloat(std::string_view key, float def) {
  const auto v = S().Get(key);
  return v ? AsFloat(*v) : def;
}
std::string Tools::GetPrefGlobalString(std::string_view key, std::string_view def) {
  const auto v = S().Get(key);
  return v ? AsString(*v) : std::string(def);
}
void Tools::SetPrefGlobalBool(std::string_view key, bool value) {
  S().Set(key, value);
  S().Save();
}
void Tools::SetPrefGlobalInt(std::string_view key, int value) {
  S().Set(key, value);
  S().Save();
}
void Tools::SetPrefGlobalFloat(std::string_view key, float value) {
  S().Set(key, FloatJson(value));
  S().Save();
}
void Tools::SetPrefGlobalString(std::string_view key, std::string_view value) {
  S().Set(key, std::string(value));
  S().Save();
}
void Tools::DeletePrefsGlobalKey(std::string_view key) {
  S().Delete(key);
  S().Save();
}
bool Tools::ExistsPrefKey(std::string_view key) {
  return S().Get(key).has_value();
}
// Has to read a global key: the mission getters ask for this name before they can find their
// state.
std::string Tools::GetCurrentMission() {
  return GetPrefGlobalString(PREFS_CURRENT_MISSION, DEFAULT_MISSION);
}

bool Tools::GetPrefBool(std::string_view key, bool def) {
  return GetPrefBool(Current(), key, def);
}
int Tools::GetPrefInt(std::string_view key, int def) {
  return GetPrefInt(Current(), key, def);
}
std::string Tools::GetPrefString(std::string_view key, std::string_view def) {
  return GetPrefString(Current(), key, def);
}
std::vector<std::string> Tools::GetPrefStringArray(std::string_view key) {
  return GetPrefStringArray(Current(), key);
}
std::vector<int> Tools::GetPrefIntArray(std::string_view key) {
  return GetPrefIntArray(key, {});
}
std::vector<int> Tools::GetPrefIntArray(std::string_view key, const std::vector<int>& def) {
  const Json state = State(Current());
  const Json* v = Member(state, key);
  // A stored empty array is returned as empty, not replaced by the default. Elements are converted
  // one by one, so [1, "2", null] gives 1, 2, 0.
  if (!v || !v->is_array()) return def;
  std::vector<int> out;
  for (const auto& e : *v) out.push_back(AsInt(e));
  return out;
}
void Tools::SetPrefBool(std::string_view key, bool value) {
  SetPrefBool(Current(), key, value);
}
void Tools::SetPrefInt(std::string_view key, int value) {
  SetPrefInt(Current(), key, value);
}
void Tools::SetPrefString(std::string_view key, std::string_view value) {
  SetPrefString(Current(), key, value);
}
void Tools::SetPrefStringArray(std::string_view key, const std::vector<std::string>& value) {
  WriteMember(Current(), key, value);
}
void Tools::SetPrefIntArray(std::string_view key, const std::vector<int>& value) {
  SetPrefIntArray(Current(), key, value);
}
void Tools::DeletePrefsKey(std::string_view key) {
  DeletePrefsKey(Current(), key);
}
bool Tools::ShowingFinishMission() {
  return GetPrefBool(PREFS_SHOWING_FINISH_MISSION, false);
}

bool Tools::GetPrefBool(std::string_view mission, std::string_view key, bool def) {
  const Json state = State(mission);
  const Json* v = Member(state, key);
  return v ? AsBool(*v) : def;
}
int Tools::GetPrefInt(std::string_view mission, std::string_view key, int def) {
  const Json state = State(mission);
  const Json* v = Member(state, key);
  return v ? AsInt(*v) : def;
}
std::string Tools::GetPrefString(std::string_view mission, std::string_view key, std::string_view def) {
  const Json state = State(mission);
  const Json* v = Member(state, key);
  return v ? AsString(*v) : std::string(def);
}
// Needed as a name of its own, since GetPrefString with two strings takes them as key and default.
std::string Tools::GetPrefStringByMission(std::string_view mission, std::string_view key) {
  return GetPrefString(mission, key, "");
}
std::vector<std::string> Tools::GetPrefStringArray(std::string_view mission, std::string_view key) {
  const Json state = State(mission);
  const Json* v = Member(state, key);
  std::vector<std::string> out;
  if (v && v->is_array())
    for (const auto& e : *v) out.push_back(AsString(e));
  return out;
}
void Tools::SetPrefBool(std::string_view mission, std::string_view key, bool value) {
  WriteMember(mission, key, value);
}
void Tools::SetPrefInt(std::string_view mission, std::string_view key, int value) {
  WriteMember(mission, key, value);
}
void Tools::SetPrefString(std::string_view mission, std::string_view key, std::string_view value) {
  WriteMember(mission, key, std::string(value));
}
void Tools::SetPrefIntArray(std::string_view mission, std::string_view key, const std::vector<int>& value) {
  WriteMember(mission, key, value);
}
void Tools::DeletePrefsKey(std::string_view mission, std::string_view key) {
  Json state = State(mission);
  // An absent key costs no write and no save.
  if (!state.contains(key)) return;
  state.erase(std::string(key));
  S().Set(mission, state);
  S().Save();
}
// Drops the mission's keys and both progress maps together, as they share one entry. Global keys
// stay, its unlock key among them.
void Tools::DeleteAllPrefs(std::string_view mission) {
  S().Delete(mission);
  S().Save();
}
Json Tools::GetMissionState(std::string_view mission) {
  return State(mission);
}
// The progress maps are members like the others, so each adds one name here and one to the count.
std::vector<std::string> Tools::GetPrefsMission(std::string_view mission) {
  std::vector<std::string> names;
  const Json state = State(mission);
  if (state.is_object())
    for (const auto& [name, value] : state.items()) names.push_back(name);
  return names;
}
int Tools::GetPrefsMissionCount(std::string_view mission) {
  return static_cast<int>(GetPrefsMission(mission).size());
}
int Tools::GetPrefsMissionCount() {
  return GetPrefsMissionCount(Current());
}
void Tools::DeleteAllPrefs() {
  DeleteAllPrefs(Current());
}

// Adding a key again replaces its weight rather than adding to it, so the sum does not grow by
// repetition. The game is told only when the key was not there before.
void Tools::AddProgressPref(std::string_view key, float weight) {
  // Must be asked before the write, after which the key is always present.
  const bool isNew = !ContainsProgressPref(key);
  const std::string mission = Current();
  WriteNested(mission, "Progress", key, weight);
  if (!isNew) return;
  bool isHint = false;
  for (const auto& hint : GetHelpValues(mission)) isHint = isHint || hint == key;
  // Comes after the save, so whatever the game does here already finds the new point in the store.
  Game::Current().ProgressEarned(key, isHint);
}
bool Tools::ContainsProgressPref(std::string_view key) {
  const Json state = State(Current());
  const Json* m = Member(state, "Progress");
  // Presence decides, not the weight: a key stored with 0 is contained.
  return m && m->is_object() && m->contains(key);
}
void Tools::AddProgressExtraPref(std::string_view key, float weight) {
  WriteNested(Current(), "ProgressExtra", key, weight);
}
// The item's name makes the key, so returning "rope" twice still leaves one "returned_item_rope"
// of 0.5.
void Tools::AddReturnProgressPref(std::string_view item) {
  AddProgressExtraPref("returned_item_" + std::string(item), 0.5f);
}
// The flag lies outside the map of extras, so RemoveReturnProgressPref takes the points away but
// not the flag, and a later call here adds nothing.
void Tools::AddOnceReturnProgressPref(std::string_view item) {
  const std::string flag = "item_forced_" + std::string(item);
  if (GetPrefBool(flag, false)) return;
  SetPrefBool(flag, true);
  AddReturnProgressPref(item);
}
void Tools::RemoveReturnProgressPref(std::string_view item) {
  RemoveNested(Current(), "ProgressExtra", "returned_item_" + std::string(item));
}
void Tools::RemoveProgressPref(std::string_view key) {
  RemoveNested(Current(), "Progress", key);
}
// Gives 0 for an absent key as well as for a weight of 0; ContainsProgressPref tells them apart.
float Tools::GetProgressPref(std::string_view key) {
  const Json state = State(Current());
  const Json* m = Member(state, "Progress");
  const Json* v = m && m->is_object() ? Member(*m, key) : nullptr;
  return v ? AsFloat(*v) : 0;
}
float Tools::GetProgressExtraPref(std::string_view key) {
  const Json state = State(Current());
  const Json* m = Member(state, "ProgressExtra");
  const Json* v = m && m->is_object() ? Member(*m, key) : nullptr;
  return v ? AsFloat(*v) : 0;
}
float Tools::GetProgressCount(std::string_view mission) {
  return Sum(mission, "Progress");
}
float Tools::GetProgressExtraCount(std::string_view mission) {
  return Sum(mission, "ProgressExtra");
}
std::vector<std::string> Tools::GetProgressList(std::string_view mission) {
  return Keys(mission, "Progress");
}
std::vector<std::string> Tools::GetProgressExtraList(std::string_view mission) {
  return Keys(mission, "ProgressExtra");
}
float Tools::GetTotalMissionPrefs(std::string_view mission) {
  const Mission* m = Game::Current().FindMission(mission);
  // An unknown mission counts as 1 point, so the percentage never divides by a missing total: with
  // no points stored it is 0.
  return m ? m->totalPoints : 1;
}
float Tools::GetTotalMissionExrasPrefs(std::string_view mission) {
  const Mission* m = Game::Current().FindMission(mission);
  return m ? m->totalExtras : 1;
}
int Tools::GetMissionPercentage(std::string_view mission) {
  return Percentage(GetProgressCount(mission), GetTotalMissionPrefs(mission));
}
int Tools::GetMissionExtrasPercentage(std::string_view mission) {
  return Percentage(GetProgressExtraCount(mission), GetTotalMissionExrasPrefs(mission));
}
std::vector<std::string> Tools::GetHelpValues(std::string_view mission) {
  std::vector<std::string> out;
  if (const Mission* m = Game::Current().FindMission(mission))
    for (const auto& h : m->hints) out.emplace_back(h);
  return out;
}
std::vector<std::string> Tools::GetAllMissions() {
  std::vector<std::string> out;
  for (const Mission* m : Game::Current().Missions()) out.emplace_back(m->name);
  return out;
}

namespace {
// With no language stored this compares against "en", so the four tests below are all false.
bool LanguageIs(std::string_view code) {
  return Tools::GetPrefGlobalString(PREFS_LANGUAGE, "en") == code;
}
}  // namespace
bool Tools::IsArabicLanguage() {
  return LanguageIs("ar");
}
bool Tools::IsKoreanLanguage() {
  // The match is exact and the codes are not the ISO 639 ones, which would be ko, zh and ja for
  // Korean, Chinese and Japanese.
  return LanguageIs("kr");
}
bool Tools::IsChineseLanguage() {
  return LanguageIs("ch");
}
bool Tools::IsJapaneseLanguage() {
  return LanguageIs("jp");
}

bool Tools::IsEmailLoggedIn() {
  return GetPrefGlobalBool(EmailLogin, false);
}
// Deletes the keys instead of writing false, so ExistsPrefKey no longer finds them either.
void Tools::EmailSignOut() {
  DeletePrefsGlobalKey(EmailLogin);
  DeletePrefsGlobalKey(EmailConfirmed);
  DeletePrefsGlobalKey(EmailSent);
}
int Tools::GetCoins() {
  return GetPrefGlobalInt(COINS, DEF_COINS);
}
void Tools::AddCoins(int n) {
  // Until coins are first stored the count reads as DEF_COINS, so the first call stores that
  // default plus n.
  SetPrefGlobalInt(COINS, GetCoins() + n);
}

std::string MissionUtils::GetNextMission(std::string_view mission) {
  const auto missions = Game::Current().Missions();
  // Writing i + 1 < size keeps an empty list from wrapping around, as size - 1 would. Of A, B, C,
  // A leads to B; the last mission and an unknown name fall through and return themselves.
  for (size_t i = 0; i + 1 < missions.size(); ++i)
    if (missions[i]->name == mission) return std::string(missions[i + 1]->name);
  return std::string(mission);
}

// The key is global, the mission's name plus a suffix, so it can be read without the mission's
// state.
bool MissionUtils::IsMissionUnlocked(std::string_view mission) {
  return Tools::GetPrefGlobalBool(std::string(mission) + "_unlocked", false);
}

}  // namespace game
