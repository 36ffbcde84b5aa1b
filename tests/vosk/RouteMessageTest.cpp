#include <string>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vosk
