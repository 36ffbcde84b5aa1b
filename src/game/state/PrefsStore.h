// The saved game as the game reads and writes it: JSON values by key, each kept encrypted and tagged in the
// preference file. An entry that fails its check reads as absent.
#pragma once

#include <memory>
#include <string>

#include "engine/PreferenceStore.h"
#include "game/state/Store.h"
#include "vosk/Prefs.h"

namespace game {

class PrefsStore final : public Store {
 public:
  PrefsStore(std::unique_ptr<engine::PreferenceStore> file, std::string storeKey);

  std::optional<Json> Get(std::string_view key) const override;
  void Set(std::string_view key, const Json& value) override;
  void Delete(std::string_view key) override;
  void Save() override;
  bool SaveFailed() const override { return file_->SaveFailed(); }

  engine::PreferenceStore& File() { return *file_; }
  // The same entries as the backend client reads them (its player id lives among them).
  vosk::Prefs& VoskPrefs() { return prefs_; }

 private:
  std::unique_ptr<engine::PreferenceStore> file_;
  vosk::Prefs prefs_;
};

}  // namespace game
