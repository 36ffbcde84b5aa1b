// The player's identity and presence on the backend: binds the player id to an account, looks ids up by account
// and accounts by id, asks who is online, and on phones keeps the link warm with the "sign/alive" heartbeat, whose
// replies set its period. Made by each hand-id reply of the Client; everything runs on the main thread.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vosk/AuthProvider.h"
#include "vosk/Json.h"

namespace vosk {

class Client;

class Signed {
 public:
  // One presence record of an id: on- or offline since a moment.
  struct Connect {
    enum class Status { Offline, Online };
    Status status = Status::Offline;
    std::chrono::system_clock::time_point utc;

    explicit Connect(Status s) : status(s), utc(std::chrono::system_clock::now()) {}
    Connect(Status s, std::chrono::system_clock::time_point at) : status(s), utc(at) {}
    // From the wire's pair: "online" or anything else, and a tick count (100 ns since 1 January of year 1).
    static std::optional<Connect> FromTexts(const std::string& status, const std::string& ticks);
  };
  using Users = std::vector<std::optional<std::string>>;
  using ProviderMap = std::map<std::string, std::optional<std::string>>;
  using StatusMap = std::map<std::string, std::vector<Connect>>;

  explicit Signed(Client& vosk) : vosk_(vosk) {}
  ~Signed();
  Signed(const Signed&) = delete;
  Signed& operator=(const Signed&) = delete;

  // Binds the player id to (provider, user); the reply's id becomes the client's, then `ready` runs. A refusal
  // (a reply that is no id) leaves the id and never calls `ready`.
  void Auth(AuthProvider provider, const std::string& user, std::function<void()> ready);
  void Hids(AuthProvider provider, const std::vector<std::string>& users, std::function<void(const Users&)> ready);
  void Providers(const std::string& hid, std::function<void(const ProviderMap&)> ready);
  void Status(const std::vector<std::string>& hids, std::function<void(const StatusMap&)> ready);
  void Authbot(AuthProvider provider, std::function<void(const std::string&)> ready);

  // The heartbeat: registers the reply handler and sends one heartbeat at once; each reply starts the next period.
  void AliveStart();
  void AliveSend(int index = 0);
  void AliveStoInStop();
  void AliveStoOutStop();
  // After every change of the link's status: a closed link ends the wait for a heartbeat's reply.
  void UpdateStatus();

  int frequency() const { return frequency_; }
  int timerIndexOut() const { return timerIndexOut_; }
  int timerIndexIn() const { return timerIndexIn_; }

 private:
  friend class Client;
  void OnAlive(const Json& values);
  void SetInterval(std::function<void(int)> callback, int seconds);

  Client& vosk_;
  int timerIndexOut_ = -1;
  int timerIndexIn_ = -1;
  int frequency_ = 5;
};

}  // namespace vosk
