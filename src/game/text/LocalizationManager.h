// The store of every text the player reads: the text table of the chosen language and the dialog script of the
// mission in play. A language or mission without its own file, and an entry that a language lacks, read English;
// a text that no file has reads as its key, so a gap shows on screen instead of stopping the game.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/text/Script.h"

namespace game {

class LocalizationManager {
 public:
  // `contentDir` holds the baked "texts/<code>/" folders.
  explicit LocalizationManager(std::filesystem::path contentDir);

  // Reads the text table of `language`. A code that is not one of the 13, or one without a text file, reads the
  // English table. A malformed file raises TextFileError; the entries read before the fault stay.
  void LoadLocalizedText(std::string_view language);
  // Reads the dialog script of `mission` in `language`, with the English script behind it. An unknown mission or
  // a malformed file raises TextFileError and leaves the store without a script.
  void LoadLocalizedJsonDialogs(std::string_view language, std::string_view mission);

  // The text of `key`; the key itself when no table has it.
  std::string GetLocalizedValue(const std::string& key) const;
  // The same with "{0}", "{1}" ... filled from `parameters`; a bad placeholder raises TextFormatError.
  std::string GetLocalizedValue(const std::string& key, std::span<const std::string> parameters) const;

  // A copy of the last dialog with this key, sharing its lines with the script; nothing without one.
  std::optional<Dialog> GetDialog(const std::string& key) const;
  // A copy of the first option menu with this key; nothing without one.
  std::optional<OptionDialog> GetOptionDialog(const std::string& key) const;
  // The script's own record of the last shout with this key; none without one.
  Shout* GetShout(const std::string& key);

  // Some table has a text for the key (a text may read like its key: "Yes").
  bool HasText(const std::string& key) const { return localizedText_.contains(key) || englishText_.contains(key); }

  bool GetIsReady() const { return isReady_; }
  bool HasScript() const { return script_.has_value(); }
  // The code whose files the table was read from: "en" after a fallback.
  const std::string& TableLanguage() const { return tableLanguage_; }

 private:
  using Table = std::unordered_map<std::string, std::string>;

  bool HasFile(const std::string& name) const;
  std::optional<std::string> ReadFile(const std::string& name) const;
  void ReadTable(std::string_view code, Table& table);
  Script ReadScript(std::string_view code, const std::string& name) const;
  void ApplyArabicOverride(const std::string& key, std::span<const std::shared_ptr<Line>> lines) const;

  std::filesystem::path textsDir_;
  std::string requestedLanguage_;
  std::string tableLanguage_;
  Table localizedText_;
  Table englishText_;  // behind another language's table
  std::optional<Script> script_;
  std::optional<Script> englishScript_;  // behind another language's script
  bool isReady_ = false;
};

}  // namespace game
