// One-line remote key operations for game code: each sends one command on one key and hands its answer, typed, to
// `ready` on the main thread. A `ready` left empty drops the answer; no answer, no call.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "vosk/Base.h"
#include "vosk/Json.h"

namespace vosk {

class RedisUtils {
 public:
  using Value = std::function<void(const Json& value)>;

  // `ready` gets every answer of the one command as a list.
  static void ZAdd(Base& core, const std::string& key, const std::string& id, int points, Base::Reply ready = {});
  // `ready` gets the score, 0 for a member not in the set. An answer that is no whole number fails.
  static void ZScore(Base& core, const std::string& key, const std::string& id, std::function<void(int)> ready = {});
  // Reads the score and writes it back raised by `pts`: two requests, so a change made between them is lost.
  static void UpdateRanking(Base& core, const std::string& key, const std::string& id, int pts, Base::Reply ready = {});
  static void ZRevRank(Base& core, const std::string& key, const std::string& id, Value ready = {});
  static void ZRem(Base& core, const std::string& key, const std::string& id, Value ready = {});
  static void SRem(Base& core, const std::string& key, const std::string& id, Value ready = {});
  static void SAdd(Base& core, const std::string& key, const std::string& id, Value ready = {});
  // Appends `value` as one element, whatever its kind: an object travels as one object.
  static void RPush(Base& core, const std::string& key, const Json& value, Value ready = {});
  // `ready` gets true when the answer is 1. An answer that is no whole number fails.
  static void SIsMember(Base& core, const std::string& key, const std::string& id,
                        std::function<void(bool)> ready = {});
  // `ready` gets the answers as a list, whose one element is the list of members (and scores, when asked).
  static void ZRevRange(Base& core, const std::string& key, int max, bool withScores, Base::Reply ready);
  // Takes the player out of the index of names.
  static void RemoveIndexName(Base& core);
  // A key for a group of players that does not depend on their order: the ids sorted and joined with "_".
  static std::string UniqueKey(std::vector<std::string> hids);
};

}  // namespace vosk
