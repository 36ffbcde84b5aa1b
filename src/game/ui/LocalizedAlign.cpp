/*
 * Sets the alignment once, at creation, and only when the language is "ar"; otherwise the label
 * keeps the alignment it has.
 */
#include "game/ui/LocalizedAlign.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "game/text/Texts.h"

namespace game {

void LocalizedAlign::OnCreate() {
  engine::Label* label = GetObject().Get<engine::Label>();
  if (!label) return;
  if (Texts::CurrentLanguage() != "ar") return;
  label->style.align = engine::Align::Right;
  label->style.valign = engine::VAlign::Middle;
}

}  // namespace game
