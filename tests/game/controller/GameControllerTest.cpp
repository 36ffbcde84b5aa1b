/*
 * Drives the kept game controller with made-up keys, touches, system notices and direct calls,
 * lets frames pass, then reads the result from the world, the overlay, the sound pool and the
 * static flags. Where the real effect lies outside the controller, a test plugs a lambda into the
 * hooks and records what was asked for. The frames between a step and its check matter, because
 * input is taken in by a frame and modals and overlays need time to come and go. Much of the state
 * is static, so a test puts back what the fixture does not reset.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ControllerFixture.h"
#include "engine/ParticleSystem.h"
#include "game/GameServices.h"
#include "game/ads/AdsManager.h"
#include "game/ads/StandInAdvert.h"
#include "game/ads/StandInAdverts.h"
#include "game/config/Parameters.h"
#include "game/controller/MissionEnd.h"
#include "game/cues/Spotlights.h"
#include "game/dialog/DialogHooks.h"
#include "game/dialog/ModalInput.h"
#include "game/hint/HintOffer.h"
#include "game/inventory/ItemsManager.h"
#include "game/menu/MenuController.h"
#include "game/modal/PauseModal.h"
#include "game/room/BaseManager.h"
#include "game/scene/ServiceHooks.h"
#include "game/ui/UICursor.h"

namespace game {
namespace {

using engine::Key;

// LoopPaused reads the first source in the pool, so PlayLoop or another sound must have started
// before it is called.
struct GameControllerTest : testing::ControllerFixture {
  void PlayLoop() { controller->PlaySound(Clip{"rain"}, true); }
  bool LoopPaused() const { return controller->Sounds().Sources().at(0).paused; }
  // Looks the modal up afresh on each call and answers null when there is none, so no test holds a
  // pointer to a pause that has since been destroyed.
  PauseModal* Pause() const {
    engine::Object* o = world.Find("PauseModal");
    return o ? o->Get<PauseModal>() : nullptr;
  }
};

// Three presses of one key with three results: the first is used up by the chosen item and must
// not also pause, the second opens the pause and the third closes it.
TEST_F(GameControllerTest, EscapeDropsTheChosenItemThenPausesThenResumes) {
  SelectItem("Keys");
  PlayLoop();
  Release({Key::Escape});
  EXPECT_FALSE(Grid().selectedItem);
  EXPECT_FALSE(Exists("PauseModal"));

  Release({Key::Escape});
  ASSERT_NE(Pause(), nullptr);
  EXPECT_FALSE(hud->GetObject().ActiveSelf()) << "the overlay hides under the pause";
  EXPECT_TRUE(LoopPaused());

  Run(1);  // the folder has settled
  Release({Key::Escape});
  Run(1);
  EXPECT_FALSE(Exists("PauseModal"));
  EXPECT_TRUE(hud->GetObject().ActiveSelf());
  EXPECT_FALSE(LoopPaused());
}

TEST_F(GameControllerTest, EscapeIsIgnoredWhileSomethingElseHasTheScreen) {
  struct Case {
    const char* what;
    std::function<void(GameControllerTest&)> set;
  };
  // Each entry raises one obstacle, and the text beside it names the failing case through
  // SCOPED_TRACE.
  const Case cases[] = {
      {"the briefcase is open", [](GameControllerTest& t) { t.hud->showingInventory = true; }},
      {"the room forbids the pause", [](GameControllerTest& t) { t.hud->pauseDisabled = true; }},
      {"the tutorial's mask shows", [](GameControllerTest& t) { t.hud->circleMask->SetActive(true); }},
      {"a rewarded offer is up",
       [](GameControllerTest& t) { t.world.SceneRoot().AddChild("InterRewardedModal").AddChild("Keep"); }},
      {"a scene change runs", [](GameControllerTest&) { AutoFade::Instance().m_Fading = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(*this);
    Release({Key::Escape});
    EXPECT_FALSE(Exists("PauseModal"));
    // Every obstacle is cleared after every case, whichever one was set, so that the next case is
    // held back by its own obstacle alone.
    hud->showingInventory = hud->pauseDisabled = false;
    hud->circleMask->SetActive(false);
    AutoFade::OverlayDestroyed();
    if (engine::Object* offer = world.Find("InterRewardedModal")) offer->Destroy();
    Frames();
  }
}

// The options and the question modals act on Escape themselves; the same press must not reach the pause.
TEST_F(GameControllerTest, AnEscapeThatAModalUsedDoesNotReachThePause) {
  Release({Key::Escape});
  Run(1);
  ASSERT_NE(Pause(), nullptr);
  Pause()->ClickOptions();
  Run(1);
  ASSERT_TRUE(Exists("ConfigurationModal"));
  Release({Key::Escape});
  Run(1);
  EXPECT_FALSE(Exists("ConfigurationModal"));
  // The count tells both failures apart: 0 would mean that the press also closed the pause, 2 that
  // it opened another one on top.
  EXPECT_EQ(world.FindAll("PauseModal").size(), 1u) << "the options go back to one pause, which stays";
}

// The first V is pressed with the briefcase closed and must change nothing; without that check a
// switch that ignores the briefcase would pass the rest.
TEST_F(GameControllerTest, VAndCSwitchTheBriefcaseWhileItIsOpenAlsoUnderTheMask) {
  Release({Key::V});
  EXPECT_EQ(hud->selectedAction, HUD::Action::USE) << "closed briefcase";
  hud->showingInventory = true;
  hud->circleMask->SetActive(true);
  Release({Key::V});
  EXPECT_EQ(hud->selectedAction, HUD::Action::VIEW) << "under the tutorial's mask";
  Release({Key::C});
  EXPECT_EQ(hud->selectedAction, HUD::Action::USE);
  hud->circleMask->SetActive(false);
  // The action is USE before this press, so VIEW afterwards can only come from V having been
  // obeyed.
  Release({Key::V, Key::C});
  EXPECT_EQ(hud->selectedAction, HUD::Action::VIEW) << "V wins over C in one frame";
  Release({Key::C});
  EXPECT_EQ(hud->selectedAction, HUD::Action::USE);
}

// The source has to keep the room's 0.4 apart from the slider's share: 0.4 x 0.5 = 0.2 at first,
// then 0.4 x 1 = 0.4. Storing only the product would lose the room's value at the next move of the
// slider.
TEST_F(GameControllerTest, ARoomsRetuneOfALoopOutlastsTheEffectsSlider) {
  Tools::SetPrefGlobalFloat(PREFS_VOLUME_SFX, 0.5f);
  PlayLoop();
  controller->SetAudioVolume(Clip{"rain"}, 0.4f);
  EXPECT_FLOAT_EQ(controller->Sounds().Sources().at(0).volume, 0.2f);
  controller->SetAllFxVolume(1);
  EXPECT_FLOAT_EQ(controller->Sounds().Sources().at(0).volume, 0.4f) << "the slider scales the retune";
}

// The two sliders sort sources by their clip: an effect played as music starts at the music setting but follows
// the effects slider afterwards.
TEST_F(GameControllerTest, TheSlidersSortMusicFromEffectsByTheClip) {
  // With music at 0.5 the first source starts at 1 x 0.5 = 0.5 and the second at 0.5 x 0.5 = 0.25.
  // The music slider at 0.2 then moves only the first, to 1 x 0.2, and the effects slider at 0.8
  // only the second, to 0.5 x 0.8 = 0.4.
  Tools::SetPrefGlobalFloat(PREFS_VOLUME_MUSIC, 0.5f);
  controller->PlayMusic(Sound::suspense, 1, true);
  controller->PlayMusic(Clip{"rain"}, 0.5f, true);
  const auto& sources = controller->Sounds().Sources();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_FLOAT_EQ(sources[1].volume, 0.25f) << "played at the music setting";
  controller->SetAllMusicVolume(0.2f);
  EXPECT_FLOAT_EQ(sources[0].volume, 0.2f);
  EXPECT_FLOAT_EQ(sources[1].volume, 0.25f) << "the music slider leaves an effect alone";
  controller->SetAllFxVolume(0.8f);
  EXPECT_FLOAT_EQ(sources[0].volume, 0.2f);
  EXPECT_FLOAT_EQ(sources[1].volume, 0.4f) << "the effects slider takes it";
}

TEST_F(GameControllerTest, TheOpenBriefcasePutsTheLightsOutHoldsTwoFingersOffAndItsSelectorsSound) {
  MenuController& menu = MenuController::Ensure(world);
  engine::Object& light = world.SceneRoot().AddChild("DeskSpot");
  light.AddTag(std::string(Tools::SPOTLIGHT_TAG));
  light.pictures.push_back({"pictures/Room/DeskSpot.webp", {-50, -50, 50, 50}});
  Tools::ShowSpotlights();
  // Twenty frames, enough for the light to fade in fully, so that the drop to 0 below is a real
  // change.
  Run(0.4);
  ASSERT_EQ(light.alpha, 1);
  // No frame runs between this call and the checks after it: the lights go out and the second
  // finger is refused at once, not by a fade.
  hud->ShowInventory();
  EXPECT_FALSE(Tools::showingSpotlights);
  EXPECT_EQ(light.alpha, 0);
  EXPECT_FALSE(world.MultiTouch());
  Run(0.5);

  // The pointer over the VIEW button: the hover's click, and the button a little larger.
  engine::Object& view = *hud->viewButton;
  // The hit box is relative to the button, so it is moved to the button's place in the world, then
  // taken through the camera and the viewport, because a pointer event carries pixels.
  const engine::Box box = view.hit->Offset(view.WorldPosition());
  const engine::Vec2 at = world.GetViewport().ToPixels(world.GetCamera().Transform().Apply(box.Centre()));
  const engine::InputEvent move{engine::PointerMove{at.x, at.y}};
  world.Frame(0.02, std::span(&move, 1));
  // The click is played by the menu controller's own sounds, not by the game controller's pool,
  // which is why the menu has to exist in this test.
  EXPECT_TRUE(menu.Sounds().IsPlaying(menu.mouseOver));
  EXPECT_FLOAT_EQ(view.scale.x, HUD::SELECTOR_HOVER_SCALE);

  hud->HideInventory();
  Run(0.5);
  EXPECT_TRUE(world.MultiTouch());
  // This flag is static and ResetController does not touch it, so it is lowered by hand for the
  // tests that follow.
  Tools::showingSpotlights = false;
}

// The idle cue as the game plugs it in: a minute without progress blinks the pager (with its tone), and the timer is
// armed again for the next minute; a hint already read, or the tutorial's mission, gets no blink.
TEST_F(GameControllerTest, AMinuteWithoutProgressBlinksThePagerEveryMinute) {
  InstallGameServices();
  // Time runs on from call to call: the checks fall at 59, 60.5, 118.5 and 121 seconds. The first
  // blink starts at about 60 and is over by 118.5; the second starts at about 120 and is still
  // running at 121.
  const auto reminded = [this](double seconds) {
    Run(seconds);
    return hud->animatingHint;
  };
  EXPECT_FALSE(reminded(59));
  EXPECT_TRUE(reminded(1.5));
  // The idle flag is already down again while the blink shows, so the blink does not leave it
  // raised.
  EXPECT_FALSE(GameController::isUserAMonkey);
  EXPECT_FALSE(reminded(58)) << "the blink takes 2 s";
  EXPECT_TRUE(reminded(2.5)) << "armed again";

  const HintOffer hints("Hotel");
  // Marks as read the very hint the pager would give next; the key is built from the current help
  // step, so it must be asked for and not written out.
  Tools::SetPrefBool("Hotel", hints.HintKey(hints.GetPrefHelp()), true);
  EXPECT_FALSE(reminded(61)) << "the next hint is read";
  Tools::SetPrefGlobalString(PREFS_CURRENT_MISSION, "Construction");
  // The mission is changed in the preference and in the controller, which holds its own copy, so
  // that both agree on the tutorial.
  controller->currentMission = "Construction";
  EXPECT_FALSE(reminded(61)) << "the tutorial";
  // ResetController leaves the dialog hooks alone, so those plugged in by InstallGameServices are
  // cleared here.
  dialogHooks() = {};
}

// The pager icon is lit from the overlay's first frame when the hint it would give next has not been read.
TEST_F(GameControllerTest, ANewOverlayLightsThePagerWhileItsNextHintIsUnread) {
  const auto lit = [this] { return hud->pagerIcon->Find("PagerOn")->ActiveSelf(); };
  EXPECT_TRUE(lit());
  const HintOffer hints("Hotel");
  Tools::SetPrefBool("Hotel", hints.HintKey(hints.GetPrefHelp()), true);
  // The icon is read again only from a new overlay, so the old one is destroyed and given a frame
  // to go before Instance makes the next. The fixture's pointer is replaced too, as the old one no
  // longer points to a live overlay.
  HUD::DestroyIfExists();
  Frames();
  hud = HUD::Instance();
  Frames();
  EXPECT_FALSE(lit());
}

// The speech's hooks into the overlay, the cursor and touch input, as the game plugs them in.
TEST_F(GameControllerTest, TheSpeechReachesTheTimePassedPanelTheCursorAndTwoFingerInput) {
  InstallGameServices();
  MenuController& menu = MenuController::Ensure(world);
  ASSERT_NE(menu.cursor(), nullptr);
  UICursor& cursor = *menu.cursor();
  DialogHooks& speech = dialogHooks();
  // The hooks are called directly below, so the test stops here if one of them was left empty.
  ASSERT_TRUE(speech.showingTimePassed && speech.setCursorOver && speech.setMultiTouch && Services().setMultiTouch);
  EXPECT_FALSE(speech.showingTimePassed());
  hud->showingTimePassed = true;
  EXPECT_TRUE(speech.showingTimePassed());
  speech.setCursorOver(true);
  EXPECT_EQ(cursor.Current(), UICursor::Type::OVER);
  speech.setCursorOver(false);
  EXPECT_EQ(cursor.Current(), UICursor::Type::DEFAULT);
  // The speech and the general services each have a hook for this, and both act on the same world
  // setting: what one switches off, the other switches on again.
  speech.setMultiTouch(false);
  EXPECT_FALSE(world.MultiTouch());
  Services().setMultiTouch(true);
  EXPECT_TRUE(world.MultiTouch());
  dialogHooks() = {};
}

// A restart with the loss advert due waits for the advert (here a phone's, our commercial) before it loads the
// checkpoint, and times the adverts again; with none due it loads at once.
TEST_F(GameControllerTest, ARestartShowsTheDueLossAdvertFirst) {
  auto adverts = std::make_shared<StandInAdverts>();
  // The platform has to be a phone, because a desktop answers an interstitial at once and shows no
  // advert.
  AdsManager::SetPlatform({.consent = adverts, .mediation = adverts, .isMobile = true});
  std::vector<std::string> loaded;
  Hooks().loadScene = [&](std::string_view scene) { loaded.emplace_back(scene); };
  GameMissionRules rules;
  // A lowered flag means that no advert is due, so the load must happen inside the call, without a
  // frame.
  GameController::showInterstitial = false;
  rules.LoadCheckpoint("Room");
  EXPECT_EQ(loaded, std::vector<std::string>{"Room"});
  EXPECT_FALSE(Exists("StandInAdvert"));

  GameController::showInterstitial = true;
  rules.LoadCheckpoint("Room");
  EXPECT_EQ(loaded.size(), 1u) << "not before the advert";
  ASSERT_TRUE(Exists("StandInAdvert"));
  // The half second on top lets the commercial count down to its end before it is put away.
  Run(StandInAdvert::INTERSTITIAL_SECONDS + 0.5);
  world.Find("StandInAdvert")->Get<StandInAdvert>()->Close();
  Run(0.1);
  EXPECT_EQ(loaded.size(), 2u);
  EXPECT_FALSE(GameController::showInterstitial) << "timed again";
  // The flag comes back by itself after some time; 41 seconds of frames are enough for it to rise
  // again.
  Run(41);
  EXPECT_TRUE(GameController::showInterstitial);
}

// A room's way out that may show an advert changes the room once the advert service answers, and only then.
TEST_F(GameControllerTest, ARoomChangeByWayOfAnAdvertWaitsForItsAnswer) {
  auto adverts = std::make_shared<StandInAdverts>();
  AdsManager::SetPlatform({.consent = adverts, .mediation = adverts, .isMobile = true});
  std::vector<std::string> loaded;
  Hooks().loadScene = [&](std::string_view scene) { loaded.emplace_back(scene); };
  BaseManager& room = world.SceneRoot().AddChild("RoomManager").Add<BaseManager>();
  Frames();
  room.ShowInterstitialAndLoadScene("Corridor", Clip{"footsteps"});
  EXPECT_TRUE(loaded.empty());
  ASSERT_TRUE(Exists("StandInAdvert"));
  // The commercial is put away without waiting for its countdown, and the room still changes: here
  // the answer counts, not whether the advert was watched to its end.
  world.Find("StandInAdvert")->Get<StandInAdvert>()->Close();
  Run(0.1);
  EXPECT_EQ(loaded, std::vector<std::string>{"Corridor"});
  EXPECT_TRUE(controller->IsAudioPlaying(Clip{"footsteps"})) << "the steps as the room is left";
}

TEST_F(GameControllerTest, HAsksForTheNextHint) {
  std::vector<std::string> asked;
  // Takes the place of the question modal and returns null, so no modal is built and only the
  // title is kept.
  dialogHooks().showYesNo = [&](YesNoQuestion question) -> engine::Object* {
    asked.push_back(question.title);
    return nullptr;
  };
  Release({Key::H});
  // Cleared before the check, since the lambda refers to a local list that ends with this test.
  dialogHooks() = {};
  EXPECT_EQ(asked, std::vector<std::string>{"watch_ad"}) << "an unseen step hint is offered behind a question";
}

TEST_F(GameControllerTest, ALiftedFingerLeavesOneFadingMarkUnlessCoveredOrFromATwoFingerPress) {
  Touch(true, 960, 540);
  EXPECT_FALSE(Exists("TapMark"));
  Touch(false, 960, 540);
  ASSERT_EQ(world.FindAll("TapMark").size(), 1u);
  engine::Object* mark = world.Find("TapMark")->Find("Mark");
  // The mark is compared in world units with the pointer's own position, so the test does not
  // depend on how pixels are scaled.
  EXPECT_EQ(mark->WorldPosition(), world.Input().PointerPosition());
  Run(0.6);
  EXPECT_FALSE(Exists("TapMark"));

  // Makes a whole tap, notes whether a mark came, then waits until it would have faded, so that a
  // mark from one case cannot be counted in the next.
  const auto tapShowsMark = [this] {
    Touch(true);
    Touch(false);
    const bool shown = Exists("TapMark");
    Run(0.6);
    return shown;
  };
  hud->showingInventory = true;
  EXPECT_FALSE(tapShowsMark()) << "briefcase open";
  hud->showingInventory = false;
  Parameters::SHOWING_MODAL = true;
  EXPECT_FALSE(tapShowsMark()) << "a modal shows";
  Parameters::SHOWING_MODAL = false;
  // Static, but put back by ResetController when the fixture ends, so it is not lowered here.
  Interactable::multitouch = true;
  EXPECT_FALSE(tapShowsMark()) << "the last press on a hotspot had two fingers";
}

TEST_F(GameControllerTest, TwoFingersOrSLightTheHotspotsOnceWhileTheyShow) {
  // The two lambdas below change this flag and the controller reads it back through the first
  // hook. That loop is what lets it see that the lights already show.
  bool showing = false;
  int shown = 0, hidden = 0;
  ControllerServices().showingSpotlights = [&] { return showing; };
  ControllerServices().showSpotlights = [&] {
    ++shown;
    showing = true;
  };
  Services().forceHideSpotlights = [&] {
    ++hidden;
    showing = false;
  };
  // Same form as the press in Touch, but with index 1, which makes it a second finger beside the
  // one already down.
  const engine::InputEvent second{engine::PointerPress{700, 360, {}, true, 1}};
  Touch(true);
  world.Frame(0.02, std::span(&second, 1));
  // Both fingers stay down for five more frames; a controller that acted on the state without
  // asking whether the lights show would count up here.
  Frames(5);
  EXPECT_EQ(shown, 1) << "held two fingers do not restart them";

  // A one-finger press after a two-finger press on a hotspot puts them out at once.
  Interactable::multitouch = true;
  Touch(false);
  Touch(false, 700, 360);
  Touch(true);
  EXPECT_EQ(hidden, 1);
  Touch(false);

  // Put back to false, so that only the open briefcase can be the reason why the first S does
  // nothing.
  showing = false;
  hud->showingInventory = true;
  Release({Key::S});
  EXPECT_EQ(shown, 1) << "not over the open briefcase";
  hud->showingInventory = false;
  Release({Key::S});
  EXPECT_EQ(shown, 2);
}

TEST_F(GameControllerTest, PostedWorkRunsInTheNextFrameAndWorkItPostsInTheSameDrain) {
  std::vector<std::string> ran;
  // The thread is joined before any frame runs, so the work is surely posted by then, and the
  // empty list shows that Enqueue only stores it. The inner post is made while the queue is being
  // emptied; it must neither lock up nor wait for another frame.
  std::thread([&] {
    GameController::Enqueue([&] {
      ran.emplace_back("posted");
      GameController::Enqueue([&] { ran.emplace_back("nested"); });
    });
  }).join();
  EXPECT_TRUE(ran.empty());
  Frames();
  EXPECT_EQ(ran, (std::vector<std::string>{"posted", "nested"}));
}

TEST_F(GameControllerTest, APauseOverTheHintPagerPutsThePagerAway) {
  // A bare object of this name is enough, with no component on it.
  world.SceneRoot().AddChild("Pager");
  controller->ShowPauseModal();
  EXPECT_FALSE(Exists("Pager"));
  EXPECT_TRUE(Exists("PauseModal"));
}

TEST_F(GameControllerTest, ThePauseHoldsTheSnowStillInTheSnowMissionOnly) {
  engine::Object& snow = world.SceneRoot().AddChild("UltraFine");
  auto& particles = snow.Add<engine::ParticleSystem>();
  // The same object is paused under two missions, so the difference can only come from the
  // mission. Each pause is ended before the next begins, and the last end must set the snow going
  // again.
  controller->currentMission = "Hotel";
  controller->ShowPauseModal();
  EXPECT_TRUE(particles.Playing());
  controller->EndPauseModal();
  controller->currentMission = "Snow";
  controller->ShowPauseModal();
  EXPECT_FALSE(particles.Playing());
  controller->EndPauseModal();
  EXPECT_TRUE(particles.Playing());
}

TEST_F(GameControllerTest, TheForegroundOpensThePauseUnlessAnAdvertOrAChangeOrAPauseHoldsIt) {
  AdsManager& ads = AdsManager::Instance(world);
  const auto back = [this](engine::Notice notice = engine::Notice::Foreground) {
    const engine::InputEvent event{engine::SystemNotice{notice}};
    world.Frame(0.02, std::span(&event, 1));
    return Exists("PauseModal");
  };
  EXPECT_FALSE(back(engine::Notice::Background));
  // The first return after an advert is swallowed and lowers the flag. With the flag down, the
  // next return can be held back only by the running scene change.
  ads.ShowingAd = true;
  EXPECT_FALSE(back());
  EXPECT_FALSE(ads.ShowingAd) << "the advert's report is lowered";
  AutoFade::Instance().m_Fading = true;
  EXPECT_FALSE(back());
  AutoFade::OverlayDestroyed();
  EXPECT_TRUE(back());
  EXPECT_EQ(world.FindAll("PauseModal").size(), 1u);
}

// The second siren gives way to the first in about 55 of 100 one-clip plays; the other forms play it as it is.
TEST_F(GameControllerTest, TheSecondSirenIsSwappedForTheFirstInMostOneClipPlays) {
  // Starts from an empty pool and runs no frame between the plays, so the count covers just these
  // 400 sources.
  const auto swapped = [this](auto play) {
    controller->DestroyAudioSources();
    for (int i = 0; i < 400; ++i) play();
    return std::ranges::count_if(controller->Sounds().Sources(),
                                 [](const SoundPool::Source& s) { return s.clip == Sound::policeSiren; });
  };
  const long one = swapped([this] { controller->PlaySound(Sound::policeSiren2); });
  // At 55 in 100, 400 plays give about 220 swaps with a spread of about 10, so the limits of 180
  // and 260 lie some four spreads away and chance very rarely breaks them.
  EXPECT_GT(one, 180);
  EXPECT_LT(one, 260);
  // A list of one clip goes through the same draw as the plain call, while the form with three
  // arguments below is never swapped.
  EXPECT_GT(swapped([this] { controller->PlaySound(std::span(&Sound::policeSiren2, 1)); }), 180) << "the array form";
  EXPECT_EQ(swapped([this] { controller->PlaySound(Sound::policeSiren2, 1, false); }), 0);
  controller->DestroyAudioSources();
}

TEST_F(GameControllerTest, LeavingForTheMenuDropsTheMissionsSoundsAndOverlay) {
  PlayLoop();
  controller->GoToMenu();
  // The sounds stop within the call; the controller and the overlay are gone only after the frames
  // that follow. From then on the fixture's two pointers are stale, so the checks use the static
  // functions.
  EXPECT_TRUE(controller->Sounds().Sources().empty());
  Run(0.5);
  EXPECT_EQ(GameController::instance(), nullptr);
  EXPECT_FALSE(HUD::Exists());
  EXPECT_EQ(world.SceneName(), "Menu");
}

// A won mission takes the falling snow and the idle flag with its overlay, so neither reaches the briefing or the
// next mission.
TEST_F(GameControllerTest, AWinLeavesNoSnowNorIdleFlagBehind) {
  int snowDropped = 0;
  Services().destroySnowParticles = [&] { ++snowDropped; };
  controller->currentMission = "Snow";
  // Raised by hand, so that the later check shows the win lowering it and not a flag that was
  // never up.
  GameController::isUserAMonkey = true;
  GameMissionRules().ProcessSucceed();
  Run(0.5);
  EXPECT_EQ(snowDropped, 1);
  EXPECT_FALSE(GameController::isUserAMonkey);
  EXPECT_FALSE(HUD::Exists());
  // The hook refers to a local counter, so it must not stay plugged in after this test.
  Services().destroySnowParticles = nullptr;
}

// An advert network whose banners tell the test whether one lives and shows.
struct BannerState {
  // The banners and the test share this state, so it can still be read once a banner is destroyed.
  // The first count only grows; the second falls again with each banner that goes.
  int made = 0, alive = 0;
  bool shown = false;
};
class WatchedBanner final : public AdBanner {
 public:
  explicit WatchedBanner(std::shared_ptr<BannerState> s) : s_(std::move(s)) { ++s_->made, ++s_->alive; }
  ~WatchedBanner() override { --s_->alive; }
  void Load() override {}
  void Show() override { s_->shown = true; }
  void Hide() override { s_->shown = false; }
  void SetPosition(int, int) override {}

 private:
  std::shared_ptr<BannerState> s_;
};
class BannerNetwork final : public MediationService {
 public:
  explicit BannerNetwork(std::shared_ptr<BannerState> s) : s_(std::move(s)) {}
  // Reports the start from inside the call, so the test needs no waiting for the network.
  void Start(const MediationSettings&, std::function<void()> started) override { started(); }
  // Neither kind of advert is on offer here: both makers answer null, and the test also passes
  // empty placement lists.
  std::unique_ptr<AdHandle> CreateInterstitial(std::string_view, AdNotices) override { return nullptr; }
  std::unique_ptr<AdHandle> CreateRewarded(std::string_view, AdNotices) override { return nullptr; }
  std::unique_ptr<AdBanner> CreateBanner(std::string_view, int, int) override {
    return std::make_unique<WatchedBanner>(s_);
  }

 private:
  std::shared_ptr<BannerState> s_;
};

// Each overlay makes the advert banner, hidden until the pause shows it, and takes it along when it goes.
TEST_F(GameControllerTest, EachOverlayMakesTheBannerHiddenAndTakesItAlong) {
  auto banner = std::make_shared<BannerState>();
  // The platform is set before Instance is called.
  AdsManager::SetPlatform({.consent = std::make_shared<StandInAdverts>(),
                           .mediation = std::make_shared<BannerNetwork>(banner),
                           .interstitialPlacements = {},
                           .rewardedPlacements = {}});
  AdsManager::Instance(world);
  Frames();
  hud->Destroy();
  Frames();
  EXPECT_EQ(banner->alive, 0) << "gone with the overlay";
  // Remembered and compared by difference, so the test does not depend on how many banners were
  // made earlier.
  const int made = banner->made;
  HUD* next = HUD::Instance();
  ASSERT_NE(next, nullptr);
  // Checked without a frame in between: the overlay makes its banner while it is itself being
  // made.
  EXPECT_EQ(banner->made, made + 1);
  EXPECT_EQ(banner->alive, 1);
  EXPECT_FALSE(banner->shown);
  controller->ShowPauseModal();
  EXPECT_TRUE(banner->shown) << "the pause shows it";
  controller->EndPauseModal();
  next->Destroy();
  Frames();
  EXPECT_EQ(banner->alive, 0);
}

// The seat change of the Train: the number pad, then the new ticket whatever the answer.
struct SeatChange : testing::ControllerFixture {
  // The hooks are set in this body and not earlier, because the base constructor clears them
  // through ResetController. The ticket also needs the overlay that the base has made.
  SeatChange() : ControllerFixture("Train") {
    ControllerServices().seatAnswer = [] { return std::string("217"); };
    Hooks().showDialog = [this](std::string_view key) { dialogs.emplace_back(key); };
    hud->AddItem("TrainTicket", false);
  }
  // Asks the controller for the pad and hands back the one it holds, so each call begins a new
  // entry.
  ModalInput& Pad() {
    controller->WaitForSeatsInput();
    return *controller->inputModal;
  }
  std::vector<std::string> dialogs;
};

TEST_F(SeatChange, AnyFullAnswerIsStoredAndExchangesTheTicketOnlyTheRightSeatScores) {
  // The wrong seat has to come first: the right one leaves its progress mark behind, and the check
  // that 333 scores nothing looks for that same mark.
  for (const auto& [digits, scores] : {std::pair{std::vector{3, 3, 3}, false}, {std::vector{2, 1, 7}, true}}) {
    ModalInput& pad = Pad();
    for (int d : digits) pad.ClickButton(d);
    pad.ClickButton(ModalInput::BUTTON_CORRECT);
    const std::string answer = Tools::GetPrefString("trainChangedSeatNumber");
    EXPECT_EQ(answer.size(), 3u);
    EXPECT_EQ(Tools::ContainsProgressPref("217"), scores) << answer;
    EXPECT_EQ(dialogs.back(), "change.seats.success");
    EXPECT_FALSE(ItemsManager::ContainsItem("TrainTicket"));
    // In the second round the old ticket is already gone, yet the count stays at 1, so a repeated
    // exchange does not add a second changed ticket.
    EXPECT_EQ(std::ranges::count(ItemsManager::GetItems(), "TrainTicketModified"), 1);
    // Gives the used pad a second to go before the next one is asked for.
    Run(1);
  }
}

TEST_F(SeatChange, AClosedPadSaysGoodbyeAndChangesNothing) {
  // Closing without an answer takes the other way out: one farewell line, the ticket kept, and the
  // stored seat still reading as an empty text.
  Pad().ForceClose();
  EXPECT_EQ(dialogs, std::vector<std::string>{"change.seats.bye"});
  EXPECT_TRUE(ItemsManager::ContainsItem("TrainTicket"));
  EXPECT_FALSE(ItemsManager::ContainsItem("TrainTicketModified"));
  EXPECT_EQ(Tools::GetPrefString("trainChangedSeatNumber"), "");
}

}  // namespace
}  // namespace game
