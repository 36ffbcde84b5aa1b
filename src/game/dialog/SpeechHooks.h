// Connects the overlay and the speech once at start-up: the overlay's hooks reach the dialog presenter, the text
// store, the hint offer and the pager; the presenter's hooks reach the overlay's corner text, briefcase and pager icon.
// The modals kit, the cursor and the advert service plug their own entries of DialogHooks in beside these.
#pragma once

namespace game {

void InstallSpeechHooks();

}  // namespace game
