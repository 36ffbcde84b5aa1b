// A batch of commands on one key of the backend's database. Builders queue commands, `Then` sends the batch as
// one message on a reply route of its own and hands the answers, one per command, to the caller on the main
// thread. Made through the boot object's registry with a key, so every call gives a new batch; the object may go
// once the batch is sent, the reply does not need it.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "vosk/Base.h"
#include "vosk/IVoskModule.h"
#include "vosk/Json.h"
#include "vosk/KeyCache.h"
#include "vosk/SimpleCast.h"

namespace vosk {

class RedisKey : public IVoskModule {
 public:
  // The commands the backend runs on a key; only the name travels.
  // clang-format off
  enum class Command {
    EXISTS, GET, HEXISTS, HGET, HGETALL, HKEYS, HLEN, HMGET, HSTRLEN, HVALS, LLEN, LPOP, LRANGE, MGET, RPOP, SCARD,
    SISMEMBER, SMEMBERS, PING, SCAN, SSCAN, STRLEN, TTL, ZCARD, ZCOUNT, ZRANGE, ZRANGEBYSCORE, ZRANK, ZREVRANGE,
    ZREVRANGEBYSCORE, ZREVRANK, ZSCORE, DECR, DECRBY, DEL, EXPIRE, HDEL, HINCRBY, HSCAN, HSET, HMSET, INCR, INCRBY,
    LPUSH, LREM, LSET, LTRIM, MSET, RENAME, RPUSH, SADD, SET, SORT, SPOP, SRANDMEMBER, SREM, TYPE, ZADD, ZINCRBY,
    ZREM, ZREMRANGEBYRANK, ZREMRANGEBYSCORE, ZSCAN
  };
  // clang-format on
  using Cache = KeyCache;
  // Gets the answers, one per command in the batch's order.
  using Read = std::function<void(const Json& values)>;

  RedisKey(Base& core, std::string key, std::string path = "redis/key")
      : core_(core), key_(std::move(key)), path_(std::move(path)) {}
  // The form the boot object's registry uses: the module talks through the boot object's client.
  template <class Boot>
  requires requires(Boot& boot) {
    { boot.core() } -> std::convertible_to<Base&>;
  }
  RedisKey(Boot& boot, std::string key, std::string path = "redis/key")
      : RedisKey(static_cast<Base&>(boot.core()), std::move(key), std::move(path)) {}

  // The first of a reply's answers; a reply without any fails its handler.
  static const Json& FirstAnswer(const Json& values) {
    if (values.empty()) throw MappingError("a remote key's answer holds no value");
    return values[0];
  }
  // One command as it travels: {"NAME":[arguments...]}.
  static Json MakeCommand(Command name, Json args = Json::array());

  std::string GetRoute() const { return path_ + "/" + key_; }
  RedisKey& AddMethod(Command name, Json args = Json::array());
  // The cache key of the batch queued now.
  std::string Hash() const;
  // Sends the batch, on `route` or the key's own route, expecting no answer.
  void Exec(const std::optional<std::string>& route = std::nullopt);
  // Sends the batch on a fresh reply route; `read` gets the answers once they come (never, if none comes).
  void Then(Read read);
  // The same, with the first answer as a T: nothing for null, the value when it is of T's kind (an object or
  // array mapped into T), a failure of the reply handler for any other kind or a reply without values.
  template <class T>
  void Then(std::function<void(std::optional<T>)> read);

  RedisKey& Exists() { return AddMethod(Command::EXISTS); }
  RedisKey& Get() { return AddMethod(Command::GET); }
  template <class V>
  RedisKey& Set(const V& value) {
    return AddMethod(Command::SET, Json::array({Arg(value)}));
  }
  RedisKey& Del() { return AddMethod(Command::DEL); }
  RedisKey& Expire(int seconds) { return AddMethod(Command::EXPIRE, Json::array({seconds})); }
  RedisKey& IncrBy(int amount) { return AddMethod(Command::INCRBY, Json::array({amount})); }
  template <class V>
  RedisKey& HSet(const Json& field, const V& value) {
    return AddMethod(Command::HSET, Json::array({field, Arg(value)}));
  }
  RedisKey& HGet(const Json& field) { return AddMethod(Command::HGET, Json::array({field})); }
  RedisKey& HDel(std::vector<Json> fields) { return AddMethod(Command::HDEL, Json(std::move(fields))); }
  RedisKey& HGetAll() { return AddMethod(Command::HGETALL); }
  RedisKey& LRem(const Json& element, int count) { return AddMethod(Command::LREM, Json::array({count, element})); }
  RedisKey& LPush(std::vector<Json> elements) { return AddMethod(Command::LPUSH, Json(std::move(elements))); }
  RedisKey& RPush(std::vector<Json> elements) { return AddMethod(Command::RPUSH, Json(std::move(elements))); }
  RedisKey& RPop() { return AddMethod(Command::RPOP); }
  RedisKey& LRange(int start, int stop) { return AddMethod(Command::LRANGE, Json::array({start, stop})); }
  RedisKey& SAdd(std::vector<Json> members) { return AddMethod(Command::SADD, Json(std::move(members))); }
  RedisKey& SIsMember(const Json& member) { return AddMethod(Command::SISMEMBER, Json::array({member})); }
  RedisKey& SRem(const Json& member) { return AddMethod(Command::SREM, Json::array({member})); }
  RedisKey& ZAdd(int score, const Json& member) { return AddMethod(Command::ZADD, Json::array({score, member})); }
  RedisKey& ZRem(const Json& member) { return AddMethod(Command::ZREM, Json::array({member})); }
  RedisKey& ZScore(const Json& member) { return AddMethod(Command::ZSCORE, Json::array({member})); }
  RedisKey& ZCard() { return AddMethod(Command::ZCARD); }
  RedisKey& ZCount(int min, int max) { return AddMethod(Command::ZCOUNT, Json::array({min, max})); }
  RedisKey& ZIncrBy(int increment, const Json& member) {
    return AddMethod(Command::ZINCRBY, Json::array({increment, member}));
  }
  RedisKey& ZRange(int start, int stop, bool withScores) { return Range(Command::ZRANGE, start, stop, withScores); }
  RedisKey& ZRevRange(int start, int stop, bool withScores) {
    return Range(Command::ZREVRANGE, start, stop, withScores);
  }
  RedisKey& ZRank(const Json& member) { return AddMethod(Command::ZRANK, Json::array({member})); }
  RedisKey& ZRevRank(const Json& member) { return AddMethod(Command::ZREVRANK, Json::array({member})); }

  // When set, a batch asked again while its answers are fresh is answered here and not sent.
  std::shared_ptr<Cache> cache;

 private:
  template <class V>
  static Json Arg(const V& value) {
    return SimpleCast::ToNode(value).value_or(Json());
  }
  template <class T>
  static std::optional<T> FirstAs(const Json& value);
  RedisKey& Range(Command name, int start, int stop, bool withScores);

  Base& core_;
  std::string key_;
  std::string path_;
  Json data_ = Json::array();
  // Shared by every key, so that no two requests of the process wait on the same reply route.
  static inline int hit_ = 0;
};

template <class T>
std::optional<T> RedisKey::FirstAs(const Json& value) {
  if (value.is_null()) return std::nullopt;
  if constexpr (std::is_same_v<T, Json>) {
    return value;
  } else {
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>)
      fits = value.is_boolean();
    else if constexpr (std::is_integral_v<T>)
      fits = value.is_number_integer();
    else if constexpr (std::is_floating_point_v<T>)
      fits = value.is_number();
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
      fits = value.is_string();
    else
      fits = value.is_object() || value.is_array();
    // The value itself stays out of the message: it may be a player's record.
    if (!fits) throw MappingError("a remote key's answer is not of the kind asked for");
    return SimpleCast::ToObject<T>(value);
  }
}

template <class T>
void RedisKey::Then(std::function<void(std::optional<T>)> read) {
  Then([read = std::move(read)](const Json& values) {
    std::optional<T> first = FirstAs<T>(FirstAnswer(values));
    if (read) read(std::move(first));
  });
}

}  // namespace vosk

template <>
struct vosk::EnumNames<vosk::RedisKey::Command> {
  // clang-format off
  static constexpr std::array<std::string_view, 63> names = {
      "EXISTS", "GET", "HEXISTS", "HGET", "HGETALL", "HKEYS", "HLEN", "HMGET", "HSTRLEN", "HVALS", "LLEN", "LPOP",
      "LRANGE", "MGET", "RPOP", "SCARD", "SISMEMBER", "SMEMBERS", "PING", "SCAN", "SSCAN", "STRLEN", "TTL", "ZCARD",
      "ZCOUNT", "ZRANGE", "ZRANGEBYSCORE", "ZRANK", "ZREVRANGE", "ZREVRANGEBYSCORE", "ZREVRANK", "ZSCORE", "DECR",
      "DECRBY", "DEL", "EXPIRE", "HDEL", "HINCRBY", "HSCAN", "HSET", "HMSET", "INCR", "INCRBY", "LPUSH", "LREM",
      "LSET", "LTRIM", "MSET", "RENAME", "RPUSH", "SADD", "SET", "SORT", "SPOP", "SRANDMEMBER", "SREM", "TYPE",
      "ZADD", "ZINCRBY", "ZREM", "ZREMRANGEBYRANK", "ZREMRANGEBYSCORE", "ZSCAN"};
  // clang-format on
};
static_assert(vosk::EnumNames<vosk::RedisKey::Command>::names.size() ==
              static_cast<std::size_t>(vosk::RedisKey::Command::ZSCAN) + 1);
