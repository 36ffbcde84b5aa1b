// The story's intro, four short episodes played one after another to the music "revenge". A first Escape or tap
// shows the skip hint for five seconds; a second while it shows leaves for the first briefing, Construction's.
#pragma once

#include "frontend/films/FilmDirector.h"

namespace frontend {

class IntroManager1 : public FilmDirector {
 public:
  static constexpr float kHintIn = 1, kHintHold = 3, kHintOut = 1;
  // Each episode's narration keeps its voice source this long past its end.
  static constexpr float kNarrationTail = 2;

 protected:
  bool ExitsAtOnce() const override { return false; }
  void ShowSkipMark() override;
  void DoExit() override;
  // Marks the intro seen and opens Construction's briefing.
  void OpenFirstBriefing();
};

}  // namespace frontend
