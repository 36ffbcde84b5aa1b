// The front end's ways into the parts of the game that it uses but does not own: the menu controller's sounds and
// loading panel, the yes/no, options and coming-soon modals, the overlay, the intro's new-game flag and the system
// browser. The game sets them once at start-up; until then each does the harmless thing (silence, a plain load),
// and tests set fakes that record.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "game/sound/Clips.h"

namespace frontend {

// The texts and actions of one yes/no question.
struct YesNoQuestion {
  std::string title;  // text keys
  std::string body;
  std::vector<std::string> bodyParameters;  // fill the body's {0}, {1}, ...
  std::string positive = "Yes";
  std::string negative = "No";
  std::function<void()> onPositive;
  std::function<void()> onNegative;  // none: "No" closes the question
};

struct MenuHooks {
  // MenuController: effects at "volumeSfx", music at "volumeMusic", voices at "volumeVoices".
  std::function<void(game::Clip, float volume, bool loop)> PlaySound;
  std::function<void(game::Clip, float volume, bool loop)> PlayMusic;
  std::function<void(game::Clip)> PlayVoice;
  std::function<bool(game::Clip)> IsAudioPlaying;
  std::function<void(game::Clip)> DestroyAudioSource;
  std::function<void(game::Clip, float factor)> ChangeSmoothVolume;
  std::function<void(game::Clip)> VolumeDownAndDestroyAudio;
  std::function<float(game::Clip)> ClipLength;  // seconds, also without a sound device
  std::function<void(const std::string& scene)> LoadAsyncScene;
  std::function<void()> HideLoadingPanel;
  // The loading panel without a load: the screen waits for something.
  std::function<void()> ShowLoadingPanel;
  // The notification bar slides down with the text for so many seconds.
  std::function<void(const std::string& text, float seconds)> ShowNotibar;

  // GenericUIModal: the question's object, whether one shows, and its close.
  std::function<engine::Object*(const YesNoQuestion&, bool forExit)> ShowYesNo;
  std::function<void(engine::Object&)> CloseYesNo;
  std::function<bool()> YesNoShowing;
  std::function<void()> LowerYesNoShowing;

  // The options modal as a full screen that returns to the menu (its avoidClose raised).
  std::function<void()> ShowOptionsScreen;
  // The coming-soon modal, its object named "ComingSoonModal".
  std::function<void()> ShowComingSoon;
  // HUD.DestroyIfExists and GameController.Destroy.
  std::function<void()> DestroyOverlay;
  std::function<void()> DestroyGameController;
  // IntroManager1.newGame: the intro is played as the start of a new game.
  std::function<void(bool)> SetIntroNewGame;
  // LocalizationManager.Reload: the texts and dialog script of a mission.
  std::function<void(const std::string& mission)> ReloadTexts;
  // Tools.GetString: the text of a key in the player's language, the key itself when it has none.
  std::function<std::string(const std::string& key)> GetString;
  // The system browser; an empty address opens nothing.
  std::function<void(const std::string& address)> OpenUrl;
};

// The hooks in force. SetMenuHooks fills every hook left empty with its harmless default.
MenuHooks& Hooks();
void SetMenuHooks(MenuHooks hooks);

// Shorthands for the screens.
void PlayMenuSound(game::Clip clip, float volume = 1, bool loop = false);
std::string Text(const std::string& key);

}  // namespace frontend
