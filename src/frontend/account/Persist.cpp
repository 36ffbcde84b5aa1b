/*
 * Moves a record between its fields, the local store and the backend, using the subclass's Key,
 * ToJson and ImportFromJSON. Store steps finish before they return. Backend steps pass through
 * AfterSignIn, which needs a record owned by a shared_ptr and drops the step when there is no
 * backend.
 */
#include "frontend/account/Persist.h"

#include <spdlog/spdlog.h>

#include "game/Game.h"
#include "game/state/Tools.h"
#include "vosk/Json.h"

namespace frontend {

bool Persist::ImportFromJSON(std::string_view text) {
  try {
    return ImportFromJSON(vosk::ParseJson(text));
  } catch (const Json::exception&) {
    return false;
  }
}

void Persist::LoadFromPrefs() {
  // Without an entry the fields keep their present values.
  if (const auto entry = game::Game::Current().GetStore().GetRecord(Key())) ImportFromJSON(*entry);
}

void Persist::SaveToPrefs() {
  game::Store& store = game::Game::Current().GetStore();
  store.SetRecord(Key(), ToJson(false));
  // A collectible must not wait for some other write to reach the disk.
  store.Save();
}

void Persist::DelFromPrefs() {
  game::Store& store = game::Game::Current().GetStore();
  store.DeleteRecord(Key());
  store.Save();
}

void Persist::AfterSignIn(std::function<void(AccountBackend&, const std::string& key)> step) {
  AccountBackend* backend = AccountBackend::Current();
  if (!backend) return;
  // The key is built inside the callback because the player id may not be known before sign-on.
  // Holding self keeps the record alive until then.
  backend->OnSignOnServer([self = shared_from_this(), step = std::move(step)] {
    AccountBackend* now = AccountBackend::Current();
    if (now) step(*now, now->PlayerId() + ":" + self->Key());
  });
}

void Persist::LoadFromRedis(Action ready) {
  AfterSignIn([self = shared_from_this(), ready = std::move(ready)](AccountBackend& backend, const std::string& key) {
    backend.KeyCommands(key, Json::array({{{"GET", Json::array()}}}), [self, ready](const Json& results) {
      // One command was sent, so its answer is the first result; an empty or odd reply counts as
      // null.
      const Json value = results.is_array() && !results.empty() ? results[0] : Json();
      // The backend keeps the record as its JSON text; a missing key answers null.
      bool taken = false;
      if (value.is_string())
        taken = self->ImportFromJSON(std::string_view(value.get_ref<const std::string&>()));
      else if (value.is_object())
        taken = self->ImportFromJSON(value);
      if (!taken && !value.is_null())
        spdlog::warn("The backend's copy of {} is no record; it is left aside", self->Key());
      // Runs once a reply has come, whether or not a value was taken from it.
      if (ready) ready();
    });
  });
}

void Persist::DelFromRedis(Action ready) {
  AfterSignIn([ready = std::move(ready)](AccountBackend& backend, const std::string& key) {
    backend.KeyCommands(key, Json::array({{{"DEL", Json::array()}}}), [ready](const Json&) {
      if (ready) ready();
    });
  });
}

void Persist::Del() {
  DelFromPrefs();
  DelFromRedis({});
}

void Persist::Save() {
  // The local copy is written first and does not depend on the backend or on an e-mail sign-in.
  SaveToPrefs();
  if (game::Tools::IsEmailLoggedIn()) SaveToRedis({});
}

void Persist::SaveToRedis(Action ready) {
  if (!game::Tools::IsEmailLoggedIn()) return;
  AfterSignIn([self = shared_from_this(), ready = std::move(ready)](AccountBackend& backend, const std::string& key) {
    // Written out at sign-on rather than at the call, so changes made while waiting are sent too.
    const std::string text = vosk::DumpJson(self->ToJson(true));
    backend.KeyCommands(key, Json::array({{{"SET", Json::array({text})}}}), [ready](const Json&) {
      if (ready) ready();
    });
  });
}

}  // namespace frontend
