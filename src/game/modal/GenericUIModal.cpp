#include "game/modal/GenericUIModal.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/ads/AdsManager.h"
#include "game/config/Parameters.h"
#include "game/menu/MenuController.h"
#include "game/modal/CanvasGroupFader.h"

namespace game {

void GenericUIModal::OnCreate() {
  ModalBase::OnCreate();
  GetObject().SetName("GenericUIModal");
  title = LabelAt("Title");
  body = LabelAt("Body");
  butPositiveText = LabelAt("ButPositiveText");
  butNegativeText = LabelAt("ButNegativeText");
  buttonPos = GetObject().FindDeep("ButPositive");
  buttonNeg = GetObject().FindDeep("ButNegative");
}

void GenericUIModal::Show(std::string_view pTitle, std::string_view pBody, Action posCallback) {
  // The button words come from the text store through the labels' own lookup.
  if (butPositiveText) butPositiveText->SetKey("Yes");
  if (butNegativeText) butNegativeText->SetKey("No");
  const std::string yes = butPositiveText ? butPositiveText->Text() : "Yes";
  const std::string no = butNegativeText ? butNegativeText->Text() : "No";
  Show(pTitle, pBody, yes, no, std::move(posCallback), {});
}

void GenericUIModal::Show(std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
                          std::string_view pButTextNegative, Action posCallback, Action negCallback) {
  Parameters::SHOWING_MODAL = true;
  const bool none = !posCallback && !negCallback;
  possitiveCallback = std::move(posCallback);
  negativeCallback = std::move(negCallback);
  if (butPositiveText) butPositiveText->SetText(std::string(pButTextPositive));
  if (butNegativeText) butNegativeText->SetText(std::string(pButTextNegative));
  if (body) body->SetText(std::string(pBody));
  if (title) title->SetText(std::string(pTitle));
  // A notice without a title keeps no rule under nothing.
  if (engine::Object* rule = GetObject().FindDeep("Rule")) rule->SetActive(!pTitle.empty());
  FadeBackdrop(0.7f, kBackdropFade);
  if (canvasGroupFader) canvasGroupFader->FadeIn({});
  Showing = true;
  if (none) {
    if (buttonNeg) buttonNeg->SetActive(false);
    if (buttonPos) buttonPos->position.x = kSingleButtonX;
  }
}

void GenericUIModal::ConfigureForExit() {
  MoveContentLeft();
  AdsManager::Instance(GetWorld()).ShowBannerRight();
}

void GenericUIModal::OnFrame() {
  if (!closing_ && TakeEscape()) Close();
}

void GenericUIModal::OnClickPositive() {
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonSwitch1);
  if (possitiveCallback) {
    const Action callback = possitiveCallback;
    callback();
  }
  Close();
}

void GenericUIModal::OnClickNegative() {
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonSwitch2);
  if (negativeCallback) {
    const Action callback = negativeCallback;
    callback();
    return;
  }
  Close();
}

void GenericUIModal::ClosedPanel() {
  if (closeCallback) {
    const Action callback = closeCallback;
    callback();
  }
  Close();
}

void GenericUIModal::Close() {
  if (closing_) return;
  closing_ = true;
  AdsManager::Instance(GetWorld()).HideBanner();
  FadeBackdrop(0, kBackdropFade, [this] { Destroy(); });
  if (canvasGroupFader) canvasGroupFader->FadeOut({});
  Showing = false;
}

void GenericUIModal::Destroy() {
  Parameters::SHOWING_MODAL = false;
  GetObject().Destroy();
}

LOOSE_ENDS_HANDLERS(GenericUIModal, engine::Component, OnClickPositive, OnClickNegative, ClosedPanel, Close)

}  // namespace game
