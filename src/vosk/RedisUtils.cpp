/*
 * Wraps single commands in short-lived RedisKey batches: each call builds one, queues its command
 * and sends it through Then. The batch object dies at the end of the statement, while the reply
 * handler lives on with its own captures. Answers are unwrapped and checked inside that handler,
 * so a bad one throws there and not at the caller.
 */
#include "vosk/RedisUtils.h"

#include <algorithm>

#include "vosk/RedisKey.h"
#include "vosk/RedisKeys.h"
#include "vosk/RedisSearch.h"

namespace vosk {

namespace {

// An empty `ready` gives an empty reply, which Then skips, so the answer is not even checked for a
// first value.
Base::Reply FirstTo(RedisUtils::Value ready) {
  if (!ready) return {};
  return [ready = std::move(ready)](const Json& values) { ready(RedisKey::FirstAnswer(values)); };
}

int WholeNumber(const Json& value) {
  // Rejects 3.0 and the text "3" alike; null fails too, so ZScore tests for it first.
  if (!value.is_number_integer()) throw MappingError("a remote key's answer is no whole number");
  return value.get<int>();
}

}  // namespace

void RedisUtils::ZAdd(Base& core, const std::string& key, const std::string& id, int points, Base::Reply ready) {
  RedisKey(core, key).ZAdd(points, id).Then(std::move(ready));
}

void RedisUtils::ZScore(Base& core, const std::string& key, const std::string& id, std::function<void(int)> ready) {
  RedisKey(core, key).ZScore(id).Then([ready = std::move(ready)](const Json& values) {
    const Json& first = RedisKey::FirstAnswer(values);
    const int score = first.is_null() ? 0 : WholeNumber(first);
    if (ready) ready(score);
  });
}

void RedisUtils::UpdateRanking(Base& core, const std::string& key, const std::string& id, int pts, Base::Reply ready) {
  // `core` is held by reference and must outlive the reply. A score of 40 with `pts` 5 is written
  // as 45, and a new member starts from 0. If reading fails, nothing is written.
  ZScore(core, key, id, [&core, key, id, pts, ready = std::move(ready)](int score) mutable {
    ZAdd(core, key, id, score + pts, std::move(ready));
  });
}

void RedisUtils::ZRevRank(Base& core, const std::string& key, const std::string& id, Value ready) {
  RedisKey(core, key).ZRevRank(id).Then(FirstTo(std::move(ready)));
}

void RedisUtils::ZRem(Base& core, const std::string& key, const std::string& id, Value ready) {
  RedisKey(core, key).ZRem(id).Then(FirstTo(std::move(ready)));
}

void RedisUtils::SRem(Base& core, const std::string& key, const std::string& id, Value ready) {
  RedisKey(core, key).SRem(id).Then(FirstTo(std::move(ready)));
}

void RedisUtils::SAdd(Base& core, const std::string& key, const std::string& id, Value ready) {
  RedisKey(core, key).SAdd({id}).Then(FirstTo(std::move(ready)));
}

void RedisUtils::RPush(Base& core, const std::string& key, const Json& value, Value ready) {
  RedisKey(core, key).RPush({value}).Then(FirstTo(std::move(ready)));
}

void RedisUtils::SIsMember(Base& core, const std::string& key, const std::string& id, std::function<void(bool)> ready) {
  RedisKey(core, key).SIsMember(id).Then([ready = std::move(ready)](const Json& values) {
    if (!ready) return;
    const bool member = WholeNumber(RedisKey::FirstAnswer(values)) == 1;
    ready(member);
  });
}

void RedisUtils::ZRevRange(Base& core, const std::string& key, int max, bool withScores, Base::Reply ready) {
  // `max` is the last rank, not a count: Redis includes both ends, so 9 asks for up to ten
  // members.
  RedisKey(core, key).ZRevRange(0, max, withScores).Then(std::move(ready));
}

void RedisUtils::RemoveIndexName(Base& core) {
  RedisSearch(core, std::string(RedisKeys::QueryNames)).Remove(core.id());
}

std::string RedisUtils::UniqueKey(std::vector<std::string> hids) {
  // Sorts its own copy as text, so "10" comes before "9". The ids "b" and "a" give "a_b", and an
  // empty list gives an empty text.
  std::sort(hids.begin(), hids.end());
  std::string out;
  for (std::size_t i = 0; i < hids.size(); ++i) out += (i ? "_" : "") + hids[i];
  return out;
}

}  // namespace vosk
