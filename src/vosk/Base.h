// The core of the backend client: owns the socket link, turns each request into one encrypted message, keeps
// messages while the link is down, and hands every incoming message to the handler registered for its route.
// Handlers and replies run on the main thread, one frame step after the message arrived.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vosk/Invokense.h"
#include "vosk/Json.h"
#include "vosk/Record.h"
#include "vosk/SocketIOConnection.h"

namespace vosk {

class Base {
 public:
  enum class Status { close, opening, open };
  using Callback = std::function<void(const std::string& path, const Json& values)>;
  using Reply = std::function<void(const Json& values)>;
  using Time = std::chrono::sys_time<std::chrono::milliseconds>;

  Base() = default;
  virtual ~Base() = default;
  Base(const Base&) = delete;
  Base& operator=(const Base&) = delete;

  // The key a client sends under before SocketSetup gives it the message key.
  static constexpr std::string_view kDefaultKey = "loose.ends.links";

  // Takes the message key (16 characters, else std::invalid_argument) and starts connecting to `uri`.
  virtual void SocketSetup(const std::string& uri, const std::string& key, LinkOptions options = {});

  // A handler takes the message's path and values, or the values alone.
  void On(const std::string& route, Callback callback) { Register(route, std::move(callback), false); }
  void On(const std::string& route, Reply callback) { On(route, ValuesOnly(std::move(callback))); }
  void Once(const std::string& route, Callback callback) { Register(route, std::move(callback), true); }
  void Once(const std::string& route, Reply callback) { Once(route, ValuesOnly(std::move(callback))); }
  void Off(const std::string& route);

  // True when the message went out at once, false when it waits for the link.
  bool Send(const Json& args);
  // A request whose reply comes back on its route; requests with the same route share one message and one reply.
  void OnceSend(const Json& args, Reply reply);
  // The request that is its route alone.
  void OnceSend(const std::string& route, Reply reply) { OnceSend(Json::array({route}), std::move(reply)); }
  void OnceSend(const char* route, Reply reply) { OnceSend(std::string(route), std::move(reply)); }

  virtual bool IsConnected() const;
  void Connect();
  void Close();
  // On the main thread, once a frame: takes the link's notices.
  void Poll();

  const std::string& id() const;
  void set_id(std::string id) { id_ = std::move(id); }
  Status status() const { return status_; }
  // When the link last went into `status`; none for a status it has never been in.
  std::optional<Time> GetStatusTime(Status status) const;
  // The device's clock in UTC, to the millisecond; the second form hands it to `callback` at once.
  static Time TimeUTC();
  static void TimeUTC(const std::function<void(Time)>& callback) { callback(TimeUTC()); }
  // The route as the log may show it: the player id written "***".
  std::string Masked(const std::string& route) const;

  // The boot object's hooks. The library itself never raises onFail: a failed link only closes and retries.
  std::function<void()> onOpen, onClose, onFail;

 protected:
  static Callback ValuesOnly(Reply callback) {
    return [callback = std::move(callback)](const std::string&, const Json& values) { callback(values); };
  }
  // Called after every change of status.
  virtual void UpdateStatus();
  // Drops the pending requests' callbacks; gives how many routes waited.
  std::size_t ClearPending();
  // Whether a message on `route` still waits for the link to open.
  bool Queued(const std::string& route);
  std::unique_ptr<SocketIOConnection> w;

 private:
  struct Action {
    std::string route;
    Callback callback;
    bool once = false;
  };

  void Register(const std::string& route, Callback callback, bool once);
  void SetStatus(Status status);
  void OnOpen();
  void OnClose();
  void Route(const Json& message);
  void Drain();

  Status status_ = Status::close;
  std::map<Status, Time> statusTime_;
  std::string id_;
  std::string key_{kDefaultKey};
  std::recursive_mutex actionLock_;
  std::vector<Action> actions_;
  std::mutex queueLock_;
  struct Outgoing {
    std::string route;
    std::string text;
  };
  std::deque<Outgoing> queue_;
  PendingTable<Json> pending_;
};

// The log writes a status by name.
template <>
struct EnumNames<Base::Status> {
  static constexpr std::array<std::string_view, 3> names = {"close", "opening", "open"};
};

}  // namespace vosk
