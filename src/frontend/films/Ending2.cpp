/*
 * Lays out the second ending scene: one voice with one subtitle, then a one-second fade to black
 * that is complete when the third scene is loaded.
 */
#include "frontend/films/Ending2.h"

#include "engine/World.h"
#include "frontend/films/FilmHooks.h"
#include "game/Constants.h"

namespace frontend {

void Ending2::Lay(Timeline& timeline) {
  timeline.At(0, [this] { FadeFromBlack(); });
  timeline.At(1, [this] {
    Subtitles({"Plot_ending_2"});
    GetFilmHooks().playVoice(game::MenuSound::endingE2, 0);
  });
  timeline.At(9, [this] {
    Subtitles({});
    FadeToBlack();
  });
  timeline.At(10, [this] { Leave([this] { GetWorld().LoadScene(std::string(game::SCENE_ENDING_3)); }); });
}

}  // namespace frontend
