/*
 * Drives one MenuController through its sounds, loading screen, notice bar and e-mail timer, and
 * checks the state it leaves behind. A fake sound device supplies clip lengths, and each test
 * advances time by hand through Frames, so seconds pass without real waiting. The fixture builds
 * the objects the controller works on, adds the controller last and runs frames before a test body
 * starts. Expected moments are bracketed with one check shortly before and one shortly after, so
 * changing a frame count or a frame length moves the tested instant.
 */
#include <gtest/gtest.h>

#include <map>

#include "../modal/ServicesFixture.h"
#include "engine/Label.h"
#include "game/menu/MenuController.h"

namespace game {
namespace {

// A loudspeaker that knows how long each clip is.
class TimedDevice final : public engine::SoundDevice {
 public:
  // Ids count up from 1, so two voices of one device never share an id.
  engine::VoiceId Play(const std::string&, float, bool) override { return ++last_; }
  void SetVolume(engine::VoiceId, float) override {}
  void SetPaused(engine::VoiceId, bool) override {}
  void Stop(engine::VoiceId) override {}
  // Names containing "click" last 0.05 s and other names 3 s; the lifetimes expected in the tests
  // follow from these two lengths.
  float Length(const std::string& file) override { return file.find("click") != std::string::npos ? 0.05f : 3.0f; }

 private:
  engine::VoiceId last_ = 0;
};

// The child names are part of the contract: the tests find "Panel" and "Message" by name, and the
// labels must exist before the controller is added and the first frames run.
struct MenuTest : testing::ServicesFixture {
  MenuTest() : ServicesFixture(engine::WorldSetup{.sound = std::make_shared<TimedDevice>()}) {
    engine::Object& o = world.SceneRoot().AddChild("MenuController");
    engine::Object& loading = o.AddChild("LoadingContainer");
    loading.AddChild("Panel");
    loading.AddChild("LoaderText").Add<engine::Label>();
    o.AddChild("Notibar").AddChild("Message").Add<engine::Label>();
    menu = &o.Add<MenuController>();
    Frames();
  }
  // Plays the clip and steps 0.01 s at a time until its source is gone, returning the seconds
  // counted. The 10 s cap ends the loop for a looping clip, whose source would otherwise keep it
  // running forever. Sources are destroyed afterwards so that the next call starts with none.
  double Lifetime(Clip clip, bool loop) {
    menu->PlaySound(clip, loop);
    double lived = 0;
    while (menu->ExistsAudio(std::span(&clip, 1)) && lived < 10) {
      Frames(1, 0.01f);
      lived += 0.01;
    }
    menu->DestroyAudioSources();
    return lived;
  }
  MenuController* menu = nullptr;
};

TEST_F(MenuTest, AOneShotLivesItsClipButAtLeastAFifthOfASecondAndALoopUntilDestroyed) {
  // The 0.05 s click is held to the 0.2 s minimum, while the 3 s thud exceeds it and keeps its own
  // length. The tolerance of 0.02 allows two steps of the count.
  EXPECT_NEAR(Lifetime({"click"}, false), 0.2, 0.02);
  EXPECT_NEAR(Lifetime({"thud"}, false), 3.0, 0.02);
  EXPECT_GE(Lifetime({"hum"}, true), 10);
}

TEST_F(MenuTest, AVoiceStartsAtOnceAndItsSourceStaysItsDelayPastTheClip) {
  const Clip voice{"briefing"};
  menu->PlayVoice(voice, 2);
  EXPECT_TRUE(menu->IsAudioPlaying(std::span(&voice, 1))) << "no wait before it";
  // 490 frames of 0.01 s make 4.9 s, just short of 3 + 2 = 5 s; the next 20 frames bring it to 5.1
  // s, when the source must be gone.
  Frames(490, 0.01f);
  EXPECT_TRUE(menu->ExistsAudio(std::span(&voice, 1))) << "3 s of clip and 2 s more";
  Frames(20, 0.01f);
  EXPECT_FALSE(menu->ExistsAudio(std::span(&voice, 1)));
}

TEST_F(MenuTest, IsAudioPlayingAnswersForTheFirstListedSourceOnly) {
  const Clip clips[] = {{"thud"}, {"hum"}};
  menu->PlaySound(clips[0], true);
  menu->PlaySound(clips[1], true);
  // Pausing silences the source without removing it, so the list's first entry answers "not
  // playing" while ExistsAudio still finds it.
  menu->PauseSound("thud");
  EXPECT_FALSE(menu->IsAudioPlaying(clips));
  EXPECT_TRUE(menu->IsAudioPlaying(std::span(&clips[1], 1)));
  EXPECT_TRUE(menu->ExistsAudio(clips));
}

TEST_F(MenuTest, TheMusicSliderKeepsEachPiecesOwnLevel) {
  menu->PlayMusic({"mainMenu"}, 0.5f, true);
  menu->SetAllMusicVolume(0.8f);
  // The slider multiplies the level given to PlayMusic instead of replacing it: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(menu->Sounds().Sources().front().volume, 0.4f);
}

TEST_F(MenuTest, ARampEndsAtItsTargetSoALaterSliderMoveStays) {
  menu->PlayMusic({"mainMenu"}, 1, true);
  const auto level = [&] { return menu->Sounds().Sources().front().volume; };
  menu->ChangeSmoothVolume("mainMenu", 0.2f);  // under a briefing's voice, and back up after it
  Frames(60);
  EXPECT_NEAR(level(), 0.2f, 0.02f);
  menu->ChangeSmoothVolume("mainMenu", 1);
  Frames(60);
  EXPECT_NEAR(level(), 1, 0.02f);
  menu->SetAllMusicVolume(0.3f);
  // These frames give a ramp that was still active time to pull the level back towards 1; checking
  // straight after the slider move would miss that.
  Frames(60);
  EXPECT_FLOAT_EQ(level(), 0.3f) << "the finished ramp must not pull the music back up";

  // A target for a name no source has still steers the ramp under way.
  menu->ChangeSmoothVolume("mainMenu", 0.8f);
  Frames(6);
  // The ramp is on its way from 0.3 to 0.8 when the unknown name arrives. The new target replaces
  // 0.8 although no source matches, so mainMenu settles at 0.5.
  menu->ChangeSmoothVolume("noSuchClip", 0.5f);
  Frames(60);
  EXPECT_NEAR(level(), 0.5f, 0.02f);
}

TEST_F(MenuTest, LoadingCoversTheScreenAndOnlyKnownScenesLoad) {
  engine::Object* container = menu->loadingContainer();
  EXPECT_FALSE(container->ActiveSelf()) << "hidden at creation";
  menu->LoadAsyncScene("Nowhere");
  EXPECT_FALSE(container->ActiveSelf());
  // The second argument selects the panel's opacity: false gives alpha 1, and the default used
  // further down gives 0.65.
  menu->LoadAsyncScene("Menu", false);
  EXPECT_TRUE(container->ActiveSelf());
  EXPECT_EQ(container->Find("Panel")->alpha, 1) << "black or not, the panel is opaque";
  EXPECT_EQ(menu->loaderText()->Key(), "Loading");
  menu->HideLoading();
  menu->LoadAsyncScene("Menu");
  EXPECT_FLOAT_EQ(container->Find("Panel")->alpha, 0.65f);
}

TEST_F(MenuTest, ANewNoticeRestartsTheBarAndTheCutSlideNeverEnds) {
  menu->ShowNotibar("Code sent", 1);
  Frames(30);
  // The second notice arrives 30 frames into the first and must bring its own full 2 s. The flag
  // therefore has to outlast the first notice's end and drop within the 90 frames after that.
  menu->ShowNotibar("Code sent again", 2);
  EXPECT_EQ(menu->notibar()->Find("Message")->Get<engine::Label>()->Text(), "Code sent again");
  Frames(90);  // past the first bar's end
  EXPECT_TRUE(menu->ShowingNotibar);
  Frames(90);
  EXPECT_FALSE(menu->ShowingNotibar);
  EXPECT_TRUE(menu->notibar()->ActiveSelf()) << "parked above the screen";
  EXPECT_NEAR(menu->notibar()->position.y, 120, 0.01);
}

TEST_F(MenuTest, TheEmailLockOutLastsTenSeconds) {
  EXPECT_TRUE(menu->IsEmailTimerCompleted());
  menu->StartEmailTimer();
  // 59 steps of 1/6 s make about 9.83 s, and two more make about 10.17 s, so the checks lie on
  // either side of the ten seconds.
  Frames(59, 1.0f / 6);
  EXPECT_FALSE(menu->IsEmailTimerCompleted());
  Frames(2, 1.0f / 6);
  EXPECT_TRUE(menu->IsEmailTimerCompleted());
}

}  // namespace
}  // namespace game
