// The flags that the framework keeps for one run of the game, outside any scene: open modals, fades, the pointer's
// mode, the advert pacing. A relaunch sets them back to a new process's values, so that nothing of the last run
// survives into the next but its saved game.
#pragma once

namespace game {

void ResetRunState();

}  // namespace game
