#include "vosk/Client.h"

#include "vosk/Log.h"

namespace vosk {

Client::Client(const std::string& uri, const std::string& key, LinkOptions options) {
  SocketSetup(uri, key, std::move(options));
  Log::Info(LogTag::NET, "the backend client starts");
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

void Client::RequestTimeUTC(std::function<void(const std::string&)> callback) {
  OnceSend(Json::array({"core/utc"}), [callback = std::move(callback)](const Json& values) {
    if (!values.empty() && values[0].is_string()) callback(values[0].get<std::string>());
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
  handIdSent_ = Send(Json::array({"sign/handid", hid}));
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
  // A sign-in whose reply was lost with the link is asked again, or its callback would wait for ever.
  if (handIdWaiting_ && handIdSent_) Send(Json::array({"sign/handid", *handIdWaiting_}));
}

}  // namespace vosk
