// The story's ending, three short scenes to the music "endingTheme", then the main menu. A first Escape or tap
// shows the fast-forward mark, which stays; any later one leaves for the menu.
#pragma once

#include "frontend/films/FilmDirector.h"

namespace frontend {

class EndingManager : public FilmDirector {
 protected:
  bool ExitsAtOnce() const override { return false; }
  void ShowSkipMark() override;
  void DoExit() override;
};

}  // namespace frontend
