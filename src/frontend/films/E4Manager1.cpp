/*
 * Lays out the last intro episode, which moves through two further camera views while the lamp
 * comes up. It turns the intro's music down and, instead of loading another film, hands over to
 * OpenFirstBriefing, which a skip reaches as well.
 */
#include "frontend/films/E4Manager1.h"

#include <spdlog/spdlog.h>

#include "engine/Object.h"
#include "engine/World.h"
#include "frontend/films/FilmHooks.h"
#include "game/Constants.h"

namespace frontend {

void E4Manager1::Lay(Timeline& timeline) {
  timeline.At(0, [this] { FadeFromBlack(); });
  timeline.At(1, [this] {
    Subtitles({"Plot_video_4_1"});
    GetFilmHooks().playVoice(game::MenuSound::short4, kNarrationTail);
    Need("vCam2").SetActive(true);
  });
  timeline.At(5, [this] { Subtitles({"Plot_video_4_2"}); });
  timeline.At(6.5f, [this] {
    Need("vCam3").SetActive(true);
    // The lamp takes three seconds, so it is fully lit at 9.5, before the fade begins.
    Play(engine::AlphaTo(Need("light"), 1, 3));
  });
  timeline.At(10, [this] {
    Subtitles({});
    GetFilmHooks().volumeDownAndDestroy(game::MenuSound::revenge.name);
    FadeToBlack();
  });
  timeline.At(11, [this] {
    Leave([this] {
      spdlog::info("Introduction: Complete");
      OpenFirstBriefing();
    });
  });
}

}  // namespace frontend
