/*
 * Turns sign-in, lookup and presence questions into "sign/..." messages and checks the shape of
 * each reply before handing it on. Requests register a one-time handler with the client; a
 * malformed reply is mostly logged and dropped, and then the caller's `ready` does not run. The
 * heartbeat is a loop: AliveSend sends, the reply comes to OnAlive, and OnAlive restarts the
 * interval that calls AliveSend again. Two timer indices carry its state, one for the next send
 * and one for the wait for a reply.
 */
#include "vosk/Signed.h"

#include <charconv>
#include <cmath>

#include "vosk/Client.h"
#include "vosk/Log.h"
#include "vosk/Platform.h"
#include "vosk/Qline.h"

namespace vosk {

namespace {

constexpr double kAliveReplyWait = 2;
// Ticks at the Unix epoch: 1970 years of 100-nanosecond steps.
constexpr std::int64_t kEpochTicks = 621355968000000000;

std::optional<std::string> Text(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

// A heartbeat period the server may set: a whole number of seconds, at least one.
std::optional<int> Period(const Json& value) {
  double number = 0;
  if (value.is_number_integer())
    number = static_cast<double>(value.get<std::int64_t>());
  else if (value.is_number_float() && std::floor(value.get<double>()) == value.get<double>())
    number = value.get<double>();
  else
    return std::nullopt;
  // The upper bound of one day also keeps the cast to int in range. 5 and 5.0 both give 5, while
  // 5.5, 0 and 86401 are refused.
  if (number < 1 || number > 24 * 3600) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

std::optional<Signed::Connect> Signed::Connect::FromTexts(const std::string& status, const std::string& ticks) {
  std::int64_t count = 0;
  const auto [end, error] = std::from_chars(ticks.data(), ticks.data() + ticks.size(), count);
  // The number must fill the whole text, so "12x" is refused. A count of 621355968010000000 is
  // 10,000,000 steps past the epoch, which gives one second after it.
  if (error != std::errc() || end != ticks.data() + ticks.size() || ticks.empty()) return std::nullopt;
  const auto since = std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(count - kEpochTicks));
  return Connect(status == "online" ? Status::Online : Status::Offline, std::chrono::system_clock::time_point(since));
}

Signed::~Signed() {
  // The timers call back into this object; a replaced presence object must leave none behind.
  AliveStoInStop();
  AliveStoOutStop();
}

void Signed::Auth(AuthProvider provider, const std::string& user, std::function<void()> ready) {
  // The handler reaches the client, not this object: a later hand-id reply may replace it meanwhile.
  vosk_.Once("sign/auth", [&client = vosk_, ready = std::move(ready)](const std::string&, const Json& values) {
    const auto id = values.empty() ? std::nullopt : Text(values[0]);
    if (!id) return Log::Warning(LogTag::AUTH, "the account sign-in was refused");
    client.set_id(*id);
    if (ready) ready();
  });
  vosk_.Send(Json::array({"sign/auth", ProviderName(provider), user}));
}

void Signed::Hids(AuthProvider provider, const std::vector<std::string>& users,
                  std::function<void(const Users&)> ready) {
  if (users.empty()) return ready({});
  vosk_.OnceSend(Json::array({"sign/hids/" + ProviderName(provider), users}),
                 [ready = std::move(ready)](const Json& values) {
                   Users ids;
                   // A value that is no text becomes an absent entry instead of being skipped, so
                   // the ids keep the positions of the reply.
                   for (const Json& value : values) ids.push_back(Text(value));
                   ready(ids);
                 });
}

void Signed::Providers(const std::string& hid, std::function<void(const ProviderMap&)> ready) {
  vosk_.OnceSend(Json::array({"sign/provider/" + hid, hid}), [ready = std::move(ready)](const Json& values) {
    // The values are a flat run of keys and values: ["a", "1", "b", null] maps a to "1" and b to
    // an absent value.
    if (values.size() % 2 != 0) return Log::Warning(LogTag::AUTH, "Providers: an odd number of values");
    ProviderMap providers;
    for (std::size_t i = 0; i < values.size(); i += 2) {
      const auto key = Text(values[i]);
      if (!key || providers.contains(*key)) return Log::Warning(LogTag::AUTH, "Providers: an absent or repeated key");
      providers[*key] = Text(values[i + 1]);
    }
    ready(providers);
  });
}

void Signed::Status(const std::vector<std::string>& hids, std::function<void(const StatusMap&)> ready) {
  if (hids.empty()) return ready({});
  vosk_.OnceSend(Json::array({"sign/status", hids}), [ready = std::move(ready)](const Json& values) {
    StatusMap statuses;
    for (const Json& entry : values) {
      const bool pair = entry.is_array() && entry.size() == 2 && entry[0].is_string() && entry[1].is_array();
      if (!pair) return Log::Warning(LogTag::AUTH, "Status: an entry is no [id, list] pair");
      // Fetching the list here gives an id without records its own empty entry, and an id that
      // comes twice has its records joined.
      std::vector<Connect>& records = statuses[entry[0].get<std::string>()];
      for (const Json& record : entry[1]) {
        const bool texts = record.is_array() && record.size() == 2 && record[0].is_string() && record[1].is_string();
        const auto connect = texts ? Connect::FromTexts(record[0], record[1]) : std::nullopt;
        if (!connect) return Log::Warning(LogTag::AUTH, "Status: a record is no [status, ticks] pair");
        records.push_back(*connect);
      }
    }
    ready(statuses);
  });
}

void Signed::Authbot(AuthProvider provider, std::function<void(const std::string&)> ready) {
  vosk_.OnceSend(Json::array({"sign/authbot/" + ProviderName(provider)}),
                 [ready = std::move(ready)](const Json& values) {
                   if (const auto text = values.empty() ? std::nullopt : Text(values[0])) ready(*text);
                 });
}

void Signed::AliveStart() {
  // This handler stays registered and looks up the client's present `sign` at each reply, so once
  // this object is replaced the replies go to its successor.
  vosk_.On("sign/alive", [&client = vosk_](const std::string&, const Json& values) {
    if (client.sign) client.sign->OnAlive(values);
  });
  AliveSend();
}

void Signed::AliveSend(int) {
  if (!vosk_.IsConnected()) return;
  if (!IsMobile()) {
    AliveStoInStop();
    timerIndexIn_ = Qline::SetTimeOut(
        [this] {
          // This timer has fired, so its index is forgotten first; a later AliveStoInStop then has
          // nothing stale to stop.
          timerIndexIn_ = -1;
          if (vosk_.IsConnected())
            Log::Info(LogTag::NET, "AliveSend Timeout Disconnected");
          else
            Log::Error(LogTag::TEST, "timerIndexIn NOT CONNECTED");
        },
        kAliveReplyWait);
  }
  vosk_.Send(Json::array({"sign/alive"}));
}

// An empty reply keeps the present period, 5 seconds at first, and [10] makes it 10. A bad period
// returns before SetInterval, so an interval already running goes on at its old pace.
void Signed::OnAlive(const Json& values) {
  AliveStoInStop();
  if (!values.empty()) {
    const auto period = Period(values[0]);
    if (!period) return Log::Warning(LogTag::NET, "sign/alive: the period is no whole number of seconds");
    frequency_ = *period;
  }
  SetInterval([this](int index) { AliveSend(index); }, frequency_);
}

void Signed::SetInterval(std::function<void(int)> callback, int seconds) {
  // Without this stop, each reply would leave one more interval running and the heartbeats would
  // multiply.
  AliveStoOutStop();
  timerIndexOut_ = Qline::SetInterval(std::move(callback), seconds);
}

void Signed::AliveStoInStop() {
  if (timerIndexIn_ >= 0) Qline::SetTimeOutStop(timerIndexIn_);
  timerIndexIn_ = -1;
}

void Signed::AliveStoOutStop() {
  if (timerIndexOut_ >= 0) Qline::SetTimeOutStop(timerIndexOut_);
  timerIndexOut_ = -1;
}

void Signed::UpdateStatus() {
  // The sending interval is left alone: on a closed link its ticks reach AliveSend, which returns
  // without sending until the link is connected again.
  if (vosk_.status() == Base::Status::close) AliveStoInStop();
}

}  // namespace vosk
