// Where the overlay, the briefcase and the hotspots call into the parts of the game that sit beside them: the
// speech lines and dialogs, the text store, scene changes, the pager, the modals and each mission's restart. Those
// parts plug themselves in once at start; a hook left empty does nothing and answers no, so the overlay runs alone
// in tests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct HudHooks {
  // The dialog presenter.
  std::function<void(std::string_view key)> shout;
  std::function<void(std::string_view dialog)> showDialog;
  std::function<void()> hideDialog;
  std::function<void()> clickEmpty;
  std::function<bool()> showingOptions;
  std::function<bool()> showingDialog;      // a dialog or a shout
  std::function<bool()> showingDialogOnly;  // a dialog, shouts not counted
  // The text store: a key's words, and the first line of a shout (none when the script lacks it).
  std::function<std::string(std::string_view key)> text;
  std::function<std::optional<std::string>(std::string_view key)> shoutLine;
  // Scene changes: load a room with the usual fade, and whether a fade is under way.
  std::function<void(std::string_view scene)> loadScene;
  std::function<bool()> fadingOut;
  std::function<bool()> fading;
  // The overlay is being destroyed: the scene fader lowers its flags and drops its held load.
  std::function<void()> overlayDestroyed;
  // The pause modal, the hint offer, the pager and the mission modals opened from the briefcase.
  std::function<void()> showPauseModal;
  std::function<void(bool fromIcon)> showAdsModal;
  std::function<void(std::string_view text)> showPagerText;
  std::function<void(std::string_view key)> showPagerKey;
  std::function<void()> closePager;
  std::function<bool(std::string_view modal)> modalShowing;
  // Modals by the object name they take; they open from their template path.
  std::function<void(std::string_view templatePath, std::string_view argument)> openModal;
  std::function<void(std::string_view modal)> closeModal;
  std::function<void()> clickSnowMap;
  // The mission's restart after a loss, run by a click on the red panel.
  std::function<void()> onRedPanelClick;
  // The tutorial: choosing the keys, or the mortar board after the win, moves its spotlight on.
  std::function<void()> moveToNextCircle;
};

// The one set of hooks of the running program.
HudHooks& Hooks();

// The words of a text key; until the text store is plugged in, the key itself.
std::string LookUpText(std::string_view key);
// The same with "{0}", "{1}"... filled in.
std::string LookUpText(std::string_view key, const std::vector<std::string>& arguments);
// Fills "{0}", "{1}"... of a text.
std::string FormatText(std::string text, const std::vector<std::string>& arguments);

// Says a speech line through the dialog presenter.
void Say(std::string_view key);

}  // namespace game
