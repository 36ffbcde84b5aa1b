/*
 * Fills a sheet with a question, keeps the two answers' actions and runs the one that is clicked.
 * OnCreate looks up the labels and buttons once, and each is tested before use. The longer Ask
 * writes the words and stores the negative action, then passes the positive one to the shorter
 * Ask, which stores it and opens the modal.
 */
#include "game/modal/QuestionModal.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "game/menu/MenuController.h"

namespace game {

LOOSE_ENDS_HANDLERS(QuestionModal, FadingModal, OnClickPositive, OnClickNegative)

void QuestionModal::OnCreate() {
  FadingModal::OnCreate();
  title = LabelAt("Title");
  body = LabelAt("Body");
  butPositiveText = LabelAt("ButPositiveText");
  butNegativeText = LabelAt("ButNegativeText");
  buttonPos = GetObject().FindDeep("ButPositive");
  buttonNeg = GetObject().FindDeep("ButNegative");
}

void QuestionModal::Ask(std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
                        std::string_view pButTextNegative, Action posCallback, Action negCallback) {
  // Must be read before the actions are moved out below, as a moved-from function no longer tells
  // whether it was set.
  const bool none = !posCallback && !negCallback;
  if (title) title->SetText(std::string(pTitle));
  if (body) body->SetText(std::string(pBody));
  if (butPositiveText) butPositiveText->SetText(std::string(pButTextPositive));
  if (butNegativeText) butNegativeText->SetText(std::string(pButTextNegative));
  if (engine::Object* rule = GetObject().FindDeep("Rule")) rule->SetActive(!pTitle.empty());
  negativeCallback = std::move(negCallback);
  Ask(std::move(posCallback));
  if (none) {
    if (buttonNeg) buttonNeg->SetActive(false);
    if (buttonPos) buttonPos->position.x = kSingleButtonX;
  }
}

void QuestionModal::Ask(Action posCallback) {
  possitiveCallback = std::move(posCallback);
  Open();
}

void QuestionModal::OnClickPositive() {
  // A second click during the closing fade would otherwise run the answer again.
  if (Closing()) return;
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonSwitch1);
  if (possitiveCallback) {
    // Runs a copy, because the action may ask a new question on this modal and so replace the
    // stored function while it is still executing.
    const Action callback = possitiveCallback;
    callback();
  }
  Close();
}

void QuestionModal::OnClickNegative() {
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
