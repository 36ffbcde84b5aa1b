/*
 * Collects commands as JSON objects and sends them as one array with the route in front, such as
 * ["redis/key/a",{"GET":[]}]. Then adds a numbered reply route and an optional cache around Exec,
 * which empties the batch.
 */
#include "vosk/RedisKey.h"

#include "vosk/Log.h"
#include "vosk/MD5.h"

namespace vosk {

Json RedisKey::MakeCommand(Command name, Json args) {
  return Json::object({{std::string(EnumName(name)), std::move(args)}});
}

RedisKey& RedisKey::AddMethod(Command name, Json args) {
  data_.push_back(MakeCommand(name, std::move(args)));
  return *this;
}

RedisKey& RedisKey::Range(Command name, int start, int stop, bool withScores) {
  Json args = Json::array({start, stop});
  if (withScores) args.push_back("WITHSCORES");
  return AddMethod(name, std::move(args));
}

std::string RedisKey::Hash() const {
  // Uses the key's plain route without the request number, so the same batch gives the same hash
  // each time.
  return MD5::Hash(GetRoute() + DumpJson(data_));
}

void RedisKey::Exec(const std::optional<std::string>& route) {
  if (data_.empty()) return Log::Warning(LogTag::REDIS, "RedisKey :: Exec --> Double call");
  const std::string to = route.value_or(GetRoute());
  // Only the command names are logged: the arguments can hold an address, a code or a record.
  std::string names;
  for (const Json& command : data_) names += (names.empty() ? "" : " / ") + command.begin().key();
  Json message = Json::array({to});
  for (Json& command : data_) message.push_back(std::move(command));
  data_ = Json::array();
  core_.Send(message);
  Log::Info(LogTag::REDIS, "RedisKey.Exec", core_.Masked(to), names);
}

void RedisKey::Then(Read read) {
  const std::string route = GetRoute() + "/" + std::to_string(hit_++);
  // Taken before Exec, which empties the batch.
  const std::string hash = Hash();
  if (cache)
    if (std::optional<Json> known = cache->Get(hash)) {
      // A cached answer drops the batch and calls `read` before Then returns.
      data_ = Json::array();
      if (read) read(*known);
      return;
    }
  // Registered before sending, and captures the cache pointer rather than this object, which may
  // be gone by then.
  core_.Once(route, [cache = cache, hash, read = std::move(read)](const std::string&, const Json& values) {
    if (cache) cache->Set(hash, values);
    if (read) read(values);
  });
  Exec(route);
}

}  // namespace vosk
