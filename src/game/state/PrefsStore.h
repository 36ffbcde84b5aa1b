// The saved game as the game reads and writes it: JSON values by key, each kept encrypted and tagged in the
// preference file, and whole records indexed beside them. An entry that fails its check reads as absent.
#pragma once

#include <memory>
#include <string>

#include "engine/PreferenceStore.h"
#include "game/state/Store.h"
#include "vosk/Prefs.h"
#include "vosk/PrefsNew.h"

namespace game {

class PrefsStore final : public Store {
 public:
  PrefsStore(std::unique_ptr<engine::PreferenceStore> file, std::string storeKey);

  std::optional<Json> Get(std::string_view key) const override;
  void Set(std::string_view key, const Json& value) override;
  void Delete(std::string_view key) override;
  void Save() override;
  bool SaveFailed() const override { return file_->SaveFailed(); }
  // Records go through the record store: the same entries, listed in its "_keys" index, and an entry that is
  // forged or cannot be decrypted is reported as the store reports it.
  std::optional<Json> GetRecord(std::string_view key) const override;
  void SetRecord(std::string_view key, const Json& value) override;
  void DeleteRecord(std::string_view key) override;

  engine::PreferenceStore& File() { return *file_; }
  // The same entries as the backend client reads them (its player id lives among them).
  vosk::Prefs& VoskPrefs() { return prefs_; }

 private:
  std::unique_ptr<engine::PreferenceStore> file_;
  vosk::Prefs prefs_;
  vosk::PrefsNew records_;
};

}  // namespace game
