#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vosk/Platform.h"
#include "vosk/Qline.h"
#include "vosk/VoskInit.h"

namespace vosk {
namespace {

class Reachability : public ::testing::Test {
 protected:
  void SetUp() override {
    VoskInit::onInternetReachable = [this] { heard.push_back("back"); };
    VoskInit::onInternetNotReachable = [this] { heard.push_back("gone"); };
  }
  void TearDown() override {
    Qline::DestroyInstance();
    SetNetworkReachable(std::nullopt);
    VoskInit::onInternetReachable = VoskInit::onInternetNotReachable = nullptr;
    VoskInit::internetReachable = true;
  }
  static void Seconds(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.25) Qline::Instance()->Frame(0.25);
  }
  std::vector<std::string> heard;
};

// The loop tells each change once: asked every 5 s while the network is there, every second while it is gone.
TEST_F(Reachability, TheLoopCallsOncePerChangeAndAsksEverySecondWhileOffline) {
  SetNetworkReachable(true);
  VoskInit::CheckInternetLoop(5);
  Seconds(12);
  EXPECT_TRUE(heard.empty());

  SetNetworkReachable(false);
  Seconds(5);  // the next question after the cut, at 15 s
  EXPECT_EQ(heard, std::vector<std::string>{"gone"});
  EXPECT_FALSE(VoskInit::internetReachable);
  Seconds(3);
  EXPECT_EQ(heard.size(), 1u);

  SetNetworkReachable(true);
  Seconds(1);  // offline it asks again within a second
  EXPECT_EQ(heard, (std::vector<std::string>{"gone", "back"}));
  EXPECT_TRUE(VoskInit::internetReachable);
}

TEST_F(Reachability, StartingTheLoopAgainReplacesThePendingQuestion) {
  SetNetworkReachable(false);
  VoskInit::CheckInternetLoop(5);
  VoskInit::CheckInternetLoop(5);
  Seconds(5);
  EXPECT_EQ(heard, std::vector<std::string>{"gone"});
}

}  // namespace
}  // namespace vosk
