/*
 * Gates each cue behind a stored flag, so a repeat with the same flag does nothing, even for
 * another line or clip. Music goes to the controller unlooped.
 */
#include "game/cues/OnceOnlyCues.h"

#include "game/controller/GameController.h"
#include "game/hud/HudHooks.h"
#include "game/state/Tools.h"

namespace game::Tools {

namespace {

void Music(Clip music, float volume) {
  if (GameController* controller = GameController::instance()) controller->PlayMusic(music, volume, false);
}

// True the first time for this flag, which it then sets.
bool FirstTime(std::string_view pref) {
  // The flag goes up before the caller acts, so a music cue is spent even when no controller is
  // there to play it.
  if (GetPrefBool(pref)) return false;
  SetPrefBool(pref, true);
  return true;
}

}  // namespace

void ShoutOnlyOnce(std::string_view pref, std::string_view key) {
  if (FirstTime(pref)) Say(key);
}

void ShowUniqueShout(std::string_view pref, std::string_view key) {
  // FirstTime would raise the flag too early here: whatever Say runs still finds it down.
  if (GetPrefBool(pref)) return;
  Say(key);
  SetPrefBool(pref, true);
}

void PlayActionMusic(std::string_view pref) {
  if (FirstTime(pref)) Music(Sound::actionTime, ACTION_MUSIC_VOLUME);
}

void PlayActionMusic(std::string_view pref, Clip music) {
  if (FirstTime(pref)) Music(music, 1);
}

void PlayMusic(std::string_view pref, Clip music, float volume) {
  if (FirstTime(pref)) Music(music, volume);
}

}  // namespace game::Tools
