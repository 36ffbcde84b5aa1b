/*
 * Pins the exact text of log lines, and which of them pass the tag filter, as read back from a
 * LogCapture.
 */
#include <gtest/gtest.h>

#include "TestStore.h"
#include "vosk/AuthProvider.h"
#include "vosk/Base.h"
#include "vosk/Log.h"

namespace vosk {

namespace {

TEST(Log, JoinsValuesAfterTheTag) {
  const char* absent = nullptr;
  EXPECT_EQ(Log::Chunks(LogTag::NET, "Already joined", std::string("lobby")), "[NET] Already joined / lobby");
  EXPECT_EQ(Log::Chunks(LogTag::PREFS), "[PREFS] ");
  // A null pointer is written as NULL, while an empty text keeps its place between two separators.
  EXPECT_EQ(Log::Chunks(LogTag::MSG, absent, "", 3, std::vector<int>{1, 2}, LogTag::AUTH),
            R"([MSG] NULL /  / 3 / [1,2] / "AUTH")");
  EXPECT_EQ(Log::Chunks(LogTag::NET, Base::Status::open, AuthProvider::email), R"([NET] "open" / "email")");
}

TEST(Log, FiltersInformationButNeverErrorsOrTests) {
  test::LogCapture capture;
  Log::Info(LogTag::MSG, "one");
  Log::SetEnabled(std::vector<LogTag>{LogTag::NET});
  Log::Info(LogTag::MSG, "hidden");
  Log::Warning(LogTag::NET, "two");
  Log::Test("three");
  Log::Error(LogTag::MSG, "four");
  // The filter belongs to Log, not to this test, so it is lifted again for the tests that follow.
  Log::SetEnabled(std::nullopt);
  EXPECT_EQ(capture.Lines(),
            (std::vector<std::string>{"info [MSG] one", "warning [NET] two", "info [TEST] three", "error [MSG] four"}));
}

}  // namespace
}  // namespace vosk
