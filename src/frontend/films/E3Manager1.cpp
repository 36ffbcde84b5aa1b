/*
 * Lays out the third episode: one narration clip runs under two subtitles while the camera changes
 * view and the portrait blurs, and then the fourth episode is loaded.
 */
#include "frontend/films/E3Manager1.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "frontend/films/FilmHooks.h"
#include "game/Constants.h"

namespace frontend {

namespace {

// The blur's size at which the blurred copy of the portrait has fully replaced the sharp one.
constexpr float kFullBlur = 80;

}  // namespace

void E3Manager1::Lay(Timeline& timeline) {
  timeline.At(0, [this] { FadeFromBlack(); });
  timeline.At(1, [this] {
    Subtitles({"Plot_video_3_1"});
    GetFilmHooks().playVoice(game::MenuSound::short3, kNarrationTail);
  });
  timeline.At(3.5f, [this] { Need("vCam2").SetActive(true); });
  timeline.At(5.5f, [this] {
    engine::Object& blur = Need("blur");
    // The setter runs on later frames, so it holds a handle and checks it instead of keeping the
    // reference.
    engine::Handle<engine::Object> handle(blur);
    // The size runs from 0 to 80 in two seconds and sets the blurred copy's alpha: at size 40 the
    // alpha is 0.5.
    Play(engine::FloatTo(
        this, [this] { return blurSize_; },
        [this, handle](float size) {
          blurSize_ = size;
          if (handle) handle->alpha = size / kFullBlur;
        },
        kFullBlur, 2));
  });
  timeline.At(6, [this] { Subtitles({"Plot_video_3_2"}); });
  timeline.At(10, [this] {
    Subtitles({});
    FadeToBlack();
  });
  timeline.At(11, [this] { Leave([this] { GetWorld().LoadScene(std::string(game::SCENE_EPISODE_4)); }); });
}

}  // namespace frontend
