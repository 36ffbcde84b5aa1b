// What the account screen asks of the backend: the connection's own sign-in and player id, the sign-in by e-mail,
// batches of key commands on a remote key and one-off requests answered on their route. The game installs one
// when a backend is configured; with none every account screen still works, and signing in says that it failed.
// Tests put a fake in its place.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/state/Store.h"

namespace frontend {

using Json = game::Json;

// The sign-in providers, by the values the backend knows them by.
enum class AuthProvider { random = 0, guest = 1, email = 2, phone = 3, facebook = 4, apple = 5, google = 6 };

class AccountBackend {
 public:
  using Action = std::function<void()>;
  using Results = std::function<void(const Json& results)>;

  virtual ~AccountBackend() = default;

  // Runs `ready` once the connection has its player id: at once when it has, else when its sign-in is answered.
  virtual void OnSignOnServer(Action ready) = 0;
  // The connection's player id; empty before its sign-in.
  virtual std::string PlayerId() const = 0;
  // Signs in as `username` with `provider`; the reply's id becomes the player id, then `ready` runs.
  virtual void Auth(AuthProvider provider, const std::string& username, Action ready) = 0;
  // Sends one batch of key commands ({"GET": []}, {"SET": [value]}, {"DEL": []}, ...) on the remote key; `read`
  // gets the array of their results, in order.
  virtual void KeyCommands(const std::string& key, const Json& commands, Results read) = 0;
  // Sends [route, args...]; `reply` gets the values after the route of the one answer on that route.
  virtual void Ask(const std::string& route, const Json& args, Results reply) = 0;

  // The backend in force, or none.
  static AccountBackend* Current();
  static void Install(std::shared_ptr<AccountBackend> backend);
};

}  // namespace frontend
