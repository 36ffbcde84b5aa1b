/*
 * Lays out the last ending scene by switching the reporter between talking and silent animations
 * in time with the voice and subtitles, over a quiet looping siren. Its end passes the notices for
 * the credits and the menu to the hooks, clears the sounds and loads the menu.
 */
#include "frontend/films/Ending3.h"

#include <spdlog/spdlog.h>

#include "engine/Skeleton.h"
#include "engine/World.h"
#include "frontend/films/FilmHooks.h"
#include "game/Constants.h"

namespace frontend {

namespace {

// Accepts null, which NeedSkeleton returns after logging, so a missing reporter does not stop the
// other steps.
void Pose(engine::Skeleton* reporter, const char* animation, bool loop) {
  if (reporter) reporter->Play(animation, loop);
}

}  // namespace

void Ending3::Prepare() {
  Pose(NeedSkeleton("Reporter"), "talk-stop", false);
}

void Ending3::Lay(Timeline& timeline) {
  timeline.At(0, [this] { FadeFromBlack(); });
  timeline.At(1, [this] {
    Pose(NeedSkeleton("Reporter"), "talk", true);
    Subtitles({"Plot_ending_3"});
    GetFilmHooks().playVoice(game::MenuSound::reporter, 0);
    GetFilmHooks().playSound(game::MenuSound::sirensLoop, 0.04f, true);
  });
  // A pause of half a second between two sentences; the next step resumes the talking loop with
  // the new subtitle.
  timeline.At(8, [this] { Pose(NeedSkeleton("Reporter"), "talk-stop", false); });
  timeline.At(8.5f, [this] {
    Pose(NeedSkeleton("Reporter"), "talk", true);
    Subtitles({"Plot_ending_3_1"});
  });
  timeline.At(15.5f, [this] { Subtitles({"Plot_ending_3_2"}); });
  timeline.At(20.5f, [this] { Pose(NeedSkeleton("Reporter"), "talk-stop", false); });
  timeline.At(21.5f, [this] {
    // The siren loops, so it has to be ended by name.
    GetFilmHooks().destroySource(game::MenuSound::sirensLoop.name);
    Subtitles({});
    Pose(NeedSkeleton("Reporter"), "shut-down", false);
  });
  timeline.At(23.5f, [this] { FadeToBlack(); });
  timeline.At(24.5f, [this] {
    Leave([this] {
      GetFilmHooks().creditsFromEnding();
      spdlog::info("Ending: Complete");
      // Set before the load, because the menu reads the notice when it loads.
      GetFilmHooks().showComingSoon();
      GetFilmHooks().destroyAll();
      GetWorld().LoadScene(std::string(game::SCENE_MENU));
    });
  });
}

}  // namespace frontend
