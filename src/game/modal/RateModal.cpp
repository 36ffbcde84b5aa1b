/*
 * Gives the rating question's object its name once QuestionModal has set it up.
 */
#include "game/modal/RateModal.h"

#include "engine/Object.h"

namespace game {

void RateModal::OnCreate() {
  QuestionModal::OnCreate();
  GetObject().SetName("RateModal");
}

}  // namespace game
