/*
 * Runs the shared life of the fading modals: Open raises the flags and fades in, Close may run
 * once and fades out, and Destroy ends it when the backdrop is done.
 */
#include "game/modal/FadingModal.h"

#include "engine/Object.h"
#include "game/config/Parameters.h"
#include "game/modal/CanvasGroupFader.h"

namespace game {

LOOSE_ENDS_HANDLERS(FadingModal, engine::Component, Close)

void FadingModal::Open() {
  Parameters::SHOWING_MODAL = true;
  FadeBackdrop(0.7f, backdropSeconds);
  if (canvasGroupFader) canvasGroupFader->FadeIn({});
  SetShowing(true);
}

void FadingModal::OnFrame() {
  if (!closing_ && TakeEscape()) Close();
}

void FadingModal::Close() {
  if (closing_) return;
  closing_ = true;
  // With the default -1 the opening time is used again, so a backdropSeconds of 0 also closes at
  // 0.
  FadeBackdrop(0, closingBackdropSeconds < 0 ? backdropSeconds : closingBackdropSeconds, [this] { Destroy(); });
  if (canvasGroupFader) canvasGroupFader->FadeOut({});
  SetShowing(false);
}

void FadingModal::Destroy() {
  Parameters::SHOWING_MODAL = false;
  GetObject().Destroy();
}

}  // namespace game
