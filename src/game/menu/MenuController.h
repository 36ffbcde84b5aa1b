// The menu side's kept controller: it plays the interface's clicks and hovers, the briefings' voices and the menu
// music on its own sounds, covers a scene load with the loading panel, slides the notification bar in and out,
// holds the interface cursor and times the e-mail sign-in's lock-out. The first copy lives for the whole run.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "game/sound/Clips.h"
#include "game/sound/SoundPool.h"

namespace engine {
class Label;
class Object;
class World;
}  // namespace engine

namespace game {

class UICursor;

class MenuController : public engine::Component {
 public:
  static constexpr float SPEED = 0.35f;
  static constexpr std::string_view kTemplate = "Prefabs/Common/MenuController";

  MenuController();
  ~MenuController() override;
  // The kept copy, if any.
  static MenuController* instance();
  // The kept copy, made from its template (or bare, without one) when none lives.
  static MenuController& Ensure(engine::World& world);

  void OnCreate() override;
  void OnFrame() override;
  void OnFixedStep() override;
  const engine::HandlerTable* Handlers() const override;

  // Effects at "volumeSfx" × volume; a one-shot lives at least 0.2 s.
  void PlaySound(Clip clip, float volume, bool loop);
  void PlaySound(Clip clip, bool loop) { PlaySound(clip, 1, loop); }
  void PlaySound(Clip clip) { PlaySound(clip, 1, false); }
  // Voices at "volumeVoices", started at once.
  void PlayVoice(Clip clip, float delay = 0);
  // Music at "volumeMusic" × volume.
  void PlayMusic(Clip clip, float volume, bool loop);
  // The playing state of the first source of one of these clips; a paused one answers false.
  bool IsAudioPlaying(std::span<const Clip> clips) const;
  bool ExistsAudio(std::span<const Clip> clips) const;
  void DestroyAudioSources() { sounds_.DestroyAll(); }
  void DestroyAudioSource(std::string_view name) { sounds_.Destroy(name); }
  void VolumeDownAndDestroyAudio(std::string_view name);
  void ChangeSmoothVolume(std::string_view name, float pVolume);
  void SetAudioVolume(std::string_view name, float newVolume) { sounds_.SetVolume(name, newVolume); }
  // The music slider: each piece at setting × the volume its caller gave it.
  void SetAllMusicVolume(float setting) { sounds_.SetAllVolume(true, setting); }
  void PauseSound(std::string_view name) { sounds_.Pause(name); }
  void ResumeSound(std::string_view pName) { sounds_.Resume(pName); }
  void PauseAllAudios() { sounds_.PauseAll(); }
  void ResumeAllAudios() { sounds_.ResumeAll(); }
  void SetAllAudiosVolume(float newVolume);
  const SoundPool& Sounds() const { return sounds_; }

  // Covers the screen with the loading panel (0.65 dark; fully dark with black) and loads the scene; the scene
  // that opens hides the panel.
  void LoadAsyncScene(std::string_view scene);
  void LoadAsyncScene(std::string_view scene, bool black);
  void HideLoading();
  // The loading cover is up: a scene is on its way.
  bool Loading() const;

  // Slides the bar down with message, keeps it seconds, slides it back up.
  void ShowNotibar(std::string_view message, float seconds);
  void HideNotibar(float speed);
  bool ShowingNotibar = false;

  void SetDefaultCursor();

  void StartEmailTimer();
  void EmailTimerCompleted() { timerCompleted = true; }
  bool IsEmailTimerCompleted() const { return timerCompleted; }

  engine::Object* loadingContainer() const;
  engine::Label* loaderText() const;
  engine::Object* notibar() const;
  UICursor* cursor() const;

  // The clips the interface and the menus play.
  Clip mainMenu = MenuSound::mainMenu;
  Clip revenge = MenuSound::revenge;
  Clip impact = MenuSound::impact;
  Clip voyeur = MenuSound::voyeur;
  Clip plotSpeech = MenuSound::plotSpeech;
  Clip sirensLoop = MenuSound::sirensLoop;
  Clip faxPrint = MenuSound::faxPrint;
  Clip endingTheme = MenuSound::endingTheme;
  Clip reporter = MenuSound::reporter;
  Clip buttonClick = MenuSound::buttonClick;
  Clip buttonSwitch1 = MenuSound::buttonSwitch1;
  Clip buttonSwitch2 = MenuSound::buttonSwitch2;
  Clip mouseOver = MenuSound::mouseOver;
  Clip pager = MenuSound::pager;
  Clip tapeClick1 = MenuSound::tapeClick1;
  Clip stamp = MenuSound::stamp;
  Clip collectibleFound = MenuSound::collectibleFound;

 private:
  engine::Routine LoadScene(std::string scene);
  void Hide();

  SoundPool sounds_;
  engine::Handle<engine::Tween> sequenceNotibar_;
  bool timerCompleted = true;
};

}  // namespace game
