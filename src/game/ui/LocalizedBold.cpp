/*
 * Clears the label's bold flag once, at creation, for a CJK language; otherwise the style stays as
 * set.
 */
#include "game/ui/LocalizedBold.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "game/text/Languages.h"
#include "game/text/Texts.h"

namespace game {

void LocalizedBold::OnCreate() {
  engine::Label* label = GetObject().Get<engine::Label>();
  if (!label) return;
  if (IsCjkLanguage(Texts::CurrentLanguage())) label->style.bold = false;
}

}  // namespace game
