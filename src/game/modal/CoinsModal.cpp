/*
 * A yes/no question with a coins object in its template, which OnCreate finds and keeps for
 * callers. Both Show overloads end in the inherited Ask, and SetShowing keeps this class's own
 * Showing flag.
 */
#include "game/modal/CoinsModal.h"

#include "engine/Object.h"
#include "game/text/Texts.h"

namespace game {

void CoinsModal::OnCreate() {
  QuestionModal::OnCreate();
  GetObject().SetName("CoinsModal");
  coins = GetObject().FindDeep("Coins");
}

void CoinsModal::Show(std::string_view pTitle, std::string_view pBody, Action posCallback) {
  // The empty last argument means there is no negative action.
  Show(pTitle, pBody, Tools::GetString("Yes"), Tools::GetString("No"), std::move(posCallback), {});
}

void CoinsModal::Show(std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
                      std::string_view pButTextNegative, Action posCallback, Action negCallback) {
  Ask(pTitle, pBody, pButTextPositive, pButTextNegative, std::move(posCallback), std::move(negCallback));
}

}  // namespace game
