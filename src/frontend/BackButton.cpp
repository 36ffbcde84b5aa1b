#include "frontend/BackButton.h"

#include "engine/Object.h"
#include "game/Constants.h"
#include "game/state/Tools.h"

namespace frontend {

void BackButton::OnCreate() {
  if (game::Tools::GetPrefGlobalString(game::PREFS_LANGUAGE, "en") != "ar") return;
  engine::Object& button = GetObject();
  // 20 units in from the lower left corner of the part of the screen that always shows.
  const engine::Box hit = button.hit.value_or(engine::Box{-50, -50, 50, 50});
  button.position = {-1066.5f + 20 - hit.x0, -600 + 20 - hit.y0};
}

}  // namespace frontend
