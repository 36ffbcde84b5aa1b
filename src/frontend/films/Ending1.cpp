/*
 * Clears earlier sounds, starts the ending's looping music and lays out the first ending scene,
 * which leads to the second. The music is left running for the scenes that follow.
 */
#include "frontend/films/Ending1.h"

#include <spdlog/spdlog.h>

#include "engine/Object.h"
#include "engine/Skeleton.h"
#include "engine/World.h"
#include "frontend/films/FilmHooks.h"
#include "game/Constants.h"

namespace frontend {

void Ending1::Prepare() {
  // This has to come before playMusic: called after it, it would take the new theme away too.
  GetFilmHooks().destroyAll();
  spdlog::info("Ending: Start");
  GetFilmHooks().playMusic(game::MenuSound::endingTheme, 1, true);
}

void Ending1::Lay(Timeline& timeline) {
  timeline.At(0, [this] { FadeFromBlack(); });
  timeline.At(1, [this] {
    Subtitles({"Plot_ending_1"});
    GetFilmHooks().playVoice(game::MenuSound::endingE1, 0);
  });
  timeline.At(3, [this] { Need("vCam2").SetActive(true); });
  timeline.At(5, [this] {
    // The scan plays once. If the skeleton is missing, the error is logged and the film goes on
    // without it.
    if (engine::Skeleton* scanner = NeedSkeleton("Scanner")) scanner->Play("scan", false);
  });
  timeline.At(11, [this] {
    Subtitles({});
    FadeToBlack();
  });
  timeline.At(12, [this] { Leave([this] { GetWorld().LoadScene(std::string(game::SCENE_ENDING_2)); }); });
}

}  // namespace frontend
