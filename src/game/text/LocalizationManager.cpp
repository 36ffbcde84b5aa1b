/*
 * Loads a language's table and script, each with an English one behind it when the language is not
 * English itself, and looks a key up in the first before the second. The two loads are separate:
 * one replaces the tables, the other the scripts, and both record the language asked for, which
 * may differ from the one read. Before any load the getters still answer, with the key or with
 * nothing. Fetching a dialog or shout can rewrite its lines in the script, through the Arabic
 * overrides.
 */
#include "game/text/LocalizationManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/text/ArabicOverride.h"
#include "game/text/Languages.h"
#include "game/text/TextFile.h"
#include "game/text/TextFormat.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Only the 13 codes reach a path; anything else reads English.
std::string_view SafeLanguage(std::string_view language) {
  // The result may view the caller's own text, so it must not outlive the argument. "ar" is not
  // among the codes and gives "en".
  return FindLanguage(language) ? language : kDefaultLanguage;
}

std::string TableFileName(std::string_view code) {
  return std::string(code) + "/localizedText_" + std::string(code) + ".json";
}

// `mission` must already be the lower-case name from MissionFileName: "war" in "de" gives
// "de/war_dialogs_de.json".
std::string ScriptFileName(std::string_view code, const std::string& mission) {
  return std::string(code) + "/" + mission + "_dialogs_" + std::string(code) + ".json";
}

template <typename Records>
auto FindLast(Records& records, const std::string& key) {
  // Searching backwards lets the later of two records with the same key win. A record without a
  // key never matches. The pointer leads into the script's vector and is valid only while that
  // script stays loaded.
  const auto found = std::ranges::find(records.rbegin(), records.rend(), key, [](const auto& r) { return r.key; });
  return found == records.rend() ? nullptr : &*found;
}

template <typename Records>
auto FindFirst(Records& records, const std::string& key) {
  const auto found = std::ranges::find(records, key, [](const auto& r) { return r.key; });
  return found == records.end() ? nullptr : &*found;
}

}  // namespace

LocalizationManager::LocalizationManager(std::filesystem::path contentDir)
    : textsDir_(std::move(contentDir) / "texts") {}

bool LocalizationManager::HasFile(const std::string& name) const {
  // The error_code overload does not throw: a path that cannot be examined counts as absent, and
  // the loads then fall back to English.
  std::error_code error;
  return std::filesystem::is_regular_file(textsDir_ / name, error);
}

std::optional<std::string> LocalizationManager::ReadFile(const std::string& name) const {
  return ReadTextFile(textsDir_ / name, name);
}

void LocalizationManager::LoadLocalizedText(std::string_view language) {
  // Kept as asked, not as resolved, because ApplyArabicOverride must still see "ar" when the files
  // read are English.
  requestedLanguage_ = language;
  // Stays false if ReadTable throws, since it is set again only after the last table is in.
  isReady_ = false;
  localizedText_.clear();
  englishText_.clear();
  std::string_view code = SafeLanguage(language);
  if (code != kDefaultLanguage && !HasFile(TableFileName(code))) code = kDefaultLanguage;
  tableLanguage_ = code;
  ReadTable(code, localizedText_);
  // A missing English table is tolerated here, as a mere fallback, but ReadTable throws when
  // English is the main table.
  if (code != kDefaultLanguage && HasFile(TableFileName(kDefaultLanguage))) {
    ReadTable(kDefaultLanguage, englishText_);
  }
  isReady_ = true;
}

void LocalizationManager::ReadTable(std::string_view code, Table& table) {
  const std::string name = TableFileName(code);
  const std::optional<std::string> text = ReadFile(name);
  if (!text) throw TextFileError(name + ": missing");
  Json root;
  try {
    root = Json::parse(*text);
  } catch (const Json::exception& error) {  // a number too large for a double, too, is no JSON here
    throw TextFileError(name + ": not JSON: " + error.what());
  }
  const auto items = root.is_object() ? root.find("items") : root.end();
  if (!root.is_object() || items == root.end() || !items->is_array()) {
    throw TextFileError(name + ": \"items\" is absent or not an array");
  }
  for (std::size_t i = 0; i < items->size(); ++i) {
    const Json& item = (*items)[i];
    const std::string where = name + ": item " + std::to_string(i + 1);
    if (!item.is_object() || !item.contains("key") || !item["key"].is_string()) {
      throw TextFileError(where + ": has no text \"key\"");
    }
    const std::string key = item["key"].get<std::string>();
    const auto value = item.find("value");
    // An absent "value" is stored as an empty text, while null or a number is refused.
    if (value != item.end() && !value->is_string())
      throw TextFileError(where + " (\"" + key + "\"): \"value\" is not a text");
    // emplace never overwrites, so a repeated key leaves the earlier text in the table and raises
    // the error.
    if (!table.emplace(key, value == item.end() ? "" : value->get<std::string>()).second) {
      throw TextFileError(where + " (\"" + key + "\"): the key is repeated");
    }
  }
}

void LocalizationManager::LoadLocalizedJsonDialogs(std::string_view language, std::string_view mission) {
  requestedLanguage_ = language;
  // Dropped before the mission is even checked, so that no failure leaves the previous mission's
  // script in use.
  script_.reset();
  englishScript_.reset();
  const std::optional<std::string> fileMission = MissionFileName(mission);
  if (!fileMission) throw TextFileError("no dialog script for the unknown mission \"" + std::string(mission) + "\"");
  std::string_view code = SafeLanguage(language);
  if (code != kDefaultLanguage && !HasFile(ScriptFileName(code, *fileMission))) code = kDefaultLanguage;
  // Both scripts are parsed into locals and stored together at the end; a fault in the English one
  // therefore also keeps the chosen language's script out.
  Script script = ReadScript(code, *fileMission);
  std::optional<Script> english;
  if (code != kDefaultLanguage && HasFile(ScriptFileName(kDefaultLanguage, *fileMission))) {
    english = ReadScript(kDefaultLanguage, *fileMission);
  }
  script_ = std::move(script);
  englishScript_ = std::move(english);
  isReady_ = true;
}

Script LocalizationManager::ReadScript(std::string_view code, const std::string& mission) const {
  const std::string name = ScriptFileName(code, mission);
  const std::optional<std::string> text = ReadFile(name);
  if (!text) throw TextFileError(name + ": missing");
  return ParseScript(*text, name);
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
  // An entry with an empty text counts as found and hides both the English text and the key.
  if (const auto found = localizedText_.find(key); found != localizedText_.end()) return found->second;
  if (const auto found = englishText_.find(key); found != englishText_.end()) return found->second;
  return key;
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key,
                                                   std::span<const std::string> parameters) const {
  // A key without a text is itself used as the pattern, so a stray brace in it raises
  // TextFormatError too.
  return FormatText(GetLocalizedValue(key), parameters);
}

std::optional<Dialog> LocalizationManager::GetDialog(const std::string& key) const {
  // The fallback works on whole dialogs: lines of the two languages are never mixed within one.
  const Dialog* found = script_ ? FindLast(script_->dialogs, key) : nullptr;
  if (!found && englishScript_) found = FindLast(englishScript_->dialogs, key);
  if (!found) return std::nullopt;
  // Writes to the script's shared lines, so copies handed out earlier change as well.
  ApplyArabicOverride(key, found->lines);
  return found->Clone();
}

std::optional<OptionDialog> LocalizationManager::GetOptionDialog(const std::string& key) const {
  const OptionDialog* found = script_ ? FindFirst(script_->optionDialogs, key) : nullptr;
  if (!found && englishScript_) found = FindFirst(englishScript_->optionDialogs, key);
  if (!found) return std::nullopt;
  // Removing a choice from the copy leaves the script alone, but editing a choice changes the
  // script's, because the OptionLine records are shared.
  return found->Clone();
}

Shout* LocalizationManager::GetShout(const std::string& key) {
  Shout* found = script_ ? FindLast(script_->shouts, key) : nullptr;
  if (!found && englishScript_) found = FindLast(englishScript_->shouts, key);
  if (found) ApplyArabicOverride(key, found->lines);
  return found;
}

void LocalizationManager::ApplyArabicOverride(const std::string& key,
                                              std::span<const std::shared_ptr<Line>> lines) const {
  if (requestedLanguage_ != kArabicLanguage) return;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string lineKey = i == 0 ? key : key + "." + std::to_string(i);
    if (const auto text = FindArabicOverride(lineKey)) {
      lines[i]->value = std::string(*text);
    } else if (i == 0) {
      // Without a text for the first line the entry has no override and the rest are skipped. A
      // later line without one merely keeps its own text.
      return;
    }
  }
}

}  // namespace game
