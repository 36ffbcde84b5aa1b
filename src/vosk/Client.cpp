#include "vosk/Client.h"

#include <ctime>

#include "vosk/Log.h"

namespace vosk {

namespace {

// The start line's clock: the date and the time as the device's language writes them, then the millisecond.
void LogStart() {
  const Base::Time now = Base::TimeUTC();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char date[64], time[32];
  std::strftime(date, sizeof date, "%A, %d %B %Y", &utc);
  std::strftime(time, sizeof time, "%X", &utc);
  const auto millisecond = (now.time_since_epoch() % std::chrono::seconds(1)).count();
  Log::Info(LogTag::NET, "the backend client starts", date, time, std::to_string(millisecond));
}

}  // namespace

Client::Client(const std::string& uri, const std::string& key, LinkOptions options) {
  SocketSetup(uri, key, std::move(options));
  LogStart();
}

bool Client::Join(const std::string& room) {
  if (IsJoined(room)) Log::Warning(LogTag::NET, "Already joined", room);
  rooms_.insert(room);
  return Send(Json::array({"core/join", room}));
}

bool Client::Leave(const std::string& room) {
  rooms_.erase(room);
  return Send(Json::array({"core/leave", room}));
}

bool Client::RoomSend(const std::string& room, const Json& value) {
  return Send(Json::array({"core/room/" + room, value}));
}

bool Client::RoomSend(const std::vector<std::string>& rooms, const Json& value) {
  std::string path;
  for (const std::string& room : rooms) path += (path.empty() ? "" : "/") + room;
  return RoomSend(path, value);
}

bool Client::RoomUserSend(const std::string& room, const std::string& user, const Json& value) {
  return RoomSend(std::vector<std::string>{room, user}, value);
}

void Client::RoomMessage(const std::string& room, Callback callback) {
  On("core/room/" + room, std::move(callback));
  Join(room);
}

void Client::RoomLeave(const std::string& room) {
  Off("core/room/" + room);
  Leave(room);
}

void Client::Ping(const Json& arg, Reply pong) {
  OnceSend(Json::array({"core/ping", arg}), std::move(pong));
}

void Client::RoomSize(const std::string& room, std::function<void(int)> callback) {
  OnceSend(Json::array({"core/size/" + room, room}), [callback = std::move(callback)](const Json& values) {
    if (!values.empty() && values[0].is_number_integer()) callback(values[0].get<int>());
  });
}

void Client::Stamp(const std::string& room, std::function<void(const std::string&)> callback) {
  OnceSend(Json::array({"core/stamp", room}), [callback = std::move(callback)](const Json& values) {
    if (!values.empty() && values[0].is_string()) callback(values[0].get<std::string>());
  });
}

void Client::RequestTimeUTC(std::function<void(std::chrono::system_clock::time_point)> callback) {
  OnceSend(Json::array({"core/utc"}), [callback = std::move(callback)](const Json& values) {
    if (values.empty() || !values[0].is_string()) return;
    if (const auto at = Signed::Connect::FromTexts("", values[0].get<std::string>())) callback(at->utc);
  });
}

void Client::Hotel(const std::string& room, std::function<void(const std::vector<std::string>&)> callback) {
  OnceSend(Json::array({"core/hotel", room}), [callback = std::move(callback)](const Json& values) {
    std::vector<std::string> ids;
    for (const Json& value : values) {
      if (value.is_string())
        ids.push_back(value.get<std::string>());
      else
        Log::Error(LogTag::NET, "Client.Hotel item null");
    }
    callback(ids);
  });
}

void Client::SignHandId(std::function<void()> callback, const std::string& hid) {
  Once("sign/handid", [this, callback = std::move(callback)](const std::string&, const Json& values) {
    if (values.empty() || !(values[0].is_string() || values[0].is_null())) return;
    handIdWaiting_.reset();
    set_id(values[0].is_string() ? values[0].get<std::string>() : std::string());
    sign = std::make_unique<Signed>(*this);
    if (callback) callback();
  });
  handIdWaiting_ = hid;
  Send(Json::array({"sign/handid", hid}));
}

void Client::Restore() {
  Send(Json::array({"sign/restore", id()}));
}

void Client::UpdateStatus() {
  if (sign) sign->UpdateStatus();
  if (status() != Status::close) return;
  Restore();
  if (const std::size_t dropped = ClearPending()) Log::Warning(LogTag::NET, "Invokense<object[]>.Clear()", dropped);
  const std::set<std::string> joined = std::move(rooms_);
  rooms_.clear();
  for (const std::string& room : joined) Join(room);
  // A sign-in whose reply was lost with the link is asked again, or its callback would wait for ever; one that
  // never left (queued, and the drain cut short) goes out with the queue.
  if (handIdWaiting_ && !Queued("sign/handid")) Send(Json::array({"sign/handid", *handIdWaiting_}));
}

}  // namespace vosk
