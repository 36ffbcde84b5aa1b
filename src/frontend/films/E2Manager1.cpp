/*
 * Plays the swap on the counter with four hand objects: two slide in, crossfade into the other two
 * where they meet, and those two slide out again. Prepare hides what enters later and keeps the
 * starting places that Lay's steps use as exits. After the swap the camera changes view, the
 * president fades in to his speech, and the third episode is loaded.
 */
#include "frontend/films/E2Manager1.h"

#include "engine/Object.h"
#include "engine/Skeleton.h"
#include "engine/World.h"
#include "frontend/films/FilmHooks.h"
#include "game/Constants.h"

namespace frontend {

namespace {

// Where the hands meet over the counter, in counter units of 100 canvas units from the counter's centre.
constexpr float kCounterUnit = 100;
// -3.19 counter units of 100 come to x = -319, and 7.2 below to x = 720.
constexpr float kHand1Meets = -3.19f * kCounterUnit;
constexpr float kHand2Meets = 7.2f * kCounterUnit;

void MoveX(engine::World& world, engine::Object& hand, float x) {
  // The height is read when the move starts and kept as its target, so the hand slides level for
  // two seconds.
  world.GetTweens().Play(engine::MoveTo(hand, {x, hand.position.y}, 2));
}

}  // namespace

void E2Manager1::Prepare() {
  Need("hand3").alpha = 0;
  Need("hand4").alpha = 0;
  Need("tvGlow").SetActive(false);
  // The president stands on the television unseen until his address begins.
  Need("president").groupAlpha = 0;
  // These must be read before the first step moves the hands; later the objects no longer stand at
  // their starting places.
  hand1X_ = Need("hand1").position.x;
  hand2X_ = Need("hand2").position.x;
}

void E2Manager1::Lay(Timeline& timeline) {
  timeline.At(0, [this] { FadeFromBlack(); });
  timeline.At(1, [this] {
    Subtitles({"Plot_video_2", "Plot_video_2_1"});
    GetFilmHooks().playVoice(game::MenuSound::short2, kNarrationTail);
    MoveX(GetWorld(), Need("hand1"), kHand1Meets);
    MoveX(GetWorld(), Need("hand2"), kHand2Meets);
  });
  // The slides began at 1 and last two seconds, so the hands have just met. The crossfade is over
  // by 3.5, before the next slide at 4.
  timeline.At(3, [this] {
    Play(engine::AlphaTo(Need("hand2"), 0, 0.5f));
    Play(engine::AlphaTo(Need("hand1"), 0, 0.5f));
    Play(engine::AlphaTo(Need("hand3"), 1, 0.5f));
    Play(engine::AlphaTo(Need("hand4"), 1, 0.5f));
  });
  timeline.At(4, [this] {
    MoveX(GetWorld(), Need("hand4"), hand1X_);
    MoveX(GetWorld(), Need("hand3"), hand2X_);
  });
  timeline.At(4.5f, [this] { Need("tvGlow").SetActive(true); });
  timeline.At(5, [this] { Need("vCam1").SetActive(true); });
  timeline.At(6.3f, [this] {
    Subtitles({});
    Play(engine::AlphaTo(Need("bkgPresi2"), 1, 0.35f));
    GetFilmHooks().playMusic(game::MenuSound::plotSpeech, 0.5f, false);
    if (engine::Skeleton* president = NeedSkeleton("president")) president->Play("idle", true);
    Play(engine::GroupAlphaTo(Need("president"), 1, 0.35f));
  });
  // The speech starts at 6.3 without looping and gets two seconds before it is turned down, ahead
  // of the fade to black.
  timeline.At(8.3f, [] { GetFilmHooks().volumeDownAndDestroy(game::MenuSound::plotSpeech.name); });
  timeline.At(9.3f, [this] { FadeToBlack(); });
  timeline.At(10.3f, [this] { Leave([this] { GetWorld().LoadScene(std::string(game::SCENE_EPISODE_3)); }); });
}

}  // namespace frontend
