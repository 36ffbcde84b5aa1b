// The front end's flags for one run of the game: the notices that the endings leave for the menu and the credits,
// the game-services stand-in's sign-in, the report's mission and the cloud table. A relaunch sets them back to a new
// process's values.
#pragma once

namespace frontend {

void ResetFrontendRunState();

}  // namespace frontend
