#include "game/modal/CoinsModal.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "game/menu/MenuController.h"
#include "game/text/Texts.h"

namespace game {

LOOSE_ENDS_HANDLERS(CoinsModal, FadingModal, OnClickPositive, OnClickNegative)

void CoinsModal::OnCreate() {
  FadingModal::OnCreate();
  GetObject().SetName("CoinsModal");
  title = LabelAt("Title");
  body = LabelAt("Body");
  butPositiveText = LabelAt("ButPositiveText");
  butNegativeText = LabelAt("ButNegativeText");
  buttonPos = GetObject().FindDeep("ButPositive");
  buttonNeg = GetObject().FindDeep("ButNegative");
  coins = GetObject().FindDeep("Coins");
}

void CoinsModal::Show(std::string_view pTitle, std::string_view pBody, Action posCallback) {
  Show(pTitle, pBody, Tools::GetString("Yes"), Tools::GetString("No"), std::move(posCallback), {});
}

void CoinsModal::Show(std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
                      std::string_view pButTextNegative, Action posCallback, Action negCallback) {
  const bool none = !posCallback && !negCallback;
  possitiveCallback = std::move(posCallback);
  negativeCallback = std::move(negCallback);
  if (title) title->SetText(std::string(pTitle));
  if (body) body->SetText(std::string(pBody));
  if (butPositiveText) butPositiveText->SetText(std::string(pButTextPositive));
  if (butNegativeText) butNegativeText->SetText(std::string(pButTextNegative));
  Open();
  if (none) {
    if (buttonNeg) buttonNeg->SetActive(false);
    if (buttonPos) buttonPos->position.x = kSingleButtonX;
  }
}

void CoinsModal::OnClickPositive() {
  if (Closing()) return;
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonSwitch1);
  if (possitiveCallback) {
    const Action callback = possitiveCallback;
    callback();
  }
  Close();
}

void CoinsModal::OnClickNegative() {
  if (Closing()) return;
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonSwitch2);
  if (negativeCallback) {
    const Action callback = negativeCallback;
    callback();
    return;
  }
  Close();
}

}  // namespace game
