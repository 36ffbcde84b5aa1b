// The game controller rides along with every room of a mission: the first one loaded is kept across scene loads
// and plays the rooms' sounds and music, reads their keys and touches (Escape pauses, H asks for a hint, V and C
// switch the briefcase's VIEW and USE, S or two fingers light the hotspots, a tap leaves a mark), runs work posted
// from other threads, opens the pause, leaves for the menu and ends a mission, won or lost. Rooms reach it as
// GameController::instance().
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/sound/Clips.h"
#include "game/sound/SoundPool.h"

namespace game {

class GridManager;
class HUD;
class ModalInput;

// What the frame step and the pause reach beside the controller: the hotspot spotlights and the idle cue, the pager
// icon's blink, the tutorial's mask, and the one seat of the Train that is the right answer. Those parts plug
// themselves in once at start; an empty hook does nothing and answers no.
struct ControllerHooks {
  std::function<bool()> showingSpotlights;
  std::function<void()> showSpotlights;
  std::function<void()> showMonkeySpotlights;
  std::function<void()> pagerIconEffect;
  std::function<bool()> tutorialMaskShowing;
  // Wagon digit and two seat digits; also the progress key that the right seat earns.
  std::function<std::string()> seatAnswer;
};
ControllerHooks& ControllerServices();

// Plugs the overlay and the controller into the shared hooks, once at start, after the game exists: scene changes
// fade through the overlay, leaving a mission drops it, its pause button and the hotspots reach the controller, and
// each new progress key restarts the idle timer (a hint's key also blinks the pager icon).
void InstallOverlayServices();

class GameController : public engine::Component {
 public:
  GameController();
  ~GameController() override;

  static GameController* instance();
  // Destroys the kept controller, if any (the menu screens and a won mission).
  static void Destroy();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnFixedStep() override;
  const engine::HandlerTable* Handlers() const override;

  // Effects: at "volumeSfx" × volume.
  void PlaySound(Clip clip);
  void PlaySound(std::span<const Clip> clips);
  void PlaySound(Clip clip, bool loop) { PlaySound(clip, 1, loop); }
  void PlaySound(Clip clip, float volume) { PlaySound(clip, volume, false); }
  void PlaySound(Clip clip, float volume, bool loop);
  void PlaySound(bool loop, std::span<const Clip> clips);
  void PlaySound(float volume, std::span<const Clip> clips);
  // Music: at "volumeMusic" × volume.
  void PlayMusic(Clip clip) { PlayMusic(clip, 1, false); }
  void PlayMusic(std::span<const Clip> clips);
  void PlayMusic(Clip clip, float volume, bool loop);
  // Sounds found again by their clip's name.
  bool IsAudioPlaying(std::span<const Clip> clips) const { return sounds_.IsPlaying(clips); }
  bool IsAudioPlaying(Clip clip) const { return sounds_.IsPlaying(clip); }
  void DestroyAudioSource(Clip clip) { sounds_.Destroy(clip.name); }
  void DestroyAudioSources() { sounds_.DestroyAll(); }
  void VolumeDownAndDestroyAudio(Clip clip) { sounds_.VolumeDownAndDestroy(clip.name); }
  void ChangeSmoothVolume(Clip clip, float volume);
  void PauseAudio(Clip clip) { sounds_.Pause(clip.name); }
  bool ResumeAudio(Clip clip) { return sounds_.Resume(clip.name); }
  void SetAudioVolume(Clip clip, float volume);
  void SetVolumeToTrack(Clip clip, float volume) { SetAudioVolume(clip, volume); }
  void PauseAllAudios() { sounds_.PauseAll(); }
  void ResumeAllAudios() { sounds_.ResumeAll(); }
  static bool IsAudioMusic(std::string_view name);
  void SetAllFxVolume(float volume) { sounds_.SetAllVolume(false, volume); }
  void SetAllMusicVolume(float volume) { sounds_.SetAllVolume(true, volume); }
  const SoundPool& Sounds() const { return sounds_; }

  // Ends the current mission by its finish rule: the win, or the loss and its lost room.
  void FinishMission();
  void ClickFinishMission() { FinishMission(); }
  void ClickRedPanel();
  void HideRedPanel();
  void Shout(std::string_view key);

  // The pause: the overlay hides and every sound holds until the modal closes.
  void ShowPauseModal();
  void EndPauseModal();
  void ChangeNoiseStatus(bool active);
  static bool IsAnyPauseModalShowing();
  // Leaves the mission for the main menu, dropping its sounds, overlay and texts.
  void GoToMenu();
  void ChangeScene(const std::string& scene);
  void ShowInventory();
  void HideInventory();
  // A tap on the room's empty space while a dialog or an option menu shows advances it.
  void DefaultHit();

  // The hint, asked for with H, the pager icon or the briefcase.
  std::string GetPrefHelp() const;
  std::string GetHelpString() const;
  void ShowAdsModal(bool clicked);
  void ShowPager();
  void ShowRegularRewrdedModal(bool clicked);
  void WatchRewardedAd(bool clicked);
  void OnRewardedFailed(bool isInterReward);

  // The Train's seat change, started by a dialog: a number pad for wagon and seat, then the new ticket.
  void WaitForSeatsInput();
  void CallbackInputModal(int result);
  void ProcessSeatsInput();

  // Steps of the frame.
  bool CheckForSingleTouch();
  void ShowTapMark();
  void CheckNewHint();
  bool CheckForMultitouch() const;

  // Work posted from any thread, run on the main thread in the next frame; an action may post more.
  static void Enqueue(std::function<void()> action);
  // Forgets the work posted for an earlier run (a relaunch).
  static void DropQueue();

  // The timers' flags, for the whole process: an interstitial is due at the next restart from the lost screen or at
  // the next scene change, the loader bar is due at the next scene change, the player has been idle.
  static inline bool showInterstitial = true;
  static inline bool showInterstitialScenes = false;
  static inline bool showDelayedLoaderScenes = false;
  static inline bool isUserAMonkey = false;

  static constexpr std::string_view TAP_MARK = "Prefabs/Common/TapMark";
  static constexpr std::string_view PAUSE_MODAL = "Prefabs/Common/PauseModal";
  static constexpr float TAP_MARK_SECONDS = 0.5f;
  static constexpr int TAP_MARK_ORDER = 10;

  std::string currentMission;
  engine::Handle<GridManager> gridManager;
  std::string enteredKey;  // the hotspot under a pressed pointer
  bool newHint = false;
  engine::Handle<ModalInput> inputModal;

 private:
  void DrainQueue();
  // The mission's rooms hold still under the pause, as its record says.
  void PauseRooms(bool paused);
  void ReadKeys(HUD* hud);
  GridManager* Grid();
  SoundPool sounds_;
  bool kept_ = false;
  int lastTouches_ = 0;
};

}  // namespace game
