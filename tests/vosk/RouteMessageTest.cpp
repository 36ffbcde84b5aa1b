#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vosk/Base.h"
#include "vosk/Invokense.h"
#include "vosk/RouteMessage.h"

namespace vosk {
namespace {

TEST(RouteMessage, PatternsMatchWholeRoutesWithStarsForAnyRun) {
  const struct {
    const char* pattern;
    const char* route;
    bool matches;
  } cases[] = {
      {"core/ping", "core/ping", true},
      {"core/ping", "core/pings", false},
      {"core/room/*", "core/room/", true},
      {"core/room/*", "core/room/a/b/c", true},
      {"*", "", true},
      {"a*b*c", "aXbYc", true},
      {"a*b*c", "aXbY", false},
      {"core.ping", "core/ping", false},  // "." is itself
      {"(x)+", "(x)+", true},
      {"sign/*/x", "sign/a/b/x", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RouteMessage::Matches(c.pattern, c.route), c.matches) << c.pattern << " " << c.route;
  // A long hostile route neither overflows nor takes long.
  EXPECT_FALSE(RouteMessage::Matches("*a*a*a*a*b", std::string(200000, 'a')));
}

TEST(RouteMessage, LoggedRoutesHideThePlayerId) {
  EXPECT_EQ(RouteMessage::Masked("redis/key/p17:KestruneUser/3"), "redis/key/***:KestruneUser/3");
  EXPECT_EQ(RouteMessage::Masked("sign/provider/p17"), "sign/provider/***");
  EXPECT_EQ(RouteMessage::Masked("redis/key/UsersEmailPending/1"), "redis/key/UsersEmailPending/1");
  EXPECT_EQ(RouteMessage::Masked("core/room/p17/chat", "p17"), "core/room/***/chat");
}

TEST(RouteMessage, RoundTripsAndNamesTheFaultAlone) {
  constexpr const char* key = "0123456789abcdef";
  const Json message = Json::array({"core/ping", 1, "ü/", 0.5});
  const auto decoded = RouteMessage::Decode(RouteMessage::Encode(message, key), key);
  ASSERT_TRUE(decoded.values);
  EXPECT_EQ(*decoded.values, message);
  EXPECT_EQ(RouteMessage::Decode("%%%", key).failure, "no Base64");
  EXPECT_EQ(RouteMessage::Decode(RouteMessage::Encode(Json::array({3}), key), key).failure, "no route first");
  EXPECT_EQ(RouteMessage::RouteOf("sign/auth#42"), "sign/auth");
}

TEST(RouteMessage, AClientWithoutALinkYetSendsUnderTheDefaultKey) {
  Base base;
  EXPECT_FALSE(base.Send(Json::array({"core/ping", 1})));  // queued, not refused for want of a key
  const std::string key(Base::kDefaultKey);
  EXPECT_EQ(*RouteMessage::Decode(RouteMessage::Encode(Json::array({"core/ping"}), key), key).values,
            Json::array({"core/ping"}));
}

TEST(Invokense, TheFirstPushAsksAndPopAnswersEveryWaiterInOrder) {
  std::vector<std::string> heard;
  EXPECT_TRUE(Invokense<Json>::Push("core/ping", [&](const Json& v) { heard.push_back("a" + DumpJson(v)); }));
  EXPECT_FALSE(Invokense<Json>::Push("core/ping", [&](const Json& v) { heard.push_back("b" + DumpJson(v)); }));
  EXPECT_TRUE(Invokense<Json>::Push("core/stamp", [&](const Json&) { heard.push_back("never"); }));
  Invokense<Json>::Pop("core/ping", Json::array({1}));
  Invokense<Json>::Pop("core/ping", Json::array({2}));  // the key went with its answer
  EXPECT_EQ(heard, (std::vector<std::string>{"a[1]", "b[1]"}));
  EXPECT_EQ(Invokense<Json>::Clear(), 1u);
  EXPECT_EQ(Invokense<Json>::Clear(), 0u);

  int done = 0;
  EXPECT_TRUE(Invokense<>::Push("k", [&] { ++done; }));
  EXPECT_FALSE(Invokense<>::Push("k", [&] { ++done; }));
  Invokense<>::Pop("k");
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(Invokense<>::Push("k", [&] { ++done; }));  // a new chain after the answer
  EXPECT_EQ(Invokense<>::Clear(), 1u);
}

}  // namespace
}  // namespace vosk
