/*
 * Shows one mission's briefing and starts, resumes, skips or wipes that mission. OnCreate fixes
 * the mission in selectedMission_, then OnFirstFrame fills the dossier, starts the voice and calls
 * UpdateLeftBar, which derives buttons, lamps, stamp and medal from the saved prefs. "Processed"
 * means the mission is solved; "complete" means solved with the extras at 100 percent. The play
 * path ends in StartGameplay, which picks a room and hands it to BeginLoad; from then on Loading()
 * blocks the other actions. The voice lowers the music, so each way out stops the clip, and those
 * that keep the music also restore its volume.
 */
#include "frontend/MissionDetailSceneNew.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/Label.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "frontend/MenuHooks.h"
#include "frontend/MissionRooms.h"
#include "frontend/ModalFax.h"
#include "frontend/Parameters.h"
#include "frontend/ReportUtils.h"
#include "game/Constants.h"
#include "game/achievements/Achievements.h"
#include "game/modal/RateModal.h"
#include "game/state/Tools.h"

namespace frontend {
namespace {

namespace Tools = game::Tools;
using game::MenuSound::mainMenu;
using game::MenuSound::tapeClick1;

// Shared by the resting stamp in OnCreate and the landing size in Fly. The two must agree, or the
// stamp would change size between the visit where it lands and the next one, where StampFixed is
// shown instead.
constexpr float STAMP_SCALE = 0.35f;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

// RestoreVolume is also scheduled, queried and cancelled through its name as a string, so a rename
// must reach this list and those strings together.
LOOSE_ENDS_HANDLERS(MissionDetailSceneNew, MenuScreen, ViewReport, ClickBack, RestoreVolume, ClickPlay,
                    ClickNextMission, ClickReset, DoClickPlay)

int MissionDetailSceneNew::LightsFor(bool processed, int percentage) {
  // The bounds are strict: 20 percent lights no lamp, 21 lights one, 80 lights three and 81 lights
  // four. A solved mission gets all five whatever its percentage.
  if (processed || percentage >= 100) return 5;
  if (percentage > 80) return 4;
  if (percentage > 60) return 3;
  if (percentage > 40) return 2;
  if (percentage > 20) return 1;
  return 0;
}

void MissionDetailSceneNew::OnCreate() {
  Hooks().DestroyOverlay();
  Tools::SetPrefGlobalBool(game::PREFS_NEW_GAME, false);
  // A question or modal that died with its scene must not keep Back, or the room after this screen, from working.
  Hooks().LowerYesNoShowing();
  game::Parameters::SHOWING_MODAL = false;
  volumeChanged_ = false;
  Hooks().HideLoadingPanel();
  Hooks().DestroyGameController();
  // ClickBack leaves the shared selection empty and DoClickNext sets it to the following mission;
  // an empty one falls back to the current mission. The member copy made next keeps the name for
  // this screen even after the shared one is cleared.
  if (Parameters::SELECTED_MISSION.empty()) Parameters::SELECTED_MISSION = Tools::GetCurrentMission();
  selectedMission_ = Parameters::SELECTED_MISSION;
  // The stamp rests small on the dossier; the flying copies start large, as if brought down from above.
  if (engine::Object* fixed = Child("StampFixed")) fixed->scale = {STAMP_SCALE, STAMP_SCALE};
  // Each mission has its own medal objects, so all the large copies are prepared here; Fly later
  // shrinks the one it uses to its target's scale.
  for (const auto& mission : Tools::GetAllMissions())
    if (engine::Object* big = Child("Medal" + mission + "Big")) big->scale = {3, 3};

  // The dossier slides onto the desk.
  if (engine::Object* dossier = Child("Dossier")) {
    // The layout position is read before the dossier is moved away, so that the tween ends exactly
    // where the scene placed it.
    const engine::Vec2 rest = dossier->position;
    dossier->position.y -= 500;
    dossier->rotation = -4;
    GetWorld().GetTweens().Play(engine::MoveTo(*dossier, rest, 0.6f)).SetEase(engine::Ease::OutCubic);
    GetWorld().GetTweens().Play(engine::RotateTo(*dossier, 0, 0.6f)).SetEase(engine::Ease::OutCubic);
  }
}

void MissionDetailSceneNew::OnFirstFrame() {
  const std::string& m = selectedMission_;
  // Must come first: the report and the fax button below both depend on this value.
  percentageExtras_ = Tools::GetMissionExtrasPercentage(m);
  SetKey("MissionTitle", m + "MissionTitle");
  if (Tools::GetPrefBool(m, game::PREFS_SUCCESS_PROCESSED, false)) {
    content_ = Text(m + "MissionContentSuccess");
    if (percentageExtras_ < 100) AddReportInformation();
  } else {
    content_ = Text(m + "MissionContent");
  }
  SetContent(content_);
  SetKey("MissionDate", m + "MissionDate");
  // Music that is already playing carries on without a restart. It has to be running before
  // PlayVoiceOver, which lowers its volume.
  if (!Hooks().IsAudioPlaying(mainMenu)) Hooks().PlayMusic(mainMenu, 1, true);
  PlayVoiceOver();
  UpdateLeftBar();
}

// A pending RestoreVolume stands for "the clip is still running". voiceOver_ alone would not do,
// because it keeps its name after the clip ends.
void MissionDetailSceneNew::OnFrame() {
  // The reels turn while the tape speaks.
  if (!voiceOver_.empty() && IsInvoking("RestoreVolume")) {
    // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 1/60
    // second turns the reels by 4.
    const float turn = 240 * GetWorld().DeltaTime();
    for (const char* reel : {"ReelLeft", "ReelRight"})
      if (engine::Object* o = Child(reel)) o->rotation -= turn;
  }
  // The base class handles hovering and Escape; without this call neither would work here.
  MenuScreen::OnFrame();
}

void MissionDetailSceneNew::SetContent(const std::string& text) {
  SetText("MissionContent", text);
  // The fax button shows only while the text carries the report.
  SetActive("FaxButton", text.find(Text("report_title")) != std::string::npos &&
                             Tools::GetPrefBool(selectedMission_, game::PREFS_SUCCESS_PROCESSED, false) &&
                             percentageExtras_ < 100);
}

// Appends to content_ without checking what it holds, so it belongs right after content_ is set
// afresh; a second call would add the report twice. SetContent recognises the report by the title
// added here.
void MissionDetailSceneNew::AddReportInformation() {
  content_ += "\n\n" + Text("report_title");
  content_ += "\n\n<i>" + ReportUtils::GetText() + "</i>";
  content_ += "\n" + Text("FaxNoteDown") + "\n";
}

// Speaks the briefing or the success text once each. They have separate "listened" flags, so
// solving a mission brings a new recording, and DoRestart makes the briefing play again by
// deleting the mission's prefs.
void MissionDetailSceneNew::PlayVoiceOver() {
  const std::string& m = selectedMission_;
  const bool processed = Tools::GetPrefBool(m, game::PREFS_SUCCESS_PROCESSED, false);
  const std::string_view key =
      processed ? game::PREFS_VOICE_OVER_SUCCESS_LISTENED : game::PREFS_VOICE_OVER_CONTENT_LISTENED;
  if (Tools::GetPrefBool(m, key, false)) return;
  Tools::SetPrefBool(m, key, true);
  Hooks().ChangeSmoothVolume(mainMenu, 0.2f);
  volumeChanged_ = true;
  // For Train this gives "trainMissionContent" before the mission is solved and
  // "trainMissionSuccess" after.
  voiceOver_ = Lower(m) + (processed ? "MissionSuccess" : "MissionContent");
  const game::Clip clip{voiceOver_};
  Hooks().PlayVoice(clip);
  // A timer left from an earlier clip would raise the music in the middle of this one.
  CancelInvoke("RestoreVolume");
  Invoke("RestoreVolume", Hooks().ClipLength(clip));
  if (engine::Object* lamp = Child("TapeLamp")) lamp->SetActive(true);
}

// Runs by timer when the clip's length has passed, or directly when the player leaves early.
// Clearing volumeChanged_ tells the exits that nothing is left to restore.
void MissionDetailSceneNew::RestoreVolume() {
  Hooks().ChangeSmoothVolume(mainMenu, 1);
  volumeChanged_ = false;
  if (engine::Object* lamp = Child("TapeLamp")) lamp->SetActive(false);
}

void MissionDetailSceneNew::DestroyVoiceOver() {
  if (voiceOver_.empty()) return;
  Hooks().DestroyAudioSource(game::Clip{voiceOver_});
}

// This only records the state and dims the button; it does not block the click. Each click handler
// has to ask Interactable itself. A button that was never disabled counts as enabled.
void MissionDetailSceneNew::SetInteractable(const std::string& button, bool interactable) {
  if (interactable)
    disabled_.erase(button);
  else
    disabled_.insert(button);
  // A button that cannot be pressed is dimmed, not hidden.
  if (engine::Object* o = Child(button)) o->groupAlpha = interactable ? 1.0f : 0.45f;
}

// Rereads everything from the prefs, so it serves both the first display and the refresh after
// DoRestart.
void MissionDetailSceneNew::UpdateLeftBar() {
  const std::string& m = selectedMission_;
  percentageExtras_ = Tools::GetMissionExtrasPercentage(m);
  percentage_ = Tools::GetMissionPercentage(m);
  const bool processed = Tools::GetPrefBool(m, game::PREFS_SUCCESS_PROCESSED, false);
  const bool complete = processed && percentageExtras_ >= 100;
  const std::string lastScene = Tools::GetPrefString(m, game::LAST_SCENE_PLAYED, "");

  SetActive("NextMissionButton", !processed);
  SetActive("NextMissionButtonGreen", processed);
  SetActive("PlayButton", !processed);
  SetActive("PlayButtonGray", processed);
  // A solved mission with loose ends can still be played through the gray button; once the extras
  // reach 100 it is disabled.
  SetInteractable("PlayButtonGray", !complete);
  SetInteractable("PlayButton", Playable(m));

  if (processed) {
    SetKey("ProgressText", "MissionComplete");
    // The first visit after solving flies the stamp, later visits show it at rest. If the extras
    // reach 100 only after the stamp was shown, the medal flies alone on that visit.
    if (Tools::GetPrefBool(m, game::SHOWN_STAMP, false)) {
      SetActive("StampFixed", true);
      if (percentageExtras_ >= 100) {
        if (Tools::GetPrefBool(m, game::SHOWN_MEDAL, false)) {
          SetActive("Medal" + m, true);
        } else {
          // Saved before the flight starts, so leaving halfway does not repeat it: the next visit
          // shows the medal in place.
          Tools::SetPrefBool(m, game::SHOWN_MEDAL, true);
          DoMedalEffect();
        }
      }
    } else {
      Tools::SetPrefBool(m, game::SHOWN_STAMP, true);
      DoStampEffect();
    }
  } else {
    SetText("ProgressText", Text("Progress") + ": " + std::to_string(percentage_) + "%");
  }

  // Enabled first because an earlier pass may have disabled it; the end of this method disables it
  // again when there is no progress and no room played, hence nothing to wipe.
  SetInteractable("RestartButton", true);
  SetInteractable("NextMissionButton", processed);
  SetActive("ShadowMedal" + m, true);
  UpdateLights();
  if (complete)
    game::Achievements::UpdateChapterFinished(m);
  else if (percentage_ == 0 && lastScene.empty())
    SetInteractable("RestartButton", false);
  game::Achievements::UpdateGameFinished();
}

// Only ever switches lamps on. One that is already active is skipped, so a repeated call does not
// restart its fade; DoRestart switches them off itself.
void MissionDetailSceneNew::UpdateLights() {
  const bool processed = Tools::GetPrefBool(selectedMission_, game::PREFS_SUCCESS_PROCESSED, false);
  const int n = LightsFor(processed, percentage_);
  for (int i = 1; i <= n; ++i) {
    engine::Object* light = Child("Light" + std::to_string(i));
    if (!light || light->ActiveSelf()) continue;
    light->SetActive(true);
    light->alpha = 0;
    // The lamps come on one after another: the first after 0.45 seconds, the fifth after 1.05.
    GetWorld().GetTweens().Play(engine::AlphaTo(*light, 1, 0.25f)).SetDelay(0.3f + 0.15f * static_cast<float>(i));
  }
}

void MissionDetailSceneNew::Fly(engine::Object& copy, const engine::Object& target, bool toScale) {
  // The copy lands on its target in a second, with a thump.
  copy.SetActive(true);
  auto sequence = std::make_unique<engine::Sequence>();
  // The stamp lands at the fixed stamp size, a medal at the scale of its resting place.
  const engine::Vec2 scale = toScale ? engine::Vec2{STAMP_SCALE, STAMP_SCALE} : target.scale;
  auto grow = engine::ScaleTo(copy, scale, 1);
  grow->SetEase(engine::Ease::InSine);
  auto move = engine::MoveTo(copy, target.position, 1);
  move->SetEase(engine::Ease::InSine);
  // Join runs the move alongside the scaling, and the appended callback waits for both, so the
  // sound falls on the landing.
  sequence->Append(std::move(grow)).Join(std::move(move)).AppendCallback([] { PlayMenuSound(game::MenuSound::stamp); });
  sequence->SetOwner(&copy);
  GetWorld().GetTweens().Play(std::move(sequence));
}

// UpdateLeftBar has already saved the stamp flag. When the mission is solved with all extras
// before the first visit, the medal flies together with the stamp, and its flag is saved here.
void MissionDetailSceneNew::DoStampEffect() {
  const bool shownMedal = Tools::GetPrefBool(selectedMission_, game::SHOWN_MEDAL, false);
  engine::Object* stamp = Child("StampAnimated");
  engine::Object* fixed = Child("StampFixed");
  if (stamp && fixed) Fly(*stamp, *fixed, true);
  if (percentageExtras_ >= 100 && !shownMedal) {
    Tools::SetPrefBool(selectedMission_, game::SHOWN_MEDAL, true);
    DoMedalEffect();
  }
}

void MissionDetailSceneNew::DoMedalEffect() {
  engine::Object* target = Child("Medal" + selectedMission_);
  engine::Object* big = Child("Medal" + selectedMission_ + "Big");
  if (target && big) Fly(*big, *target, false);
}

void MissionDetailSceneNew::ViewReport() {
  PlayMenuSound(game::MenuSound::faxPrint);
  engine::Object* modal = GetWorld().Instantiate(ModalFax::TEMPLATE);
  ModalFax* fax = modal ? modal->GetInChildren<ModalFax>() : nullptr;
  if (!fax) return;
  // The sheet is filled before Show starts to bring it into view.
  fax->SetBody(ReportUtils::GetText());
  fax->SetTitle(Text("report_title"));
  fax->SetDate(selectedMission_);
  fax->Show();
}

// Also the answer to Escape. While a question is open, a press deals with that question and does
// not leave the screen; the next one goes back to the map.
void MissionDetailSceneNew::ClickBack() {
  if (Loading()) return;
  if (Hooks().YesNoShowing()) {
    if (engine::Object* m = exitModal_.Get()) Hooks().CloseYesNo(*m);
    exitModal_ = nullptr;
    return;
  }
  if (engine::Object* rate = GetWorld().Find("RateModal"))
    if (auto* modal = rate->Get<game::RateModal>()) modal->Close();
  if (volumeChanged_) RestoreVolume();
  PlayMenuSound(tapeClick1);
  Parameters::SELECTED_MISSION.clear();
  DestroyVoiceOver();
  GetWorld().LoadScene(std::string(game::SCENE_MAP));
}

void MissionDetailSceneNew::ClickPlay() {
  if (Loading()) return;
  const bool complete =
      Tools::GetPrefBool(selectedMission_, game::PREFS_SUCCESS_PROCESSED, false) && percentageExtras_ >= 100;
  if (complete && !Interactable("PlayButtonGray")) return;
  if (!complete && !Playable(selectedMission_)) return;
  PlayMenuSound(tapeClick1);
  if (complete)
    DoClickNext();
  else
    StartGameplay();
}

// Skips the button checks of ClickPlay, but StartGameplay still refuses a locked mission or a
// second load.
void MissionDetailSceneNew::DoClickPlay() {
  StartGameplay();
}

void MissionDetailSceneNew::ShowModalError() {
  Hooks().ShowYesNo({.title = "generic_error", .body = "generic_error_body", .positive = "ButOK", .negative = ""},
                    false);
}

// The combination has to be saved before the Hangar's first room loads.
std::string MissionDetailSceneNew::GetStartingMission() {
  if (selectedMission_ == "Hangar") SetPadlockCombination();
  return StartRoom(selectedMission_);
}

bool MissionDetailSceneNew::Playable(const std::string& mission) {
  // The tutorial is open from the first start on, also on a first launch that comes here before the menu.
  return mission == game::DEFAULT_MISSION || game::MissionUtils::IsMissionUnlocked(mission);
}

// The checks come first and the changes after them, so a refused start leaves the voice, the music
// and the saved mission as they were.
void MissionDetailSceneNew::StartGameplay() {
  if (Loading()) return;
  const std::string m = selectedMission_;
  // The briefing of a locked mission (after Next on a solved one) can be read, not played.
  if (!Playable(m)) return;
  const std::string lastScene = Tools::GetPrefString(m, game::LAST_SCENE_PLAYED, "");
  // Resuming needs a saved room that is on this mission's list and exists in the build. Otherwise
  // the mission begins in its start room, though its other prefs stay.
  const bool resume = !lastScene.empty() && IsSceneFromMission(m, lastScene) && GetWorld().SceneExists(lastScene);
  // A mission whose rooms are not in this build yet says so and changes nothing.
  if (!resume && !GetWorld().SceneExists(StartRoom(m))) {
    ShowModalError();
    return;
  }
  Hooks().ReloadTexts(m);
  DestroyVoiceOver();
  Hooks().DestroyAudioSource(mainMenu);
  Tools::SetPrefGlobalString(game::PREFS_CURRENT_MISSION, m);
  const std::string scene = resume ? lastScene : GetStartingMission();
  BeginLoad(scene);
}

void MissionDetailSceneNew::SetPadlockCombination() {
  // Once a Hangar room has been played the combination stays, so a code the player has already
  // found keeps working.
  if (!Tools::GetPrefString("Hangar", game::LAST_SCENE_PLAYED, "").empty()) return;
  engine::Random& random = GetWorld().GetRandom();
  // The upper bound is exclusive, so each number is a single digit: 4, 7 and 3 are saved as "473".
  // The first two run from 2 to 9, the third from 3 to 9.
  const int a = random.Range(2, 10), b = random.Range(2, 10), c = random.Range(3, 10);
  Tools::SetPrefString("Hangar", "hangarPadlockCombination", std::to_string(a) + std::to_string(b) + std::to_string(c));
  Tools::SetPrefIntArray("Hangar", "hangarPadlockOrder", {0, 1, 2});
}

void MissionDetailSceneNew::ClickNextMission() {
  // The plain Next of an unsolved mission is shown but cannot be pressed.
  const bool processed = Tools::GetPrefBool(selectedMission_, game::PREFS_SUCCESS_PROCESSED, false);
  if (!Interactable(processed ? "NextMissionButtonGreen" : "NextMissionButton")) return;
  DoClickNext();
}

void MissionDetailSceneNew::DoClickNext() {
  if (Loading()) return;
  DestroyVoiceOver();
  // The voice is cut short: the music must not stay lowered.
  if (volumeChanged_) RestoreVolume();
  // The volume is already back, so the timer of the voice has nothing left to do.
  CancelInvoke("RestoreVolume");
  PlayMenuSound(tapeClick1);
  const std::string next = game::MissionUtils::GetNextMission(selectedMission_);
  // Getting the same mission back means that none follows, so the first ending is loaded instead.
  if (next == selectedMission_) {
    GetWorld().LoadScene(std::string(game::SCENE_ENDING_1));
    return;
  }
  // Set before the load, because the next briefing reads it in its OnCreate.
  Parameters::SELECTED_MISSION = next;
  GetWorld().LoadScene(std::string(game::SCENE_MISSION_DETAIL));
}

void MissionDetailSceneNew::ClickReset() {
  if (Loading() || !Interactable("RestartButton")) return;
  // A second click on Restart while its question is open closes the question instead of opening
  // another.
  if (Hooks().YesNoShowing() && exitModal_) {
    Hooks().CloseYesNo(*exitModal_);
    exitModal_ = nullptr;
    return;
  }
  PlayMenuSound(tapeClick1);
  exitModal_ = Hooks().ShowYesNo(
      {.title = "RestartMission", .body = "RestartMissionBody", .onPositive = [this] { DoRestart(); }}, false);
}

void MissionDetailSceneNew::DoRestart() {
  const std::string& m = selectedMission_;
  // The lamps must go dark before UpdateLeftBar runs, since UpdateLights skips those still lit and
  // would not fade them in again.
  for (int i = 1; i <= 5; ++i) SetActive("Light" + std::to_string(i), false);
  for (const std::string& name :
       {"Medal" + m, "Medal" + m + "Big", std::string("StampAnimated"), std::string("StampFixed")})
    SetActive(name, false);
  // Takes the solved, listened, stamp and medal flags with it, so the calls below treat the
  // mission as new.
  Tools::DeleteAllPrefs(m);
  const std::string global = Tools::GetPrefGlobalString(game::LAST_SCENE_PLAYED_GLOBAL, "");
  // A room that the resume list does not know still belongs to this mission when it was the last one played.
  if (IsSceneFromMission(m, global) ||
      (!global.empty() && Tools::GetPrefGlobalString(game::LAST_MISSION_PLAYED_GLOBAL, game::DEFAULT_MISSION) == m))
    Tools::DeletePrefsGlobalKey(game::LAST_SCENE_PLAYED_GLOBAL);
  // The old clip is stopped first, because PlayVoiceOver overwrites voiceOver_, the only record of
  // its name.
  DestroyVoiceOver();
  PlayVoiceOver();
  content_ = Text(m + "MissionContent");
  // The solved flag is gone by now, so this also hides the fax button.
  SetContent(content_);
  UpdateLeftBar();
}

}  // namespace frontend
