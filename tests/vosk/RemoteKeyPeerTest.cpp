#include <chrono>
#include <map>
#include <regex>

#include <gtest/gtest.h>

#include "TestPeer.h"
#include "TestStore.h"
#include "vosk/Client.h"
#include "vosk/Qline.h"
#include "vosk/RedisKey.h"
#include "vosk/RedisKeys.h"
#include "vosk/RedisSearch.h"
#include "vosk/RedisUtils.h"

namespace vosk {

namespace {

using namespace std::chrono_literals;
using test::FramesUntil;
using Reply = Base::Reply;

class RemoteKeyPeer : public ::testing::Test {
 protected:
  void SetUp() override {
    bool signedIn = false;
    client.SignHandId([&] { signedIn = true; }, "");
    ASSERT_TRUE(FramesUntil(client, [&] { return signedIn; }));
    ASSERT_EQ(client.id(), "p1");
  }
  void TearDown() override { Qline::DestroyInstance(); }

  // What the peer received after the sign-in, each reply route's request number written "N".
  Json Sent() {
    Json out = Json::array();
    for (Json message : peer.Received()) {
      if (message[0] == "sign/handid") continue;
      message[0] = std::regex_replace(message[0].get<std::string>(), std::regex("/[0-9]+$"), "/N");
      out.push_back(std::move(message));
    }
    return out;
  }

  test::TestPeer peer;
  Client client{peer.Address(), test::TestPeer::kKey};
};

// A row asks once and gets either the answer, no answer at all (kSilent), or a handler that fails (kFails).
const Json kSilent = "no answer expected";
const Json kFails = "the handler fails";

struct Row {
  std::string what;
  std::function<void(Client&, Reply)> ask;
  Json sent;  // the messages the peer gets, in order
  Json answer;
};

Json J(const char* text) {
  return ParseJson(text);
}

template <class T>
std::function<void(std::optional<T>)> AsJson(Reply done) {
  return [done](std::optional<T> value) { done(value ? *SimpleCast::ToNode(*value) : Json()); };
}

TEST_F(RemoteKeyPeer, EveryCommandAndShortcutTravelsAsWrittenAndGetsItsTypedAnswer) {
  using K = RedisKey;
  const std::string record = "p1:KestruneUser";
  const std::vector<Row> rows = {
      {"a missing record reads as null", [&](Client& c, Reply r) { K(c, record).Get().Then(r); },
       J(R"([["redis/key/p1:KestruneUser/N",{"GET":[]}]])"), J("[null]")},
      {"a record is stored as its JSON text",
       [&](Client& c, Reply r) { K(c, record).Set(J(R"({"name":"Ada","tries":[2,6]})")).Then(r); },
       J(R"([["redis/key/p1:KestruneUser/N",{"SET":[{"name":"Ada","tries":[2,6]}]}]])"), J(R"(["OK"])")},
      {"and comes back as a text, never parsed",
       [&](Client& c, Reply r) { K(c, record).Get().Then<std::string>(AsJson<std::string>(r)); },
       J(R"([["redis/key/p1:KestruneUser/N",{"GET":[]}]])"), Json(R"({"name":"Ada","tries":[2,6]})")},
      {"a text read as a number fails", [&](Client& c, Reply r) { K(c, record).Get().Then<int>(AsJson<int>(r)); },
       J(R"([["redis/key/p1:KestruneUser/N",{"GET":[]}]])"), kFails},
      {"exists, then delete", [&](Client& c, Reply r) { K(c, record).Exists().Del().Exists().Then(r); },
       J(R"([["redis/key/p1:KestruneUser/N",{"EXISTS":[]},{"DEL":[]},{"EXISTS":[]}]])"), J("[1,1,0]")},
      {"a batch sent without waiting gets no answer",
       [&](Client& c, Reply) { K(c, "quiet").Set("v").IncrBy(2).Exec(); },
       J(R"([["redis/key/quiet",{"SET":["v"]},{"INCRBY":[2]}]])"), kSilent},
      {"and it ran", [&](Client& c, Reply r) { K(c, "quiet").Get().Then(r); },
       J(R"([["redis/key/quiet/N",{"GET":[]}]])"), J(R"(["v"])")},
      {"counters and expiry", [&](Client& c, Reply r) { K(c, "counter").IncrBy(5).IncrBy(-2).Expire(60).Then(r); },
       J(R"([["redis/key/counter/N",{"INCRBY":[5]},{"INCRBY":[-2]},{"EXPIRE":[60]}]])"), J("[5,3,1]")},
      {"hashes",
       [&](Client& c, Reply r) {
         K(c, "hash").HSet("a", 1).HSet("b", "two").HGet("b").HGet("none").HGetAll().HDel({"a", "zz"}).Then(r);
       },
       J(R"([["redis/key/hash/N",{"HSET":["a",1]},{"HSET":["b","two"]},{"HGET":["b"]},{"HGET":["none"]},
             {"HGETALL":[]},{"HDEL":["a","zz"]}]])"),
       J(R"([1,1,"two",null,{"a":"1","b":"two"},1])")},
      {"a hash read into a map",
       [&](Client& c, Reply r) {
         K(c, "hash").HGetAll().Then<std::map<std::string, std::string>>(AsJson<std::map<std::string, std::string>>(r));
       },
       J(R"([["redis/key/hash/N",{"HGETALL":[]}]])"), J(R"({"b":"two"})")},
      {"a missing hash reads as null", [&](Client& c, Reply r) { K(c, "nohash").HGetAll().Then(r); },
       J(R"([["redis/key/nohash/N",{"HGETALL":[]}]])"), J("[null]")},
      {"lists, the removal's count first",
       [&](Client& c, Reply r) {
         K(c, "list").RPush({"x", "y"}).LPush({"w", "x"}).LRange(0, -1).LRem("x", 2).RPop().LRange(0, 9).Then(r);
       },
       J(R"([["redis/key/list/N",{"RPUSH":["x","y"]},{"LPUSH":["w","x"]},{"LRANGE":[0,-1]},{"LREM":[2,"x"]},
             {"RPOP":[]},{"LRANGE":[0,9]}]])"),
       J(R"([2,4,["x","w","x","y"],2,"y",["w"]])")},
      {"a wrong kind of key answers null", [&](Client& c, Reply r) { K(c, "list").Get().ZScore("w").Then(r); },
       J(R"([["redis/key/list/N",{"GET":[]},{"ZSCORE":["w"]}]])"), J("[null,null]")},
      {"sets",
       [&](Client& c, Reply r) {
         K(c, "set").SAdd({"m", "n"}).SIsMember("m").SRem("m").SIsMember("m").Then(r);
       },
       J(R"([["redis/key/set/N",{"SADD":["m","n"]},{"SISMEMBER":["m"]},{"SREM":["m"]},{"SISMEMBER":["m"]}]])"),
       J("[2,1,1,0]")},
      {"sorted sets, scores as numbers",
       [&](Client& c, Reply r) {
         K(c, "rank")
             .ZAdd(120, "abc")
             .ZAdd(80, "def")
             .ZScore("abc")
             .ZIncrBy(5, "def")
             .ZCard()
             .ZCount(0, 100)
             .ZRank("abc")
             .ZRevRank("abc")
             .ZRange(0, -1, false)
             .ZRevRange(0, 9, true)
             .ZRem("def")
             .ZRank("nobody")
             .ZScore("nobody")
             .Then(r);
       },
       J(R"([["redis/key/rank/N",{"ZADD":[120,"abc"]},{"ZADD":[80,"def"]},{"ZSCORE":["abc"]},{"ZINCRBY":[5,"def"]},
             {"ZCARD":[]},{"ZCOUNT":[0,100]},{"ZRANK":["abc"]},{"ZREVRANK":["abc"]},{"ZRANGE":[0,-1]},
             {"ZREVRANGE":[0,9,"WITHSCORES"]},{"ZREM":["def"]},{"ZRANK":["nobody"]},{"ZSCORE":["nobody"]}]])"),
       J(R"([1,1,120,85,2,1,1,0,["def","abc"],["abc","120","def","85"],1,null,null])")},
      {"ZAdd gives every answer", [](Client& c, Reply r) { RedisUtils::ZAdd(c, "board", "p1", 10, r); },
       J(R"([["redis/key/board/N",{"ZADD":[10,"p1"]}]])"), J("[1]")},
      {"ZScore gives a number",
       [](Client& c, Reply r) { RedisUtils::ZScore(c, "board", "p1", [r](int score) { r(score); }); },
       J(R"([["redis/key/board/N",{"ZSCORE":["p1"]}]])"), Json(10)},
      {"ZScore of a stranger is 0",
       [](Client& c, Reply r) { RedisUtils::ZScore(c, "board", "p9", [r](int score) { r(score); }); },
       J(R"([["redis/key/board/N",{"ZSCORE":["p9"]}]])"), Json(0)},
      {"UpdateRanking reads, then writes the sum",
       [](Client& c, Reply r) { RedisUtils::UpdateRanking(c, "board", "p1", 5, r); },
       J(R"([["redis/key/board/N",{"ZSCORE":["p1"]}],["redis/key/board/N",{"ZADD":[15,"p1"]}]])"), J("[0]")},
      {"UpdateRanking of a stranger stores the points",
       [](Client& c, Reply r) { RedisUtils::UpdateRanking(c, "board", "p2", 7, r); },
       J(R"([["redis/key/board/N",{"ZSCORE":["p2"]}],["redis/key/board/N",{"ZADD":[7,"p2"]}]])"), J("[1]")},
      {"ZRevRank gives the first answer", [](Client& c, Reply r) { RedisUtils::ZRevRank(c, "board", "p2", r); },
       J(R"([["redis/key/board/N",{"ZREVRANK":["p2"]}]])"), Json(1)},
      {"ZRevRange gives one list in the list",
       [](Client& c, Reply r) { RedisUtils::ZRevRange(c, "board", 9, true, r); },
       J(R"([["redis/key/board/N",{"ZREVRANGE":[0,9,"WITHSCORES"]}]])"), J(R"([["p1","15","p2","7"]])")},
      {"ZRem without a callback", [](Client& c, Reply) { RedisUtils::ZRem(c, "board", "p2"); },
       J(R"([["redis/key/board/N",{"ZREM":["p2"]}]])"), kSilent},
      {"ZRem gives the first answer", [](Client& c, Reply r) { RedisUtils::ZRem(c, "board", "p2", r); },
       J(R"([["redis/key/board/N",{"ZREM":["p2"]}]])"), Json(0)},
      {"SAdd", [](Client& c, Reply r) { RedisUtils::SAdd(c, "members", "p1", r); },
       J(R"([["redis/key/members/N",{"SADD":["p1"]}]])"), Json(1)},
      {"SIsMember of a member",
       [](Client& c, Reply r) { RedisUtils::SIsMember(c, "members", "p1", [r](bool is) { r(is); }); },
       J(R"([["redis/key/members/N",{"SISMEMBER":["p1"]}]])"), Json(true)},
      {"SRem", [](Client& c, Reply r) { RedisUtils::SRem(c, "members", "p1", r); },
       J(R"([["redis/key/members/N",{"SREM":["p1"]}]])"), Json(1)},
      {"SIsMember of a stranger",
       [](Client& c, Reply r) { RedisUtils::SIsMember(c, "members", "p1", [r](bool is) { r(is); }); },
       J(R"([["redis/key/members/N",{"SISMEMBER":["p1"]}]])"), Json(false)},
      {"RPush of an object pushes one element",
       [](Client& c, Reply r) {
         RedisUtils::RPush(c, std::string(RedisKeys::UsersEmailPending),
                           J(R"({"email":"a@b.c","id":"p1","code":"123456","lang":""})"), r);
       },
       J(R"([["redis/key/UsersEmailPending/N",{"RPUSH":[{"email":"a@b.c","id":"p1","code":"123456","lang":""}]}]])"),
       Json(1)},
      {"ZScore on a key of another kind is 0",
       [](Client& c, Reply r) {
         RedisUtils::ZScore(c, std::string(RedisKeys::UsersEmailPending), "x", [r](int score) { r(score); });
       },
       J(R"([["redis/key/UsersEmailPending/N",{"ZSCORE":["x"]}]])"), Json(0)},
      {"the index files texts",
       [](Client& c, Reply) {
         RedisSearch names(c, std::string(RedisKeys::QueryNames));
         names.Index("Ada Lovelace", "p1");
         names.Index("Bob", "p2");
         names.Update("Bob Ada", "p2");
         names.Index("Carla", "p3");
       },
       J(R"([["reds/index/names","Ada Lovelace","p1"],["reds/index/names","Bob","p2"],
             ["reds/update/names","Bob Ada","p2"],["reds/index/names","Carla","p3"]])"),
       kSilent},
      {"a query finds every word, case ignored", [](Client& c, Reply r) { RedisSearch(c, "names").Query("ada", r); },
       J(R"([["reds/query/names/N","ada"]])"), J(R"(["p1","p2"])")},
      {"the player leaves the index", [](Client& c, Reply) { RedisUtils::RemoveIndexName(c); },
       J(R"([["reds/remove/names","p1"]])"), kSilent},
      {"and is found no more", [](Client& c, Reply r) { RedisSearch(c, "names").Query("ADA bob", r); },
       J(R"([["reds/query/names/N","ADA bob"]])"), J(R"(["p2"])")},
  };

  // One row after the other, as the shortcuts that ask twice need: each row's messages, then its answer.
  test::LogCapture capture(1024);
  std::vector<std::optional<Json>> answers(rows.size());
  std::size_t seen = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.what);
    const bool answered = row.answer != kSilent && row.answer != kFails;
    row.ask(client, [&, i](const Json& values) { answers[i] = values; });
    ASSERT_TRUE(FramesUntil(
        client, [&] { return (!answered || answers[i]) && peer.Received().size() >= 1 + seen + row.sent.size(); }));
    const Json sent = Sent();
    EXPECT_EQ(Json(std::vector<Json>(sent.begin() + seen, sent.end())), row.sent);
    seen = sent.size();
    if (answered) {
      EXPECT_EQ(answers[i], row.answer);
    }
  }
  FramesUntil(
      client, [] { return false; }, 300ms);  // time for an answer that should not come
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].answer == kSilent || rows[i].answer == kFails) {
      EXPECT_FALSE(answers[i]) << rows[i].what;
    }
  EXPECT_EQ(Sent().size(), seen);

  int failures = 0;
  for (const std::string& line : capture.Lines()) {
    EXPECT_EQ(line.find("p1"), std::string::npos) << line;  // the player id never reaches the log
    failures += line.starts_with("error [QUEUE] queued action failed");
  }
  EXPECT_EQ(failures, 1);
}

TEST_F(RemoteKeyPeer, ACachedBatchIsAnsweredHereUntilItGoesStale) {
  auto now = std::chrono::system_clock::now();
  const auto cache = std::make_shared<RedisKey::Cache>(30, [&] { return now; });
  std::vector<Json> answers;
  const auto ask = [&] {
    RedisKey key(client, "board");
    key.cache = cache;
    key.ZCard().Then([&](const Json& values) { answers.push_back(values); });
  };
  RedisKey(client, "board").ZAdd(1, "a").Exec();
  ask();
  ASSERT_TRUE(FramesUntil(client, [&] { return answers.size() == 1; }));
  RedisKey(client, "board").ZAdd(2, "b").Exec();
  now += 29s;
  ask();
  EXPECT_EQ(answers.size(), 2u);  // at once, from the cache
  now += 2s;
  ask();
  ASSERT_TRUE(FramesUntil(client, [&] { return answers.size() == 3; }));
  EXPECT_EQ(answers, (std::vector<Json>{J("[1]"), J("[1]"), J("[2]")}));
  EXPECT_EQ(Sent().size(), 4u);
}

TEST_F(RemoteKeyPeer, ASecondThenWithoutNewCommandsSendsNothing) {
  RedisKey key(client, "board");
  int answers = 0;
  key.ZCard().Then([&](const Json&) { ++answers; });
  test::LogCapture capture;
  key.Then([&](const Json&) { ++answers; });
  ASSERT_TRUE(FramesUntil(client, [&] { return answers == 1; }));
  FramesUntil(
      client, [] { return false; }, 200ms);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(Sent().size(), 1u);
  const auto lines = capture.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "warning [REDIS] RedisKey :: Exec --> Double call"), lines.end());
}

}  // namespace

}  // namespace vosk
