#include <gtest/gtest.h>

#include "vosk/RedisUtils.h"

namespace vosk {

namespace {

TEST(RedisUtils, AGroupKeyDoesNotDependOnTheOrderOfItsPlayers) {
  EXPECT_EQ(RedisUtils::UniqueKey({"p2", "p10", "p1"}), "p1_p10_p2");  // text order, not number order
  EXPECT_EQ(RedisUtils::UniqueKey({"x"}), "x");
  EXPECT_EQ(RedisUtils::UniqueKey({}), "");
  EXPECT_EQ(RedisUtils::UniqueKey({"a", ""}), "_a");  // an empty id still takes its place
}

}  // namespace

}  // namespace vosk
