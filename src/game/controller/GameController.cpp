#include "game/controller/GameController.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/controller/MissionEnd.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/state/Tools.h"

namespace game {

namespace {

GameController* kept = nullptr;

// Work posted from other threads. The lock is re-entrant, so an action may post more while the queue drains.
struct ActionQueue {
  std::recursive_mutex lock;
  std::deque<std::function<void()>> actions;
};

ActionQueue& Queue() {
  static ActionQueue queue;
  return queue;
}

}  // namespace

GameController::GameController() : sounds_(0.005f, 0.02f) {}

GameController::~GameController() {
  if (kept == this) kept = nullptr;
}

GameController* GameController::instance() {
  return kept;
}

void GameController::Destroy() {
  if (kept) kept->GetObject().Destroy();
}

void GameController::OnCreate() {
  sounds_.SetWorld(GetWorld());
  currentMission = Tools::GetCurrentMission();
  if (kept && kept != this) {
    GetObject().Destroy();
    return;
  }
  kept = this;
  kept_ = true;
  GetWorld().Keep(GetObject());
}

void GameController::OnFirstFrame() {}

void GameController::OnFrame() {
  sounds_.RemoveFinished();
  DrainQueue();
}

void GameController::OnFixedStep() {
  sounds_.FixedStep();
}

void GameController::PlaySound(Clip clip) {
  if (clip.name.empty()) return;
  if (clip.name == "police_siren_i2" && GetWorld().GetRandom().Range(0, 100) <= 54) clip = Sound::policeSiren;
  PlaySound(clip, 1, false);
}

void GameController::PlaySound(std::span<const Clip> clips) {
  if (clips.empty()) return;
  PlaySound(clips[static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(clips.size())))]);
}

void GameController::PlaySound(Clip clip, float volume, bool loop) {
  if (clip.name.empty()) return;
  sounds_.Play(clip, Tools::GetPrefGlobalFloat(PREFS_VOLUME_SFX, 1), volume, loop, IsAudioMusic(clip.name));
}

void GameController::PlaySound(bool loop, std::span<const Clip> clips) {
  if (clips.empty()) return;
  PlaySound(clips[static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(clips.size())))], 1, loop);
}

void GameController::PlaySound(float volume, std::span<const Clip> clips) {
  if (clips.empty()) return;
  PlaySound(clips[static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(clips.size())))], volume, false);
}

void GameController::PlayMusic(std::span<const Clip> clips) {
  if (clips.empty()) return;
  PlayMusic(clips[static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(clips.size())))], 1, false);
}

void GameController::PlayMusic(Clip clip, float volume, bool loop) {
  if (clip.name.empty()) return;
  sounds_.Play(clip, Tools::GetPrefGlobalFloat(PREFS_VOLUME_MUSIC, 1), volume, loop, true);
}

void GameController::ChangeSmoothVolume(Clip clip, float volume) {
  sounds_.ChangeSmoothVolume(clip.name, Tools::GetPrefGlobalFloat(PREFS_VOLUME_MUSIC, 1) * volume);
}

void GameController::SetAudioVolume(Clip clip, float volume) {
  sounds_.SetVolume(clip.name, Tools::GetPrefGlobalFloat(PREFS_VOLUME_SFX, 1) * volume);
}

bool GameController::IsAudioMusic(std::string_view name) {
  return std::ranges::any_of(Sound::kMusic, [&](Clip c) { return c.name == name; });
}

void GameController::Enqueue(std::function<void()> action) {
  ActionQueue& q = Queue();
  std::lock_guard guard(q.lock);
  q.actions.push_back(std::move(action));
}

void GameController::DrainQueue() {
  ActionQueue& q = Queue();
  std::lock_guard guard(q.lock);
  while (!q.actions.empty()) {
    auto action = std::move(q.actions.front());
    q.actions.pop_front();
    if (action) action();
  }
}

void GameController::FinishMission() {
  const Mission* mission = Game::Current().FindMission(Tools::GetCurrentMission());
  if (!mission || !mission->finish) return;
  GameMissionRules rules;
  mission->finish(rules);
}

void GameController::ClickRedPanel() {
  if (HUD* hud = HUD::Instance()) hud->ClickRedPanel();
}

void GameController::Shout(std::string_view key) { game::Shout(key); }

LOOSE_ENDS_HANDLERS(GameController, engine::Component, PauseAllAudios, ResumeAllAudios, DestroyAudioSources,
                    ClickFinishMission, ClickRedPanel)

}  // namespace game
