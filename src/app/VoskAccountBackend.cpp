/*
 * Forwards the account screens' calls to the boot object, which each method looks up afresh, so no
 * state is kept here. Without a boot object requests are dropped, their callbacks do not run and
 * the player id is empty. Key commands go out as one batch, other requests as a message with a
 * one-time listener for the reply.
 */
#include "app/VoskAccountBackend.h"

#include <algorithm>
#include <array>
#include <utility>

#include <spdlog/spdlog.h>

#include "vosk/RedisKey.h"
#include "vosk/VoskInit.h"

namespace app {

namespace {

using Command = vosk::RedisKey::Command;

// The commands the account screens send, by the names they travel under.
constexpr std::array<std::pair<std::string_view, Command>, 5> kCommands{{{"GET", Command::GET},
                                                                         {"SET", Command::SET},
                                                                         {"DEL", Command::DEL},
                                                                         {"RPUSH", Command::RPUSH},
                                                                         {"ZREM", Command::ZREM}}};

}  // namespace

void VoskAccountBackend::OnSignOnServer(Action ready) {
  if (vosk::VoskInit* boot = vosk::VoskInit::Instance()) boot->OnSignOnServer(std::move(ready));
}

std::string VoskAccountBackend::PlayerId() const {
  vosk::VoskInit* boot = vosk::VoskInit::Instance();
  return boot ? boot->core().id() : std::string();
}

// The cast carries over the bare number, so both AuthProvider enums must give each provider the
// same value.
void VoskAccountBackend::Auth(frontend::AuthProvider provider, const std::string& username, Action ready) {
  if (vosk::VoskInit* boot = vosk::VoskInit::Instance())
    boot->Auth(static_cast<vosk::AuthProvider>(provider), username, std::move(ready));
}

void VoskAccountBackend::KeyCommands(const std::string& key, const frontend::Json& commands, Results read) {
  vosk::VoskInit* boot = vosk::VoskInit::Instance();
  if (!boot) return;
  vosk::RedisKey batch(boot->core(), key);
  // Each command is an object whose first key is the name and whose value is the argument: a GET
  // object followed by a DEL object adds two methods in that order.
  for (const frontend::Json& command : commands) {
    const std::string name = command.begin().key();
    const auto* known = std::ranges::find_if(kCommands, [&](const auto& c) { return c.first == name; });
    // One unknown name drops the whole batch: neither Then nor Exec is reached, and read is not
    // called.
    if (known == kCommands.end()) {
      spdlog::warn("The account asked for the remote-key command {}, which it never sends", name);
      return;
    }
    batch.AddMethod(known->second, command.begin().value());
  }
  if (read)
    batch.Then([read = std::move(read)](const vosk::Json& values) { read(values); });
  else
    batch.Exec();
}

void VoskAccountBackend::Ask(const std::string& route, const frontend::Json& args, Results reply) {
  vosk::VoskInit* boot = vosk::VoskInit::Instance();
  if (!boot) return;
  // A listener of its own for each request: a corrected code asked again must get its own answer.
  boot->core().Once(route, [reply = std::move(reply)](const std::string&, const vosk::Json& values) { reply(values); });
  // The route leads and the arguments follow as separate elements: route r with [1, 2] becomes [r,
  // 1, 2]. The listener is already in place, so the reply cannot arrive before it.
  vosk::Json message = vosk::Json::array({route});
  for (const vosk::Json& arg : args) message.push_back(arg);
  boot->core().Send(message);
}

}  // namespace app
