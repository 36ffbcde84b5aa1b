/*
 * Checks clip lengths read from files, voices played through OpenAL, and the silent device used
 * when there is no output. The fixture opens a device on the test data; a test starts voices, lets
 * real time pass in PlayFor, which keeps calling Update, and then looks at which voices are left.
 * The waits are tied to the lengths of the clips, 0.5 s for the beep and 4 s for the hum, so
 * changing a clip means changing them too.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/OggClip.h"
#include "platform/OpenAlSoundDevice.h"

namespace platform {
namespace {

const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path() / "data";

TEST(ClipSecondsTest, ReadsTheLengthWithoutADeviceAndRefusesWhatIsNotAClip) {
  EXPECT_NEAR(ClipSeconds(kData / "beep.ogg").value_or(0), 0.5, 0.01);
  EXPECT_NEAR(ClipSeconds(kData / "hum.ogg").value_or(0), 4.0, 0.01);
  EXPECT_FALSE(ClipSeconds(kData / "missing.ogg"));
  const std::filesystem::path damaged = std::filesystem::path(::testing::TempDir()) / "damaged.ogg";
  // The text begins with Ogg's own "OggS" mark, so looking at the first four bytes isn't enough to
  // refuse it. The temporary stream closes at the end of the statement, before the file is read.
  std::ofstream(damaged) << "OggS but not really a sound";
  EXPECT_FALSE(ClipSeconds(damaged));
}

// OpenAL Soft's "null" output mixes in real time without a sound card, so voices start, end and stream as they would.
class OpenAlSoundDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before Open, because OpenAL Soft reads its driver list when it starts.
    setenv("ALSOFT_DRIVERS", "null", 1);
    device_ = OpenAlSoundDevice::Open(kData);
    // Open can also return a silent device of another class; the cast is then null and the test is
    // skipped.
    openAl_ = dynamic_cast<OpenAlSoundDevice*>(device_.get());
    if (!openAl_) GTEST_SKIP() << "OpenAL Soft has no null output here";
  }
  void PlayFor(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      device_->Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(33));
    }
  }

  std::unique_ptr<engine::SoundDevice> device_;
  // The same object as device_, which owns it, seen as its own class for Playing and Streaming.
  OpenAlSoundDevice* openAl_ = nullptr;
};

TEST_F(OpenAlSoundDeviceTest, PlaysManyClipsAtOnceAndFreesThemWhenDone) {
  std::vector<engine::VoiceId> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(device_->Play("beep.ogg", 0.5f, false));
  const engine::VoiceId looped = device_->Play("beep.ogg", 2.0f, true);
  for (const engine::VoiceId voice : voices) EXPECT_NE(voice, 0u);
  EXPECT_EQ(openAl_->Playing(), 41u);
  EXPECT_FALSE(openAl_->Streaming(looped));
  // Longer than the beep's 0.5 s, with 0.4 s to spare.
  PlayFor(0.9);
  EXPECT_EQ(openAl_->Playing(), 1u) << "the one-shots ended, the loop goes on";
  device_->Stop(looped);
  EXPECT_EQ(openAl_->Playing(), 0u);
  EXPECT_EQ(device_->Play("missing.ogg", 1, false), 0u);
}

TEST_F(OpenAlSoundDeviceTest, StreamsLongClipsAndKeepsThemGoingWhilePausedOrLooped) {
  const engine::VoiceId once = device_->Play("hum.ogg", 1, false);
  const engine::VoiceId loop = device_->Play("hum.ogg", 1, true);
  EXPECT_TRUE(openAl_->Streaming(once));
  device_->SetPaused(once, true);
  PlayFor(1.5);
  EXPECT_EQ(openAl_->Playing(), 2u) << "more than the buffers queued at the start has played";
  device_->SetPaused(once, false);
  device_->SetVolume(loop, 0.2f);
  // The paused voice has its 4 s still to play, so 4.3 s ends it; the loop has then run 5.8 s,
  // past its end once.
  PlayFor(4.3);
  EXPECT_FALSE(openAl_->Streaming(once)) << "ended after its 4 s, counting the pause";
  EXPECT_TRUE(openAl_->Streaming(loop)) << "went round past its end";
}

// OpenAL picks its output once a process, so this runs in a fresh one.
TEST(SoundDeviceTest, WithoutAnyOutputThereIsASilentDevice) {
  // The threadsafe style runs the test program again for the child, so the child sets up OpenAL
  // itself and its changed environment stays there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "no-such-output", 1);
        const std::unique_ptr<engine::SoundDevice> device = OpenAlSoundDevice::Open(kData);
        const bool silent = device && !dynamic_cast<OpenAlSoundDevice*>(device.get());
        const bool accepts = device && device->Play("beep.ogg", 1, false) != 0;
        std::exit(silent && accepts ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
