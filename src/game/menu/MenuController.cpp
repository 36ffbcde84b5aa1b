/*
 * Runs the one kept menu controller: whichever copy is created first registers itself in `kept`,
 * and later copies destroy themselves. Sounds go to its own pool at a volume taken from the
 * player's settings, scene loads run behind a cover raised beforehand, and the notification bar is
 * moved by one tween at a time. The child objects are looked up by name at each use, and a missing
 * one is skipped.
 */
#include "game/menu/MenuController.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/scene/KnownScenes.h"
#include "game/state/Tools.h"
#include "game/ui/UICursor.h"

namespace game {

namespace {

// Set by OnCreate and cleared by the destructor of the same copy, so the end of a surplus copy
// does not unregister the kept one.
MenuController* kept = nullptr;
constexpr float kReelSpeed = 300;  // degrees a second

}  // namespace

MenuController::MenuController() : sounds_(0.01f, 0.02f, 0.2, true) {}

MenuController::~MenuController() {
  if (kept == this) kept = nullptr;
}

MenuController* MenuController::instance() {
  return kept;
}

// The template's copy is accepted only if it has registered itself as `kept`. Otherwise a bare
// object is built and its OnCreate called by hand; should OnCreate run again on that copy, its
// first check returns at once.
MenuController& MenuController::Ensure(engine::World& world) {
  if (kept) return *kept;
  if (engine::Object* made = world.Instantiate(kTemplate))
    if (auto* controller = made->Get<MenuController>(); controller && kept == controller) return *controller;
  engine::Object& object = world.SceneRoot().AddChild("MenuController");
  auto& controller = object.Add<MenuController>();
  controller.OnCreate();
  return controller;
}

// The copy must register before anything else is set up: a second one leaves here without being
// kept across scenes or given a world for its sounds.
void MenuController::OnCreate() {
  if (kept == this) return;
  if (kept) {
    GetObject().Destroy();
    return;
  }
  kept = this;
  sounds_.SetWorld(GetWorld());
  GetWorld().Keep(GetObject());
  Hide();
  // The bar waits parked above the top edge.
  if (engine::Object* bar = notibar()) bar->position = {0, 120};
}

void MenuController::Hide() {
  if (engine::Object* container = loadingContainer()) container->SetActive(false);
}

void MenuController::OnFrame() {
  sounds_.RemoveFinished();
  // The cassette on the loading cover plays while a scene loads.
  if (engine::Object* container = loadingContainer(); container && container->ActiveSelf()) {
    // Scaled by frame time, so the speed does not depend on the frame rate: at 60 frames a second
    // each reel turns 300 / 60 = 5 degrees a frame.
    for (const char* reel : {"Tape/ReelLeft", "Tape/ReelRight"})
      if (engine::Object* r = container->Find(reel)) r->rotation -= kReelSpeed * GetWorld().DeltaTime();
  }
}

void MenuController::OnFixedStep() {
  sounds_.FixedStep();
}

// Null on the bare controller that Ensure builds, which has no children, so callers test the
// result.
engine::Object* MenuController::loadingContainer() const {
  return GetObject().Find("LoadingContainer");
}

engine::Label* MenuController::loaderText() const {
  engine::Object* text = GetObject().Find("LoadingContainer/LoaderText");
  return text ? text->Get<engine::Label>() : nullptr;
}

engine::Object* MenuController::notibar() const {
  return GetObject().FindDeep("Notibar");
}

UICursor* MenuController::cursor() const {
  return GetObject().GetInChildren<UICursor>();
}

// A clip without a name is ignored. The player's setting, 1 when none is stored, and the caller's
// volume are passed separately.
void MenuController::PlaySound(Clip clip, float volume, bool loop) {
  if (clip.name.empty()) return;
  sounds_.Play(clip, Tools::GetPrefGlobalFloat(PREFS_VOLUME_SFX, 1), volume, loop, false);
}

void MenuController::PlayVoice(Clip clip, float delay) {
  // The voice starts at once; its source, which the briefing asks after, stays `delay` seconds past its end.
  if (clip.name.empty()) return;
  sounds_.Play(clip, Tools::GetPrefGlobalFloat(PREFS_VOLUME_VOICES, 1), 1, false, false, delay);
}

void MenuController::PlayMusic(Clip clip, float volume, bool loop) {
  if (clip.name.empty()) return;
  sounds_.Play(clip, Tools::GetPrefGlobalFloat(PREFS_VOLUME_MUSIC, 1), volume, loop, true);
}

// The first source that matches decides alone: if it is paused the answer is false, even when a
// later match is playing.
bool MenuController::IsAudioPlaying(std::span<const Clip> clips) const {
  for (const SoundPool::Source& s : sounds_.Sources())
    if (std::ranges::find(clips, s.clip) != clips.end()) return !s.paused;
  return false;
}

bool MenuController::ExistsAudio(std::span<const Clip> clips) const {
  return sounds_.IsPlaying(clips);
}

void MenuController::VolumeDownAndDestroyAudio(std::string_view name) {
  if (GetObject().Destroying()) return;
  sounds_.VolumeDownAndDestroy(name);
}

// The target is scaled by the music setting whatever clip is named: a setting of 0.5 and a pVolume
// of 0.4 give 0.2.
void MenuController::ChangeSmoothVolume(std::string_view name, float pVolume) {
  sounds_.ChangeSmoothVolume(name, Tools::GetPrefGlobalFloat(PREFS_VOLUME_MUSIC, 1) * pVolume);
}

// Sets newVolume as given, without the player's settings. The source list is being walked
// meanwhile, so SetVolume must not add or remove sources.
void MenuController::SetAllAudiosVolume(float newVolume) {
  for (const SoundPool::Source& s : sounds_.Sources()) sounds_.SetVolume(s.clip.name, newVolume);
}

// The name is checked before the cover goes up; otherwise an unknown scene would leave the panel
// showing with no load to end it.
void MenuController::LoadAsyncScene(std::string_view scene) {
  if (!IsKnownScene(scene)) {
    spdlog::error("The menu was asked to load \"{}\", which is no scene of the game", scene);
    return;
  }
  if (engine::Label* text = loaderText()) text->SetKey("Loading");
  if (engine::Object* container = loadingContainer()) {
    if (engine::Object* panel = container->Find("Panel")) panel->alpha = 0.65f;
    container->SetActive(true);
  }
  // The routine gets its own string because it reads the name after a wait, when the caller's view
  // may no longer be valid.
  Start(LoadScene(std::string(scene)));
}

void MenuController::LoadAsyncScene(std::string_view scene, bool) {
  LoadAsyncScene(scene);
  // Has to follow the call above, which sets the same panel to 0.65.
  if (engine::Object* panel = GetObject().Find("LoadingContainer/Panel")) panel->alpha = 1;
}

void MenuController::HideLoading() {
  Hide();
}

bool MenuController::Loading() const {
  engine::Object* container = const_cast<MenuController*>(this)->loadingContainer();
  return container && container->Active();
}

engine::Routine MenuController::LoadScene(std::string scene) {
  // The cover is already active by now, so it is up for 0.1 seconds before the load is requested.
  co_await engine::Seconds(0.1);
  GetWorld().LoadSceneAsync(scene);
}

void MenuController::ShowNotibar(std::string_view message, float seconds) {
  engine::Object* bar = notibar();
  if (!bar) return;
  bar->SetActive(true);
  ShowingNotibar = true;
  // The earlier tween is killed first, or two would move the bar at once and the old callback
  // could clear the flag during the new message.
  if (engine::Tween* running = sequenceNotibar_.Get()) running->Kill(false);
  if (engine::Label* label = bar->GetInChildren<engine::Label>()) label->SetText(std::string(message));
  auto sequence = std::make_unique<engine::Sequence>();
  sequence->Append(engine::MoveTo(*bar, {0, -120}, SPEED))
      .AppendInterval(seconds)
      .Append(engine::MoveTo(*bar, {0, 120}, SPEED))
      .AppendCallback([this] { ShowingNotibar = false; });
  sequence->SetOwner(this);
  sequenceNotibar_ = &GetWorld().GetTweens().Play(std::move(sequence));
}

// Unlike the end of ShowNotibar, which parks the bar still active at 120, this moves it to 200 and
// switches it off; ShowNotibar therefore activates it each time.
void MenuController::HideNotibar(float speed) {
  engine::Object* bar = notibar();
  if (!bar) return;
  if (engine::Tween* running = sequenceNotibar_.Get()) running->Kill(false);
  auto move = engine::MoveTo(*bar, {0, 200}, speed);
  // The bar may be gone when the move ends; the handle is then empty, and the flag is cleared all
  // the same.
  move->OnComplete([this, handle = engine::Handle<engine::Object>(bar)] {
    if (handle) handle->SetActive(false);
    ShowingNotibar = false;
  });
  move->SetOwner(this);
  sequenceNotibar_ = &GetWorld().GetTweens().Play(std::move(move));
}

void MenuController::SetDefaultCursor() {
  if (UICursor* c = cursor()) c->SetCursorDefault();
}

// The flag starts true, so the timer reads as completed until this is first called. The string
// must match the handler's name in the table below.
void MenuController::StartEmailTimer() {
  timerCompleted = false;
  Invoke("EmailTimerCompleted", 10);
}

LOOSE_ENDS_HANDLERS(MenuController, engine::Component, EmailTimerCompleted, HideLoading, DestroyAudioSources)

}  // namespace game
