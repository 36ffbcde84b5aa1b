/*
 * Starts the looping music and lays out the steps of the first episode, which ends by loading the
 * second. No step here stops the music: the fourth episode or a skip does that.
 */
#include "frontend/films/E1Manager1.h"

#include <spdlog/spdlog.h>

#include "engine/Object.h"
#include "engine/World.h"
#include "frontend/films/FilmHooks.h"
#include "game/Constants.h"

namespace frontend {

void E1Manager1::Prepare() {
  spdlog::info("Introduction: Started");
  GetFilmHooks().playMusic(game::MenuSound::revenge, 0.5f, true);
}

void E1Manager1::Lay(Timeline& timeline) {
  timeline.At(0, [this] { FadeFromBlack(); });
  timeline.At(1, [this] {
    Subtitles({"Plot_video_1_1", "Plot_video_1_2"});
    GetFilmHooks().playVoice(game::MenuSound::short1, kNarrationTail);
  });
  timeline.At(3, [this] {
    Play(engine::AlphaTo(Need("glass"), 1, 1));
    Need("vCam2").SetActive(true);
  });
  timeline.At(7, [this] { Subtitles({}); });
  // The fade takes one second, so the scene changes at 8.5 behind full black.
  timeline.At(7.5f, [this] { FadeToBlack(); });
  timeline.At(8.5f, [this] { Leave([this] { GetWorld().LoadScene(std::string(game::SCENE_EPISODE_2)); }); });
}

}  // namespace frontend
