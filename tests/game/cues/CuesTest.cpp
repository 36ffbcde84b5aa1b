/*
 * Checks the cues that draw the player's attention: spotlights that fade in and out, rings for
 * things without a light, lines and music that come once, and the sound of the train tracks. The
 * tests call the static functions of Tools and read the results from object alpha, from the lines
 * the shout hook records, from the store and from the sources of the controller's sound pool.
 * Hooks and Tools::showingSpotlights are shared by the whole process, so the fixture resets them
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/controller/GameController.h"
#include "game/cues/Hotspot.h"
#include "game/cues/OnceOnlyCues.h"
#include "game/cues/SoundCues.h"
#include "game/cues/Spotlights.h"
#include "game/hud/HudHooks.h"
#include "game/room/Interactable.h"
#include "game/state/Tools.h"

namespace game {
namespace {

const Mission TRAIN{.name = "Train"};
const Mission* const MISSIONS[] = {&TRAIN};

// A room with no overlay, whose speech lines are recorded.
class Cues : public ::testing::Test {
 protected:
  // The recording hook holds a pointer to this fixture, so it must not outlive it; the destructor
  // clears it again.
  Cues() {
    Hooks() = {};
    Hooks().shout = [this](std::string_view key) { said.emplace_back(key); };
    Tools::SetPrefGlobalString(PREFS_CURRENT_MISSION, "Train");
    Tools::showingSpotlights = false;
  }
  ~Cues() override {
    Hooks() = {};
    Tools::showingSpotlights = false;
  }
  // Makes a mark that the spotlight functions can find: they go by the tag, not by the name. The
  // picture is a square of 100 units centred on the object.
  engine::Object& Spot(const std::string& name) {
    engine::Object& spot = world.SceneRoot().AddChild(name);
    spot.AddTag(std::string(Tools::SPOTLIGHT_TAG));
    spot.pictures.push_back({"pictures/Room/" + name + ".webp", {-50, -50, 50, 50}});
    return spot;
  }
  void Run(float seconds) {
    // Steps of 0.02 s. The small margin keeps rounding in the float sum from adding a frame:
    // Run(0.4f) gives 20 frames, not 21.
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) world.Frame(0.02, {});
  }

  // The order of these members matters: the game is built from the world and the store, so both
  // have to exist before it and go after it.
  engine::World world{{.content = std::filesystem::temp_directory_path()}};
  std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
  Game game{{world, store, MISSIONS}};
  std::vector<std::string> said;
};

TEST_F(Cues, SpotlightsLightForTwoSecondsAndAClickPutsThemOut) {
  engine::Object& door = Spot("DoorSpot");
  engine::Object& keys = Spot("KeysSpot");
  engine::Object& gone = Spot("BucketSpot");
  // Switched off before InitSpotlights, which therefore leaves its alpha at 1 while the active
  // marks go to 0.
  gone.SetActive(false);
  Tools::InitSpotlights();
  EXPECT_EQ(door.alpha, 0);

  Tools::ShowSpotlights();
  EXPECT_TRUE(Tools::showingSpotlights);
  Run(0.4f);
  EXPECT_EQ(door.alpha, 1);
  EXPECT_EQ(keys.alpha, 1);
  // 2.2 s after the start the marks are still fully lit; at 2.7 s they are out and the flag is
  // down.
  Run(1.8f);
  EXPECT_EQ(keys.alpha, 1);
  EXPECT_TRUE(Tools::showingSpotlights);
  Run(0.5f);
  EXPECT_EQ(door.alpha, 0);
  EXPECT_FALSE(Tools::showingSpotlights);
  EXPECT_EQ(gone.alpha, 1);  // an inactive mark takes no part

  // A hotspot clicked in the middle of a show: out over 0.2 s, and the flag is down at once.
  Tools::ShowSpotlights();
  Run(1);
  Tools::HideSpotlights();
  EXPECT_FALSE(Tools::showingSpotlights);
  // Halfway through the 0.2 s fade, so some light is left although the flag is already down.
  Run(0.1f);
  EXPECT_GT(door.alpha, 0);
  Run(0.2f);
  EXPECT_EQ(door.alpha, 0);
  // 3.3 s after this show began, later than its own fade-out would have ended. A leftover step of
  // that show would have touched the alpha by now.
  Run(2);
  EXPECT_EQ(door.alpha, 0);  // the show's own fade-out was dropped with it

  // A tap or a scene change: out at once.
  Tools::ShowSpotlights();
  Run(0.4f);
  Tools::ForceHideSpotlights();
  EXPECT_EQ(door.alpha, 0);
  EXPECT_EQ(keys.alpha, 0);
  EXPECT_FALSE(Tools::showingSpotlights);
}

// With no tagged object in the scene, neither way of hiding lowers the flag, and neither does
// time. The flag is static, so the fixture's destructor has to lower it for the tests that follow.
TEST_F(Cues, ARoomWithoutSpotlightsKeepsTheFlagRaisedUntilTheSceneChanges) {
  Tools::ShowSpotlights();
  EXPECT_TRUE(Tools::showingSpotlights);
  Tools::HideSpotlights();
  Tools::ForceHideSpotlights();
  Run(3);
  EXPECT_TRUE(Tools::showingSpotlights);
}

TEST_F(Cues, TheImportantPassLightsOnlyTheMarkedSpotlights) {
  engine::Object& body = Spot("BodySpot");
  // Three kinds of mark meet the filter: a hotspot with this attribute, a hotspot without it, and
  // a mark that has no hotspot at all. The last two must both be left out.
  body.attributes.fields.emplace_back("important", "true");
  body.Add<Hotspot>();
  engine::Object& wall = Spot("WallSpot");
  wall.Add<Hotspot>();
  Spot("FloorSpot");
  Run(0.02f);
  Tools::InitSpotlights();
  std::vector<engine::Object*> all = world.FindWithTag(Tools::SPOTLIGHT_TAG);
  EXPECT_EQ(Tools::FilterImportantSpotlights(all), std::vector<engine::Object*>{&body});
  Tools::ShowImportantSpotlights();
  Run(0.4f);
  EXPECT_EQ(body.alpha, 1);
  EXPECT_EQ(wall.alpha, 0);
}

// The things a room draws no light for get a ring fitted round their hit box. A thing with a light of its own (shown
// or switched off), a backdrop, a hidden or see-through sprite and a thing behind another get none; a second show
// makes no copies.
TEST(HotspotRings, RingTheClickableThingsARoomDrawsNoLightFor) {
  // A world of its own rather than the fixture's, because this one reads the content directory and
  // the fixture's points at the temporary one.
  engine::World world{{.content = LOOSE_ENDS_CONTENT}};
  std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
  Game game{{world, store, MISSIONS}};
  // Adds a clickable thing with its hit box given relative to its position. Later siblings lie
  // over earlier ones, so the order of the calls below is part of the test.
  const auto thing = [&](std::string name, engine::Box hit, engine::Vec2 at = {}) -> engine::Object& {
    engine::Object& o = world.SceneRoot().AddChild(std::move(name));
    o.position = at;
    o.hit = hit;
    o.Add<Interactable>();
    return o;
  };
  thing("Floor", {-1100, -600, 1100, 600});  // the backdrop, under everything
  thing("Phone", {-30, -40, 30, 40}, {200, 100});
  thing("Suitcase", {-150, -100, 150, 100}, {-300, 200});
  thing("Door", {-100, -200, 100, 200});
  // A light belongs to a thing by name, the thing's name followed by Spot. It counts even when
  // switched off, as TankCapSpot shows.
  world.SceneRoot().AddChild("DoorSpot");
  thing("TankCap", {-50, -50, 50, 50});
  world.SceneRoot().AddChild("TankCapSpot").SetActive(false);
  thing("FloorCap", {-50, -50, 50, 50}).alpha = 0;
  thing("Gone", {-50, -50, 50, 50}).SetActive(false);
  // This box of 40 by 40 lies wholly inside the 160 by 160 box of OpenDoor, added next at the same
  // place, so the lamp is covered. OpenDoor has a light of its own and gets no ring either.
  thing("Lamp", {-20, -20, 20, 20}, {600, -300});
  thing("OpenDoor", {-80, -80, 80, 80}, {600, -300});
  world.SceneRoot().AddChild("OpenDoorSpot");
  world.Frame(0.02, {});

  const std::vector<engine::Object*> rings = Tools::RingUnlitHotspots();
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[0]->WorldPosition(), (engine::Vec2{200, 100}));
  // Scale 1 stands for 200 units, as the suitcase shows: 300 by 200 gives 1.5 by 1. The phone is
  // 60 by 80, which would give 0.3 by 0.4, so both sides are raised to the minimum of 0.45.
  EXPECT_EQ(rings[0]->scale, (engine::Vec2{0.45f, 0.45f})) << "never smaller than a fingertip";
  EXPECT_EQ(rings[1]->scale, (engine::Vec2{1.5f, 1}));
  EXPECT_TRUE(rings[1]->HasTag(Tools::SPOTLIGHT_TAG));
  EXPECT_EQ(rings[1]->alpha, 0);
  // A frame on either side of the second call lets the scene settle before the rings are counted.
  world.Frame(0.02, {});
  Tools::RingUnlitHotspots();
  world.Frame(0.02, {});
  EXPECT_EQ(world.FindAll("HotspotRing").size(), 2u);
}

TEST_F(Cues, OnceOnlyLinesAreSaidTheFirstTimeOnly) {
  std::vector<bool> flagWhenSaid;
  // Replaces the fixture's recorder with one that also notes the flag at the moment of speaking.
  // That is how the test tells whether a function sets its flag before or after the line.
  Hooks().shout = [&](std::string_view key) {
    said.emplace_back(key);
    flagWhenSaid.push_back(Tools::GetPrefBool(key == "train.warning" ? "trainShowWarningTrainStop" : "hangarShout"));
  };
  Tools::ShoutOnlyOnce("trainShowWarningTrainStop", "train.warning");
  Tools::ShoutOnlyOnce("trainShowWarningTrainStop", "train.warning");
  Tools::ShowUniqueShout("hangarShout", "view.item.checklist");
  Tools::ShowUniqueShout("hangarShout", "view.item.checklist");
  EXPECT_EQ(said, (std::vector<std::string>{"train.warning", "view.item.checklist"}));
  // The one sets its flag before speaking, the other after.
  EXPECT_EQ(flagWhenSaid, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Tools::GetPrefBool("hangarShout"));

  said.clear();
  // Stands for a line already said earlier. The save counter then shows that the function returns
  // before it writes anything.
  Tools::SetPrefBool("prisonEntranceActionMusicPlayed", true);
  const int saves = store->saves;
  Tools::ShoutOnlyOnce("prisonEntranceActionMusicPlayed", "prison.entrance");
  EXPECT_TRUE(said.empty());
  EXPECT_EQ(store->saves, saves);  // nothing written either
}

class SoundCues : public Cues {
 protected:
  SoundCues() {
    // The sound functions work on GameController::instance(), so a controller is put in the scene
    // and given a frame before the test body starts.
    world.SceneRoot().AddChild("GameController").Add<GameController>();
    Run(0.02f);
  }
  // Runs before the destructor of Cues and before its members go, so the controller is destroyed
  // while the world it lives in still exists.
  ~SoundCues() override { GameController::Destroy(); }
  // Null when the tracks are not playing. The tests ask again after each call instead of keeping
  // the pointer, since the sources may have changed.
  const SoundPool::Source* Tracks() const {
    for (const SoundPool::Source& s : GameController::instance()->Sounds().Sources())
      if (s.clip == Sound::tracks) return &s;
    return nullptr;
  }
};

TEST_F(SoundCues, TheTracksDropUnderLoudMusicAndAreRetunedRatherThanRestarted) {
  ASSERT_NE(GameController::instance(), nullptr);
  GameController& controller = *GameController::instance();
  controller.PlayMusic(Sound::voyeur, 1, true);
  Tools::PlayTrainTracks(Tools::TRACKS_VOLUME_INSIDE);
  ASSERT_NE(Tracks(), nullptr);
  // A quarter of the 0.0133 expected below once the loud music has gone.
  EXPECT_NEAR(Tracks()->volume, 0.0033333333f, 1e-7f);
  EXPECT_TRUE(Tracks()->loop);
  const engine::VoiceId voice = Tracks()->voice;

  controller.DestroyAudioSource(Sound::voyeur);
  Tools::PlayTrainTracks(Tools::TRACKS_VOLUME_INSIDE);
  EXPECT_NEAR(Tracks()->volume, 0.013333333f, 1e-7f);
  // The same voice means that the running sound had its volume changed. Stopping and starting it
  // would have given a new one.
  EXPECT_EQ(Tracks()->voice, voice);

  Tools::SetPrefBool("trainStopped", true);
  // With the train stopped this call has no effect, so the tracks keep the volume for the inside.
  // After StopTrainTracks it does not start them again either.
  Tools::PlayTrainTracks(Tools::TRACKS_VOLUME);
  EXPECT_NEAR(Tracks()->volume, 0.013333333f, 1e-7f);
  Tools::StopTrainTracks();
  Tools::PlayTrainTracks(Tools::TRACKS_VOLUME);
  EXPECT_EQ(Tracks(), nullptr);
}

TEST_F(SoundCues, OnceOnlyMusicPlaysOnce) {
  Tools::PlayActionMusic("prisonEntranceActionMusicPlayed");
  Tools::PlayActionMusic("prisonEntranceActionMusicPlayed");
  Tools::PlayMusic("hotelLaundryMusic", Sound::voyeur);
  int action = 0, voyeur = 0;
  // Counts sources instead of looking for one, so a second copy of the action music would show up
  // as 2.
  for (const SoundPool::Source& s : GameController::instance()->Sounds().Sources()) {
    if (s.clip == Sound::actionTime) {
      ++action;
      EXPECT_FLOAT_EQ(s.factor, Tools::ACTION_MUSIC_VOLUME);
      EXPECT_FALSE(s.loop);
    }
    voyeur += s.clip == Sound::voyeur;
  }
  EXPECT_EQ(action, 1);
  EXPECT_EQ(voyeur, 1);
}

}  // namespace
}  // namespace game
