// The backend client the game talks through: rooms, ping, the hand-id sign-in, and the restore after a lost link,
// which queues the sign-in's id and every joined room ahead of whatever was sent meanwhile.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "vosk/Base.h"
#include "vosk/Signed.h"

namespace vosk {

class Client : public Base {
 public:
  Client(const std::string& uri, const std::string& key, LinkOptions options = {});

  bool IsJoined(const std::string& room) const { return rooms_.contains(room); }
  virtual bool Join(const std::string& room);
  virtual bool Leave(const std::string& room);
  bool RoomSend(const std::string& room, const Json& value);
  // A message to a room path made of several names, "core/room/a/b"; the two-name form is a room and one of its users.
  bool RoomSend(const std::vector<std::string>& rooms, const Json& value);
  bool RoomUserSend(const std::string& room, const std::string& user, const Json& value);
  void RoomMessage(const std::string& room, Callback callback);
  void RoomMessage(const std::string& room, Reply callback) { RoomMessage(room, ValuesOnly(std::move(callback))); }
  void RoomLeave(const std::string& room);

  void Ping(const Json& arg, Reply pong);
  void RoomSize(const std::string& room, std::function<void(int)> callback);
  void Stamp(const std::string& room, std::function<void(const std::string&)> callback);
  // The server's clock; a reply that is no tick count is dropped.
  void RequestTimeUTC(std::function<void(std::chrono::system_clock::time_point)> callback);
  // The ids in a room, in the server's order; an absent one is skipped with an error line.
  void Hotel(const std::string& room, std::function<void(const std::vector<std::string>&)> callback);

  // Asks for the player id, sending `hid` (empty for a new player); the reply sets the id and makes a new presence
  // object, then `callback` runs.
  void SignHandId(std::function<void()> callback, const std::string& hid);
  void SignHandId(std::function<void()> callback) { SignHandId(std::move(callback), id()); }
  // The sign-in by a device id has no server route: it never answers.
  void SignGuid(const std::function<void()>& callback) { (void)callback; }
  void Restore();

  // The presence object of the last hand-id reply; none before the first.
  std::unique_ptr<Signed> sign;

 protected:
  void UpdateStatus() override;

 private:
  std::set<std::string> rooms_;
  // A hand-id request whose reply has not come; sent again when the link reopens.
  std::optional<std::string> handIdWaiting_;
};

}  // namespace vosk
