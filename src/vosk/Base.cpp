/*
 * Exchanges JSON arrays, whose first element is the route, over a socket connection. SocketSetup
 * has to come first, as it stores the key that Send encrypts with. Outgoing messages go to the
 * socket or wait in queue_ until OnOpen drains it; incoming ones are decoded, matched against the
 * registered actions and handed to Qline with their callback. Separate locks guard the action list
 * and the queue.
 */
#include "vosk/Base.h"

#include <algorithm>
#include <stdexcept>

#include "vosk/Log.h"
#include "vosk/Qline.h"
#include "vosk/RouteMessage.h"

namespace vosk {

void Base::SocketSetup(const std::string& uri, const std::string& key, LinkOptions options) {
  if (key.size() != 16) throw std::invalid_argument("the message key must have 16 characters");
  key_ = key;
  // Decrypting runs on the network thread; the main thread gets the values or the kind of fault.
  w = std::make_unique<SocketIOConnection>(uri, std::move(options), [key](const std::string& text) {
    // The connection carries the result untyped; onMessage casts it back, so both must name the
    // same type.
    return std::static_pointer_cast<const void>(
        std::make_shared<RouteMessage::Decoded>(RouteMessage::Decode(text, key)));
  });
  // The handlers are in place before Connect, so no event is missed.
  w->onOpen = [this] { OnOpen(); };
  w->onClose = [this] { OnClose(); };
  w->onError = [this](const std::string& text) { Log::Warning(LogTag::NET, "onError", status_, text); };
  w->onMessage = [this](std::shared_ptr<const void> value) {
    const auto& decoded = *static_cast<const RouteMessage::Decoded*>(value.get());
    if (!decoded.values) return Log::Error(LogTag::MSG, "a message was dropped", decoded.failure);
    Route(*decoded.values);
  };
  w->Connect();
}

const std::string& Base::id() const {
  if (id_.empty()) Log::Warning(LogTag::AUTH, "vosk.core.id is NULL");
  return id_;
}

std::string Base::Masked(const std::string& route) const {
  return RouteMessage::Masked(route, id_);
}

void Base::Register(const std::string& route, Callback callback, bool once) {
  std::lock_guard lock(actionLock_);
  for (const Action& action : actions_)
    if (action.route == route) {
      Log::Warning(LogTag::NET, "Route Action Exists", Masked(route));
      // The newer handler wins. Off changes the list being walked, so the loop must end right
      // after it.
      Off(route);
      break;
    }
  actions_.push_back(Action{route, std::move(callback), once});
}

void Base::Off(const std::string& route) {
  std::lock_guard lock(actionLock_);
  std::erase_if(actions_, [&](const Action& action) { return action.route == route; });
}

bool Base::Send(const Json& args) {
  const std::string route = args.empty() || !args[0].is_string() ? std::string() : args[0].get<std::string>();
  Log::Info(LogTag::MSG, "--->", Masked(route));
  // Encrypted now, so a queued message is ready to send as it is.
  std::string text = RouteMessage::Encode(args, key_);
  if (IsConnected()) {
    w->SendString(text);
    return true;
  }
  std::lock_guard lock(queueLock_);
  queue_.push_back({route, std::move(text)});
  return false;
}

void Base::OnceSend(const Json& args, Reply reply) {
  const std::string key = args.empty() || !args[0].is_string() ? std::string() : args[0].get<std::string>();
  // When Push returns false, nothing is registered or sent for this call.
  if (!pending_.Push(key, std::move(reply))) return;
  // Registered before sending, so a quick reply finds its handler.
  Once(key, [this, key](const std::string&, const Json& values) { pending_.Pop(key, values); });
  Send(args);
}

std::size_t Base::ClearPending() {
  return pending_.Clear();
}

bool Base::Queued(const std::string& route) {
  std::lock_guard lock(queueLock_);
  return std::any_of(queue_.begin(), queue_.end(), [&](const Outgoing& message) { return message.route == route; });
}

bool Base::IsConnected() const {
  return status_ == Status::open && w && w->connected();
}

void Base::Connect() {
  Log::Info(LogTag::NET, "Connect() Manual");
  if (w) w->Connect();
}

void Base::Close() {
  Log::Info(LogTag::NET, "Close() Manual");
  if (w) w->Close();
}

void Base::Poll() {
  if (w) w->Poll();
}

void Base::UpdateStatus() {
  Log::Warning(LogTag::NET, "incorrect UpdateStatus ()");
}

std::optional<Base::Time> Base::GetStatusTime(Status status) const {
  const auto it = statusTime_.find(status);
  if (it == statusTime_.end()) return std::nullopt;
  return it->second;
}

Base::Time Base::TimeUTC() {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void Base::SetStatus(Status status) {
  // A repeated status keeps the time it was entered and does not call UpdateStatus.
  if (status == status_) return;
  status_ = status;
  statusTime_[status] = TimeUTC();
  UpdateStatus();
}

void Base::OnOpen() {
  // Drain sends only while the status is open, so that is set first; waiting messages then go out
  // before any that onOpen sends.
  SetStatus(Status::open);
  Drain();
  if (onOpen) onOpen();
}

void Base::OnClose() {
  SetStatus(Status::close);
  if (onClose) onClose();
}

void Base::Drain() {
  std::lock_guard lock(queueLock_);
  // If the connection drops midway, the rest stays queued in order.
  while (!queue_.empty() && IsConnected()) {
    w->SendString(queue_.front().text);
    queue_.pop_front();
  }
}

void Base::Route(const Json& message) {
  const std::string path = message[0].get<std::string>();
  const std::string route = RouteMessage::RouteOf(path);
  Log::Info(LogTag::MSG, "<---", Masked(route));
  std::lock_guard lock(actionLock_);
  // When several actions match, the earliest in the list is taken, and only that one.
  const auto chosen = std::find_if(actions_.begin(), actions_.end(),
                                   [&](const Action& action) { return RouteMessage::Matches(action.route, route); });
  if (chosen == actions_.end()) return Log::Warning(LogTag::MSG, "action not found", Masked(route));
  // ["a", 1, 2] leaves [1, 2]; the route text travels separately as path.
  Json values = Json::array();
  for (std::size_t i = 1; i < message.size(); ++i) values.push_back(message[i]);
  // The callback is copied, because its entry may be erased before it runs.
  Qline::Enqueue([callback = chosen->callback, path, values = std::move(values)] { callback(path, values); });
  // The handler that was chosen goes, whatever route text it was registered under.
  if (chosen->once) actions_.erase(chosen);
}

}  // namespace vosk
