/*
 * Adds a clickable backdrop and a banner to the yes/no question. The backdrop goes through
 * ClosedPanel, which runs closeCallback and then Close; Close hides the banner before the
 * inherited closing.
 */
#include "game/modal/GenericUIModal.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/ads/AdsManager.h"

namespace game {

void GenericUIModal::OnCreate() {
  QuestionModal::OnCreate();
  GetObject().SetName("GenericUIModal");
}

void GenericUIModal::Show(std::string_view pTitle, std::string_view pBody, Action posCallback) {
  // The button words come from the text store through the labels' own lookup.
  if (butPositiveText) butPositiveText->SetKey("Yes");
  if (butNegativeText) butNegativeText->SetKey("No");
  // The words are read back after SetKey has looked them up; a missing label falls back to the
  // English word.
  const std::string yes = butPositiveText ? butPositiveText->Text() : "Yes";
  const std::string no = butNegativeText ? butNegativeText->Text() : "No";
  Show(pTitle, pBody, yes, no, std::move(posCallback), {});
}

void GenericUIModal::Show(std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
                          std::string_view pButTextNegative, Action posCallback, Action negCallback) {
  Ask(pTitle, pBody, pButTextPositive, pButTextNegative, std::move(posCallback), std::move(negCallback));
}

// The content moves left to leave the right side free for the banner.
void GenericUIModal::ConfigureForExit() {
  MoveContentLeft();
  AdsManager::Instance(GetWorld()).ShowBannerRight();
}

void GenericUIModal::ClosedPanel() {
  if (closeCallback) {
    const Action callback = closeCallback;
    callback();
  }
  // If the callback has already closed the modal, this call returns at its Closing test.
  Close();
}

void GenericUIModal::Close() {
  if (Closing()) return;
  AdsManager::Instance(GetWorld()).HideBanner();
  QuestionModal::Close();
}

LOOSE_ENDS_HANDLERS(GenericUIModal, QuestionModal, ClosedPanel)

}  // namespace game
