/*
 * Runs a film from scene load to its end. OnCreate prepares the picture and the overlay, then has
 * the derived class fill one sequence with timed steps, and the world's tweens play it. A skip
 * request comes in through Exit, which either shows the mark or stops the sequence and calls
 * DoExit. The leaving_ flag is shared by Exit and Leave, so once either way out is taken, further
 * requests are ignored.
 */
#include "frontend/films/FilmDirector.h"

#include <spdlog/spdlog.h>

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/Skeleton.h"
#include "engine/World.h"

namespace frontend {

LOOSE_ENDS_HANDLERS(FilmDirector, engine::Component, Exit)

namespace {

// Layers from this one up are the film's overlay (subtitles, the skip mark, the black cover); below it the picture.
constexpr int kOverlayOrder = 10;

// The picture moves with the camera; only the overlay stays fixed on the screen.
void PutPictureUnderCamera(engine::Object& object) {
  for (const auto& child : object.Children()) {
    // Skipping an overlay object skips its children too, so they stay fixed with it. An object
    // without an order counts as 0 and belongs to the picture.
    if (child->order.value_or(0) >= kOverlayOrder) continue;
    child->screenSpace = false;
    PutPictureUnderCamera(*child);
  }
}

}  // namespace

void FilmDirector::OnCreate() {
  PutPictureUnderCamera(GetWorld().SceneRoot());
  fade_ = &Need("fade");
  fastForward_ = &Need("fastForward");
  subs_ = Need("subs").Get<engine::Label>();
  if (!subs_) spdlog::error("{}: the subtitle band \"subs\" has no label", GetWorld().SceneName());
  // The cover is made opaque before any step runs, so the scene is not seen until FadeFromBlack.
  fade_->SetActive(true);
  fade_->alpha = 1;
  // Prepare comes after the members above are found and before Lay, so both may use them.
  Prepare();
  auto sequence = std::make_unique<engine::Sequence>();
  Timeline timeline(*sequence);
  Lay(timeline);
  sequence->SetOwner(this);
  timeline_ = &GetWorld().GetTweens().Play(std::move(sequence));
}

void FilmDirector::OnFrame() {
  if (!GetWorld().Input().Down(engine::Key::Escape)) return;
  // Consumed so that the same press is not answered again elsewhere.
  GetWorld().MutableInput().Consume(engine::Key::Escape);
  Exit();
}

void FilmDirector::Exit() {
  if (leaving_) return;
  // backShowing_ is raised below on a first request, so a film that does not exit at once gets
  // here on the second, as long as the mark still counts as shown.
  if (backShowing_ || ExitsAtOnce()) {
    leaving_ = true;
    // Without this, later steps could still play sounds or load the next scene after the skip.
    if (timeline_) timeline_->Kill();
    DoExit();
    return;
  }
  backShowing_ = true;
  ShowSkipMark();
}

engine::Object& FilmDirector::Need(std::string_view name) {
  if (engine::Object* found = GetWorld().SceneRoot().FindDeep(name)) return *found;
  spdlog::error("{}: the film needs an object \"{}\"", GetWorld().SceneName(), name);
  // One inactive spare is made on first need and shared by all missing names, so callers can
  // animate the result without a null check.
  if (!spare_) {
    spare_ = &GetObject().AddChild("spare");
    spare_->SetActive(false);
  }
  return *spare_;
}

engine::Skeleton* FilmDirector::NeedSkeleton(std::string_view name) {
  auto* skeleton = Need(name).Get<engine::Skeleton>();
  if (!skeleton) spdlog::error("{}: \"{}\" is not a skeleton", GetWorld().SceneName(), name);
  return skeleton;
}

void FilmDirector::Play(std::unique_ptr<engine::Tween> tween) {
  GetWorld().GetTweens().Play(std::move(tween));
}

void FilmDirector::FadeFromBlack() {
  Play(engine::AlphaTo(*fade_, 0, 1));
}

void FilmDirector::FadeToBlack() {
  Play(engine::AlphaTo(*fade_, 1, 1));
}

void FilmDirector::Subtitles(std::initializer_list<std::string_view> keys) {
  if (!subs_) return;
  std::string text;
  for (std::string_view key : keys) {
    // The label itself turns each key into text, and SetText below then replaces what it shows.
    // Texts "A" and "B" give "A B"; with no keys the text is empty and the band is cleared.
    subs_->SetKey(std::string(key));
    text += (text.empty() ? "" : " ") + subs_->Text();
  }
  subs_->SetText(std::move(text));
}

void FilmDirector::Leave(std::function<void()> go) {
  // Raised before go runs, so a tap or Escape while the next scene loads cannot start a second
  // exit.
  leaving_ = true;
  go();
}

}  // namespace frontend
