// A record kept twice: as an entry of the encrypted store under its key, and, while the player is signed in by
// e-mail, as the backend key "<player id>:<key>". Backend steps wait for the connection's own sign-in and report
// nothing when no reply comes; their callbacks keep the record alive until then.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "frontend/account/AccountBackend.h"

namespace frontend {

class Persist : public std::enable_shared_from_this<Persist> {
 public:
  using Action = std::function<void()>;

  virtual ~Persist() = default;

  // The record's key in both stores: its class name.
  virtual std::string Key() const = 0;
  // The record's fields as a JSON object; `nullStrings` writes unset texts as null instead of leaving them out.
  virtual Json ToJson(bool nullStrings) const = 0;
  // Copies every member present in `json` onto the field of its name. Anything but a JSON object leaves the
  // record as it was and answers false.
  virtual bool ImportFromJSON(const Json& json) = 0;
  bool ImportFromJSON(std::string_view text);
  void Import(const Persist& other) { ImportFromJSON(other.ToJson(true)); }

  void LoadFromPrefs();
  // The backend copy imported, then `ready`; a missing value or one that is no record leaves this one unchanged.
  void LoadFromRedis(Action ready);
  void DelFromRedis(Action ready);
  void DelFromPrefs();
  void Del();
  void Save();
  void SaveToPrefs();
  void SaveToRedis(Action ready);

  bool loggedIn = false;

 private:
  // "<player id>:<key>" on the backend, once the connection has its id.
  void AfterSignIn(std::function<void(AccountBackend&, const std::string& key)> step);
};

}  // namespace frontend
