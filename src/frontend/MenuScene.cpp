/*
 * Runs the main menu and chooses where the player goes next. OnCreate clears flags left by earlier
 * scenes, opens missions earned by solved ones, sets the sign-in buttons, may ask for a rating and
 * slides the cards in; the first frame starts music and sirens. Continue, New game and Missions
 * read stored preferences to choose between room, briefing, map and intro. Two handles track the
 * exit and new-game questions so that another click or Escape can close them.
 */
#include "frontend/MenuScene.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/Skeleton.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "frontend/MenuHooks.h"
#include "frontend/Parameters.h"
#include "game/Constants.h"
#include "game/ads/AdsManager.h"
#include "game/config/Parameters.h"
#include "game/config/RemoteConfigManager.h"
#include "game/config/RemoteConfigParams.h"
#include "game/state/Tools.h"

namespace frontend {
namespace {

using game::MenuSound::buttonClick;
using game::MenuSound::mainMenu;
using game::MenuSound::sirensLoop;
namespace Tools = game::Tools;

// The order here is also the order in which AnimateIn slides the cards in.
constexpr std::array<const char*, 5> MAIN_BUTTONS = {"ContinueButton", "NewGameButton", "MissionsButton",
                                                     "OptionsButton", "ExitButton"};
// The width at scale 1, used both as the divisor in AdjustButtonSizes and as the answer for
// languages without an entry.
constexpr float BASE_BUTTON_WIDTH = 430;
// The order in which a new game wipes the missions.
constexpr std::array<const char*, 13> WIPE_ORDER = {"Lab",          "Snow",   "Hotel",  "House",    "Train",
                                                    "Hangar",       "Museum", "Prison", "Hospital", "Disassembly",
                                                    "Construction", "Church", "War"};

// The unlock is a global preference named after the mission: "War" is stored as "War_unlocked".
// DoNewGame deletes keys of the same form, so the suffix must match there.
void Unlock(std::string_view mission) {
  Tools::SetPrefGlobalBool(std::string(mission) + "_unlocked", true);
}

}  // namespace

LOOSE_ENDS_HANDLERS(MenuScene, MenuScreen, OnClickOptions, OnClickAchievements, OnClickCollection, OnClickExit,
                    OnClickDiscord, ClickWindow, GameLogin, GooglePlaySign, GooglePlaySignIn, GooglePlaySignOut,
                    GameCenterSign, TurnOnButtons, StopMusic, OnClickContinue, OnClickNewGame, OnClickMissions,
                    OnClickIntro, OnClickEnding)

float MenuScene::ButtonWidth(std::string language) {
  // Works on its own copy, so "FR" and "fr" both give 590. The cast to unsigned char is needed
  // because tolower is undefined for negative values other than EOF.
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static constexpr std::pair<const char*, float> widths[] = {{"de", 520}, {"ru", 620}, {"it", 533}, {"es", 490},
                                                             {"fr", 590}, {"ch", 300}, {"ar", 340}, {"jp", 500},
                                                             {"ms", 650}, {"fl", 650}};
  for (const auto& [code, width] : widths)
    if (language == code) return width;
  return BASE_BUTTON_WIDTH;
}

void MenuScene::OnCreate() {
  Hooks().DestroyOverlay();
  if (doShowComingSoon) {
    // Lowered before the notice opens, so one request from a film shows it once and not on every
    // later visit.
    doShowComingSoon = false;
    ShowComingSoon();
  }
  // The advert service starts with the first menu of a run and asks for the player's consent there.
  game::AdsManager::Instance(GetWorld()).RequestAdsConsent();
  // A question or modal that died with its scene (a hint offer during a room change, the pause left for the menu)
  // must not leave its flag raised for the rooms and screens after this one.
  Hooks().LowerYesNoShowing();
  game::Parameters::SHOWING_MODAL = false;
  AdjustButtonSizes();

  // Unlocks are derived from stored results on each visit to the menu, so repeating them changes
  // nothing. House opens Church and Disassembly; Lab, below, opens War and Hotel.
  if (Tools::GetPrefBool("House", game::PREFS_SUCCESS_PROCESSED, false)) {
    Unlock("Church");
    Unlock("Disassembly");
  }
  if (Tools::GetPrefBool("Lab", game::PREFS_SUCCESS_PROCESSED, false)) {
    Unlock("War");
    Unlock("Hotel");
  }

  // Sign-in: the button reads "signin" until the stand-in answers.
  SetKey("BtnGPlay", "signin");
  SetActive("BtnAchievements", false);
  SetActive("BtnGPlay", true);
  // Must follow the signed-out setup above, which would otherwise overwrite the signed-in look.
  // The preference defaults to true, so a player who never signed out is signed in here.
  if (Tools::GetPrefGlobalBool(game::PREFS_AUTO_LOGIN, true)) GooglePlaySignIn();

  Hooks().HideLoadingPanel();
  Hooks().DestroyGameController();
  SetTitleAnimation("stop", false);

  // Every start scene passes through here sooner or later, so the tutorial is always open.
  Unlock("Construction");
  // Hidden before AnimateIn, which passes over inactive buttons and so leaves no pause where this
  // card would be.
  if (Tools::GetPrefGlobalBool(game::OPEN_GAME_FIRST_TIME, true)) SetActive("ContinueButton", false);
  // Runs after LowerYesNoShowing above, so that call cannot wipe the flag of a question opened
  // here.
  CheckForRate();
  AnimateIn();
}

void MenuScene::AnimateIn() {
  // The cards slide in from the left one after another; the logo settles from above.
  engine::Tweens& tweens = GetWorld().GetTweens();
  float delay = 0.15f;
  for (const char* name : MAIN_BUTTONS) {
    engine::Object* button = Child(name);
    // Skipped before the delay grows, so the visible cards keep even steps: 0.15 s, 0.23 s, 0.31 s
    // and so on.
    if (!button || !button->ActiveSelf()) continue;
    // The resting place must be read before the card is shifted 900 units left, since the tween
    // returns it there.
    const engine::Vec2 rest = button->position;
    button->position.x -= 900;
    tweens.Play(engine::MoveTo(*button, rest, 0.55f)).SetDelay(delay).SetEase(engine::Ease::OutCubic);
    delay += 0.08f;
  }
  if (engine::Object* logo = Child("logo")) {
    const engine::Vec2 rest = logo->position;
    logo->position.y += 120;
    logo->alpha = 0;
    tweens.Play(engine::MoveTo(*logo, rest, 0.9f)).SetEase(engine::Ease::OutCubic);
    tweens.Play(engine::AlphaTo(*logo, 1, 0.9f));
  }
}

void MenuScene::OnFirstFrame() {
  // The music can still be playing when the player comes back from another screen; the check keeps
  // it from starting over.
  if (!Hooks().IsAudioPlaying(mainMenu)) Hooks().PlayMusic(mainMenu, 1, true);
  DoPoliceSirens();
}

void MenuScene::OnEnd() {
  // Ends the sirens but not the menu music, which carries on into screens such as the map. The
  // ways into a room, the intro or the ending stop it themselves.
  StopMusic();
}

void MenuScene::OnEscape() {
  if (CloseComingSoon()) return;
  OnClickExit();
}

void MenuScene::AdjustButtonSizes() {
  const std::string language = Tools::GetPrefGlobalString(game::PREFS_LANGUAGE, "en");
  // Only the horizontal scale changes, so the card's height stays. German gives 520 / 430, about
  // 1.21; an unlisted language gives 1.
  const float factor = ButtonWidth(language) / BASE_BUTTON_WIDTH;
  for (const char* name : MAIN_BUTTONS)
    if (engine::Object* button = Child(name)) button->scale.x = factor;
}

void MenuScene::SetTitleAnimation(const std::string& animation, bool loop) {
  if (engine::Object* title = Child("TitlePicture"))
    if (auto* skeleton = title->Get<engine::Skeleton>()) skeleton->Play(animation, loop);
}

void MenuScene::DoPoliceSirens() {
  sirensOn_ = true;
  PlayMenuSound(sirensLoop, 0.02f, true);
  if (engine::Object* title = Child("TitlePicture"))
    if (auto* skeleton = title->Get<engine::Skeleton>()) {
      skeleton->Play("play", true);
      // The same 3 goes to the queued animation and to the timer below; change both together, or
      // picture and sound fall out of step.
      skeleton->Queue("stop", true, 3);
    }
  Invoke("StopMusic", 3);
}

// Reached from the timer, from the end of the scene and from StartGameplay, so it may run when the
// sirens are already off. Lowering the flag lets a click on the window start them again.
void MenuScene::StopMusic() {
  Hooks().DestroyAudioSource(sirensLoop);
  sirensOn_ = false;
}

void MenuScene::DoStopSirens() {
  sirensOn_ = false;
  Hooks().DestroyAudioSource(sirensLoop);
  SetTitleAnimation("stop", true);
}

void MenuScene::ClickWindow() {
  // Clicks are ignored while the sirens run, so they add no second loop or timer.
  if (!sirensOn_) DoPoliceSirens();
}

void MenuScene::TurnOnButtons() {
  SetActive("logo", true);
}

void MenuScene::UpdateUIToSignIn() {
  SetKey("BtnGPlay", "signin");
  SetActive("BtnAchievements", false);
}

void MenuScene::UpdateUIToSignOut() {
  SetKey("BtnGPlay", "signout");
  SetActive("BtnAchievements", true);
}

// Signing in sets the flag, the stored choice and the buttons together. The stored choice is what
// OnCreate reads next time, so signing out lasts across visits.
void MenuScene::GooglePlaySignIn() {
  signedIn = true;
  Tools::SetPrefGlobalBool(game::PREFS_AUTO_LOGIN, true);
  UpdateUIToSignOut();
}

void MenuScene::GooglePlaySignOut() {
  signedIn = false;
  Tools::SetPrefGlobalBool(game::PREFS_AUTO_LOGIN, false);
  UpdateUIToSignIn();
}

void MenuScene::GooglePlaySign() {
  PlayMenuSound(buttonClick);
  if (signedIn)
    GooglePlaySignOut();
  else
    GooglePlaySignIn();
}

void MenuScene::GameLogin() {
  GooglePlaySign();
}

// Unlike GooglePlaySignIn, this hides the sign-in button instead of turning it into a sign-out
// button.
void MenuScene::GameCenterSign() {
  signedIn = true;
  Tools::SetPrefGlobalBool(game::PREFS_AUTO_LOGIN, true);
  Tools::SetPrefGlobalBool(game::PREFS_GAMES_LOGGED_IN_IOS, true);
  SetActive("BtnGPlay", false);
  SetActive("BtnAchievements", true);
}

void MenuScene::OnClickAchievements() {
  PlayMenuSound(buttonClick);
  GetWorld().LoadScene(std::string(game::SCENE_ACHIEVEMENTS));
}

void MenuScene::OnClickCollection() {
  PlayMenuSound(buttonClick);
  // From the menu the collectibles screen's back button leads back here.
  game::Parameters::BackToGame = false;
  GetWorld().LoadScene(std::string(game::SCENE_DUMMY));
}

void MenuScene::OnClickOptions() {
  PlayMenuSound(buttonClick);
  GetWorld().LoadScene(std::string(game::SCENE_OPTIONS));
}

void MenuScene::OnClickDiscord() {
  // The address is read from the remote configuration at the moment of the click.
  Hooks().OpenUrl(game::RemoteConfigManager::Instance(GetWorld())
                      .GetStringRemoteConfigParameter(game::RemoteConfigParams::CommunityUrl));
}

void MenuScene::ShowComingSoon() {
  Hooks().ShowComingSoon();
}

void MenuScene::CheckForRate() {
  // The flag limits this to one pass per session, so returning to the menu neither asks again nor
  // advances the counter.
  if (Parameters::ShownRateModalInSession) return;
  Parameters::ShownRateModalInSession = true;
  // Counts sessions from 1, and the question comes when the count divides by 3: in the third,
  // sixth and ninth session, until it is marked done.
  const int cant = Tools::GetPrefGlobalInt(game::RATE_MESSAGE_CANT, 1);
  const int close = Tools::GetPrefGlobalInt(game::RATE_MESSAGE_CLOSE, 0);
  // Five refusals end the question for good. This must stand before the check below, so that it
  // already counts in this pass.
  if (close >= 5) Tools::SetPrefGlobalBool(game::RATE_MESSAGE_DONE, true);
  if (!Tools::GetPrefGlobalBool(game::RATE_MESSAGE_DONE, false) && cant % 3 == 0) {
    YesNoQuestion rate{.title = "RateTitle", .body = "RateBody", .positive = "RateButPos", .negative = "RateButNeg"};
    rate.onPositive = [page = game::RemoteConfigManager::Instance(GetWorld())
                                  .GetStringRemoteConfigParameter(game::RemoteConfigParams::RateUrl)] {
      // Accepting marks the rating as done at once, whether or not a page opens.
      Tools::SetPrefGlobalBool(game::RATE_MESSAGE_DONE, true);
      Hooks().OpenUrl(page);
    };
    // The negative answer closes the question itself.
    auto modal = std::make_shared<engine::Handle<engine::Object>>();
    // The callback needs the modal's handle, which exists only after ShowYesNo returns. Both
    // therefore share one handle that is filled in afterwards. The refusal count is captured by
    // value: a fourth refusal turns 3 into 4.
    rate.onNegative = [modal, close] {
      if (engine::Object* m = modal->Get()) Hooks().CloseYesNo(*m);
      Tools::SetPrefGlobalInt(game::RATE_MESSAGE_CLOSE, close + 1);
    };
    *modal = Hooks().ShowYesNo(rate, false);
  }
  // Advances even when no question was asked, or the count would never reach a multiple of 3.
  Tools::SetPrefGlobalInt(game::RATE_MESSAGE_CANT, cant + 1);
}

// Clears the handle after closing, so a later click does not take a finished question for an open
// one. An empty handle is accepted.
void MenuScene::CloseQuestion(engine::Handle<engine::Object>& modal) {
  if (engine::Object* m = modal.Get()) Hooks().CloseYesNo(*m);
  modal = nullptr;
}

void MenuScene::OnClickExit() {
  // Once a load has begun, clicks are ignored so that they cannot open a question or start a
  // second load.
  if (Loading()) return;
  if (!Hooks().YesNoShowing()) {
    ShowExitModal();
    return;
  }
  // Either question may be the open one; the other handle is simply empty, so both can be closed
  // without asking which.
  CloseQuestion(exitModal_);
  CloseQuestion(newGameModal_);
}

void MenuScene::ShowExitModal() {
  PlayMenuSound(buttonClick);
  // The callback captures this screen, so the question must not be answered after the screen is
  // gone. Without a negative action, "No" just closes it.
  exitModal_ = Hooks().ShowYesNo({.title = "Quit", .body = "QuitBody", .onPositive = [this] { DoExit(); }}, true);
}

void MenuScene::DoExit() {
  GetWorld().RequestQuit();
}

void MenuScene::OnClickContinue() {
  if (Loading()) return;
  PlayMenuSound(buttonClick);
  const std::string last = Tools::GetPrefGlobalString(game::LAST_MISSION_PLAYED_GLOBAL, game::DEFAULT_MISSION);
  const std::string next = game::MissionUtils::GetNextMission(last);
  const std::string scene = Tools::GetPrefGlobalString(game::LAST_SCENE_PLAYED_GLOBAL, "");
  // A stored room that the game does not have counts as none.
  if (!scene.empty() && GetWorld().SceneExists(scene)) {
    StartGameplay();
    return;
  }
  // With no room to resume, the briefing shown is that of the mission after the last one played,
  // or of the current mission while that next one is still locked.
  Parameters::SELECTED_MISSION = game::MissionUtils::IsMissionUnlocked(next) ? next : Tools::GetCurrentMission();
  GetWorld().LoadScene(std::string(game::SCENE_MISSION_DETAIL));
}

// Expects the stored scene to have been checked, as OnClickContinue does; it reads the name again
// and loads it without a test.
void MenuScene::StartGameplay() {
  const std::string mission = Tools::GetPrefGlobalString(game::LAST_MISSION_PLAYED_GLOBAL, game::DEFAULT_MISSION);
  const std::string scene = Tools::GetPrefGlobalString(game::LAST_SCENE_PLAYED_GLOBAL, "");
  Hooks().ReloadTexts(mission);
  Hooks().DestroyAudioSource(mainMenu);
  StopMusic();
  // The room resumes in its own mission's state, and the briefing after it shows that mission.
  Tools::SetPrefGlobalString(game::PREFS_CURRENT_MISSION, mission);
  Parameters::SELECTED_MISSION = mission;
  BeginLoad(scene);
}

void MenuScene::OnClickNewGame() {
  if (Loading()) return;
  // A second click on New game withdraws its own question. The handle is tested too, because the
  // flag alone could belong to another question.
  if (Hooks().YesNoShowing() && newGameModal_) {
    CloseQuestion(newGameModal_);
    return;
  }
  PlayMenuSound(buttonClick);
  // While this preference is true, which is also its default, the wipe starts without asking for
  // confirmation.
  if (Tools::GetPrefGlobalBool(game::PREFS_NEW_GAME, true)) {
    DoNewGame();
    return;
  }
  newGameModal_ =
      Hooks().ShowYesNo({.title = "ResetGame", .body = "ResetGameBody", .onPositive = [this] { DoNewGame(); }}, false);
}

void MenuScene::DoNewGame() {
  Tools::SetPrefGlobalBool(game::OPEN_GAME_FIRST_TIME, true);
  Tools::SetPrefGlobalBool(game::PREFS_NEW_GAME, true);
  for (const char* mission : WIPE_ORDER) Tools::DeleteAllPrefs(mission);
  Tools::SetPrefGlobalString(game::LAST_SCENE_PLAYED_GLOBAL, "");
  Tools::SetPrefGlobalString(game::LAST_MISSION_PLAYED_GLOBAL, game::DEFAULT_MISSION);
  Tools::SetPrefGlobalString(game::PREFS_CURRENT_MISSION, game::DEFAULT_MISSION);
  Tools::DeletePrefsGlobalKey(game::PREF_LATEST_MISSION_UNLOCKED);
  Tools::DeletePrefsGlobalKey(game::PREFS_PAGER_USED);
  for (const auto& mission : Tools::GetAllMissions()) Tools::DeletePrefsGlobalKey(mission + "_unlocked");
  // Must come after the loop that deletes every unlock, or the first mission would be locked as
  // well.
  Unlock("Construction");
  for (const auto& mission : Tools::GetAllMissions())
    Tools::DeletePrefsGlobalKey(std::string(game::PREFS_MISSION_FINISHED) + mission);
  Hooks().SetIntroNewGame(true);
  LoadIntro();
}

void MenuScene::LoadIntro() {
  // Leaving the scene does not stop the menu music, so it has to be ended here before the intro
  // loads.
  Hooks().DestroyAudioSource(mainMenu);
  GetWorld().LoadScene(std::string(game::SCENE_EPISODE_1));
}

void MenuScene::OnClickMissions() {
  if (Loading()) return;
  PlayMenuSound(buttonClick);
  // Before a game has begun, Missions leads to the intro as a new game would, but without wiping
  // stored progress.
  if (!Tools::GetPrefGlobalBool(game::PREFS_NEW_GAME, true)) {
    GetWorld().LoadScene(std::string(game::SCENE_MAP));
    return;
  }
  Hooks().SetIntroNewGame(true);
  LoadIntro();
}

void MenuScene::OnClickIntro() {
  // A replay: the intro is told that no new game starts, and stored progress is left alone.
  Hooks().SetIntroNewGame(false);
  LoadIntro();
}

void MenuScene::OnClickEnding() {
  // Stopped by hand for the same reason as in LoadIntro: the ending film would otherwise play over
  // the menu music.
  Hooks().DestroyAudioSource(mainMenu);
  PlayMenuSound(buttonClick);
  GetWorld().LoadScene(std::string(game::SCENE_ENDING_1));
}

}  // namespace frontend
