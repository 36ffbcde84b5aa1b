/*
 * Rewrites the object's label once, on the first frame; without a label nothing happens.
 */
#include "game/ui/ToUpperCase.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "game/hint/Pager.h"

namespace game {

void ToUpperCase::OnFirstFrame() {
  if (engine::Label* label = GetObject().Get<engine::Label>()) label->SetText(ToUpperText(label->Text()));
}

}  // namespace game
