/*
 * Gives the intro episodes their shared skip hint and their shared way out. A skip and the end of
 * the last episode both go through OpenFirstBriefing, so the intro is marked as seen either way.
 */
#include "frontend/films/IntroManager1.h"

#include <spdlog/spdlog.h>

#include "engine/Object.h"
#include "engine/World.h"
#include "frontend/films/FilmHooks.h"
#include "game/Constants.h"
#include "game/state/Tools.h"

namespace frontend {

void IntroManager1::ShowSkipMark() {
  auto hint = std::make_unique<engine::Sequence>();
  hint->Append(engine::AlphaTo(*fastForward_, 1, kHintIn));
  hint->AppendInterval(kHintHold);
  hint->Append(engine::AlphaTo(*fastForward_, 0, kHintOut));
  // Lowered only after 1 + 3 + 1 seconds, so a second request still leaves while the hint is
  // fading out; after that a request shows the hint anew.
  hint->AppendCallback([this] { backShowing_ = false; });
  hint->SetOwner(this);
  Play(std::move(hint));
}

void IntroManager1::DoExit() {
  GetFilmHooks().destroyAll();
  spdlog::info("Introduction: Exit");
  OpenFirstBriefing();
}

void IntroManager1::OpenFirstBriefing() {
  game::Tools::SetPrefGlobalBool(game::OPEN_GAME_FIRST_TIME, false);
  GetFilmHooks().volumeDownAndDestroy(game::MenuSound::revenge.name);
  // The mission is chosen before the load, because the detail screen reads it.
  GetFilmHooks().selectMission(game::DEFAULT_MISSION);
  GetFilmHooks().loadAsyncScene(GetWorld(), std::string(game::SCENE_MISSION_DETAIL), true);
}

}  // namespace frontend
