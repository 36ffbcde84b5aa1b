/*
 * Turns bold on at creation when the language is "ru"; it never turns bold off.
 */
#include "game/ui/LocalizedFont.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "game/text/Texts.h"

namespace game {

void LocalizedFont::OnCreate() {
  engine::Label* label = GetObject().Get<engine::Label>();
  if (!label) return;
  if (Texts::CurrentLanguage() == "ru") label->style.bold = true;
}

}  // namespace game
