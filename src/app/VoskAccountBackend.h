// The account screens' backend calls carried by the backend client's boot object: its sign-ins, its player id,
// remote-key batches and one-off requests. Installed only when a backend is configured.
#pragma once

#include "frontend/account/AccountBackend.h"

namespace app {

class VoskAccountBackend final : public frontend::AccountBackend {
 public:
  void OnSignOnServer(Action ready) override;
  std::string PlayerId() const override;
  void Auth(frontend::AuthProvider provider, const std::string& username, Action ready) override;
  void KeyCommands(const std::string& key, const frontend::Json& commands, Results read) override;
  void Ask(const std::string& route, const frontend::Json& args, Results reply) override;
};

}  // namespace app
