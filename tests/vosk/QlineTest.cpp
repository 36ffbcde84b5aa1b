#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vosk/Qline.h"

namespace vosk {
namespace {

engine::Routine Steps(std::vector<std::string>& fired) {
  fired.push_back("start");
  co_await engine::Seconds(0.2);
  fired.push_back("later");
  co_await engine::Seconds(0.2);
  fired.push_back("cleared before this");
}

class QlineTest : public ::testing::Test {
 protected:
  void TearDown() override { Qline::DestroyInstance(); }
  static void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) Qline::Instance()->Frame(seconds);
  }
  std::vector<std::string> fired;
};

TEST_F(QlineTest, TimersFireInDueOrderThenStartOrder) {
  Qline::SetTimeOut([&] { fired.push_back("late"); }, 0.25);
  Qline::SetTimeOut([&] { fired.push_back("first"); }, 0.1);
  Qline::SetTimeOut([&] { fired.push_back("second"); }, 0.1);
  Frames(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "second", "late"}));
}

TEST_F(QlineTest, AnIntervalStopsFromInsideAndAKeyedTimeOutReplacesItsKey) {
  int ticks = 0;
  Qline::SetInterval(
      [&](int index) {
        if (++ticks == 3) Qline::SetTimeOutStop(index);
      },
      0.1);
  Qline::SetTimeOutOnce(
      "k", [&] { fired.push_back("old"); }, 0.1);
  Qline::SetTimeOutOnce(
      "k", [&] { fired.push_back("new"); }, 0.1);
  Frames(10);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(fired, std::vector<std::string>{"new"});
}

// A timer started again under a busy index takes over the index; the older one is not stopped and still fires.
TEST_F(QlineTest, ATimerStartedUnderABusyIndexLeavesTheOlderRunning) {
  const int index = Qline::SetTimeOut([&] { fired.push_back("older"); }, 0.1);
  Qline::Instance()->_SetTimeOut([&] { fired.push_back("newer"); }, 0.2, index);
  Frames(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"older", "newer"}));

  const int busy = Qline::SetTimeOut([&] { fired.push_back("unrecorded"); }, 0.1);
  Qline::Instance()->_SetTimeOut([&] { fired.push_back("stopped"); }, 0.1, busy);
  Qline::SetTimeOutStop(busy);
  Frames(2);
  EXPECT_EQ(fired.back(), "unrecorded");
  EXPECT_EQ(fired.size(), 3u);
}

TEST_F(QlineTest, QueuedActionsRunOnAFrameAndAFailureEndsOnlyItself) {
  Qline::Enqueue([] { throw std::runtime_error("broken"); });
  Qline::Enqueue([&] { fired.push_back("after"); });
  Frames(1);
  EXPECT_TRUE(fired.empty());  // taken at the end of a frame, run on the next
  Frames(1);
  EXPECT_EQ(fired, std::vector<std::string>{"after"});
}

TEST_F(QlineTest, AQueuedRoutineStartsInTheDrainAndRunsUntilCleared) {
  Qline::Enqueue(Steps(fired));
  EXPECT_TRUE(fired.empty());
  Frames(1);
  EXPECT_EQ(fired, std::vector<std::string>{"start"});
  Frames(1);
  EXPECT_EQ(fired.size(), 1u);
  Frames(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"start", "later"}));
  Qline::Clear();
  Frames(5);
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(QlineTest, AFactoryServiceRunsOnItsOwnFrames) {
  const auto own = Qline::Factory();
  EXPECT_EQ(own->name(), "Qline");
  EXPECT_EQ(Qline::Instance()->name(), "QlineGlobal");
  EXPECT_EQ(Qline::Factory("Lift")->name(), "Lift");
  own->_SetTimeOut([&] { fired.push_back("own"); }, 0.1, 1);
  Frames(3);
  EXPECT_TRUE(fired.empty());  // the shared service's frames do not step it
  own->Frame(0.1);
  EXPECT_EQ(fired, std::vector<std::string>{"own"});
}

}  // namespace
}  // namespace vosk
