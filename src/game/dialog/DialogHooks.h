// Where the speech lines, the pager, the hint offer and the number pad reach the parts of the game beside them:
// the overlay's corner text and panels, the modal flag, the cursor, touch input, the yes/no modal and the advert
// service. Those parts plug themselves in once at start-up; a hook left empty does nothing and answers no, so the
// presenter and the pager run alone in tests.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Object.h"

namespace game {

// A question with two answers, as the yes/no modal asks it; texts are ready to show.
struct YesNoQuestion {
  std::string title, body, yes, no;
  std::function<void()> onYes;    // the modal closes itself after it
  std::function<void()> onNo;     // the modal closes itself after it
  std::function<void()> onClose;  // closed in any other way
};

struct DialogHooks {
  // The overlay: its corner text, and whether the briefcase or the time-passed panel covers the room.
  std::function<void(const std::string& text)> updateMouseText;
  std::function<bool()> showingInventory;
  std::function<bool()> showingTimePassed;
  // The overlay's pager icon stops blinking and shows itself dark.
  std::function<void()> stopPagerBlink;
  // The flag that every open modal raises.
  std::function<bool()> showingModal;
  std::function<void(bool showing)> setShowingModal;
  // The pointer's look: over a choice, or the default.
  std::function<void(bool over)> setCursorOver;
  // Two-finger input, off while a dialog runs.
  std::function<void(bool enabled)> setMultiTouch;
  // Opens the yes/no modal and answers its object, so that the caller can tell whether it is still open.
  std::function<engine::Object*(YesNoQuestion question)> showYesNo;
  // The advert service: a rewarded advert answers whether it was earned; an interstitial answers 0 once shown and
  // closed, -1 when none could be shown. Without the service nothing is earned and nothing is shown.
  std::function<void(std::function<void(bool earned)> done)> showRewardedAd;
  std::function<void(std::function<void(int result)> done)> showInter;
  // Analytics events; nothing listens in the shipped game.
  std::function<void(std::string_view event)> report;
  // Every shout and dialog as it starts, by its key; play scripts listen.
  std::function<void(std::string_view key)> spoken;
};

// The one set of hooks of the running program.
DialogHooks& dialogHooks();

}  // namespace game
