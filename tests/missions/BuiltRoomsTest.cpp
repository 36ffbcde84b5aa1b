// Single moments of the built rooms that a play script cannot see: where a vehicle drives, which clip a lid makes,
// what the building site tells the screens around it, when a detector goes quiet. Each runs the real room and taps
// its hotspot's binding.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Application.h"
#include "engine/Skeleton.h"
#include "engine/SoundDevice.h"
#include "engine/World.h"
#include "game/config/Parameters.h"
#include "game/state/Tools.h"

namespace {

// Keeps the name of every clip started.
class HeardSound final : public engine::SoundDevice {
 public:
  engine::VoiceId Play(const std::string& file, float, bool) override {
    heard.push_back(file);
    return static_cast<engine::VoiceId>(heard.size());
  }
  void SetVolume(engine::VoiceId, float) override {}
  void SetPaused(engine::VoiceId, bool) override {}
  void Stop(engine::VoiceId) override {}
  bool Heard(std::string_view clip) const {
    return std::ranges::any_of(heard, [&](const std::string& file) { return file.find(clip) != std::string::npos; });
  }
  std::vector<std::string> heard;
};

struct Room {
  std::shared_ptr<HeardSound> sound = std::make_shared<HeardSound>();
  std::unique_ptr<app::Application> game;

  Room(std::string_view mission, std::string_view room) {
    auto store = std::make_shared<game::MemoryStore>();
    store->Set("currentMission", std::string(mission));
    game = std::make_unique<app::Application>(app::Options{LOOSE_ENDS_CONTENT, store, 1, {}, sound, std::string(room)});
    Run(2.0 / 30);
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30) game->Frame(1.0 / 30, {});
  }
  engine::Object& Find(std::string_view name) {
    engine::Object* found = game->World().SceneRoot().FindDeep(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  void Tap(std::string_view hotspot) {
    engine::Object& o = Find(hotspot);
    for (const engine::Call& call : o.attributes.click) game->World().Dispatch(call, &o);
    Run(1.0 / 30);
  }
};

TEST(BuiltRooms, TheSiteIsTheMissionTheScreensShowOnceItLoads) {
  game::Parameters::SELECTED_MISSION = "Lab";
  Room site("Construction", "ConstructionSite");
  EXPECT_EQ(game::Parameters::SELECTED_MISSION, "Construction");
}

TEST(BuiltRooms, TheTowDrivesBothVehiclesOffAtTheirHeight) {
  Room yard("War", "WarTank");
  game::Tools::SetPrefBool("warJeepFixed", true);
  game::Tools::SetPrefBool("warJeepOn", true);
  game::Tools::SetPrefInt("warChainState", 2);
  const engine::Vec2 tank = yard.Find("Tank").position;
  const engine::Vec2 jeep = yard.Find("JeepOver").position;
  yard.Tap("Jeep");
  yard.Run(3);
  EXPECT_LT(yard.Find("Tank").position.x, tank.x);
  EXPECT_LT(yard.Find("JeepOver").position.x, jeep.x);
  EXPECT_FLOAT_EQ(yard.Find("Tank").position.y, tank.y);
  EXPECT_FLOAT_EQ(yard.Find("JeepOver").position.y, jeep.y);
}

TEST(BuiltRooms, TheTowEndsWithTheJeepAtMinus3514AndTheTankAtMinus3089) {
  Room yard("War", "WarTank");
  game::Tools::SetPrefBool("warJeepFixed", true);
  game::Tools::SetPrefBool("warJeepOn", true);
  game::Tools::SetPrefInt("warChainState", 2);
  yard.Tap("Jeep");
  float jeepFarthest = yard.Find("JeepOver").position.x;
  for (int frame = 0; frame < 9 * 30; ++frame) {
    yard.Run(1.0 / 30);
    jeepFarthest = std::min(jeepFarthest, yard.Find("JeepOver").position.x);
  }
  EXPECT_NEAR(jeepFarthest, -3514, 1);
  EXPECT_NEAR(yard.Find("Tank").position.x, -3089, 1);
}

TEST(BuiltRooms, TheTankCapComesOffWithTheCabinetDoorsClip) {
  Room terrace("Hotel", "Terrace");
  game::Tools::SetPrefBool("hotelBedBarsUsed", true);
  terrace.sound->heard.clear();
  terrace.Tap("TankCap");
  EXPECT_TRUE(game::Tools::GetPrefBool("hotelTankCapInFloor"));
  EXPECT_TRUE(terrace.sound->Heard("doorCabinetClose"));
  EXPECT_FALSE(terrace.sound->Heard("metalSlide1"));
}

TEST(BuiltRooms, TheDetectorSweepsToTheFarSideAndBackInUnderThreeSeconds) {
  Room field("War", "WarMineField");
  engine::Skeleton* sweep = field.Find("MetalDetector").Get<engine::Skeleton>();
  ASSERT_NE(sweep, nullptr);
  const float start = sweep->Time(0);
  field.Run(1);
  // The road windows read twice the sweep's clock, which runs at the game's own pace.
  EXPECT_NEAR(2 * (sweep->Time(0) - start), 2.0f, 0.1f);
}

TEST(BuiltRooms, TheDetectorStaysQuietOnceTheFixerTakesTheSafeRoad) {
  Room field("War", "WarMineField");
  engine::Object& detector = field.Find("MetalDetector");
  engine::Skeleton* sweep = detector.Get<engine::Skeleton>();
  ASSERT_NE(sweep, nullptr);
  // Past the first node's safe road, in the gap just before the head swings back onto the mined one.
  for (int i = 0; i < 600 && 2 * sweep->Time(0) < 3.95f; ++i) field.Run(1.0 / 30);
  ASSERT_LT(2 * sweep->Time(0), 4.0f);
  field.sound->heard.clear();
  engine::Object* road = nullptr;
  field.game->World().ForEachActive([&](engine::Object& o) {
    for (const engine::Call& call : o.attributes.click)
      if (call.handler == "ClickRoad" && call.arg == engine::HandlerArg(std::string("0_2"))) road = &o;
  });
  ASSERT_NE(road, nullptr);
  for (const engine::Call& call : road->attributes.click) field.game->World().Dispatch(call, road);
  // While he walks on, until the field is drawn again for the next node.
  const engine::Handle<engine::Object> old(&detector);
  for (int i = 0; i < 90 && old; ++i) field.Run(1.0 / 30);
  EXPECT_FALSE(field.sound->Heard("tap"));
}

// A saved game may hold any number under a safe wheel's key. The wheel reads it as 0: it shows the 0 when the
// close-up opens, and the next tap turns it to 1, where an unchecked value would find no digit to show.
TEST(BuiltRooms, ASafeWheelStoredOutsideItsDigitsReadsAsZero) {
  for (const int stored : {-1, 10, 42}) {
    Room room("House", "Living");
    game::Tools::SetPrefBool("housePaintingOpened", true);
    game::Tools::SetPrefInt("houseCombination2", stored);
    room.Tap("Safe");
    room.Run(2);
    engine::Object& wheel = room.Find("Button2");
    for (int digit = 0; digit <= 9; ++digit)
      EXPECT_EQ(wheel.Find("Digit" + std::to_string(digit))->alpha, digit == 0 ? 1 : 0) << stored << " " << digit;
    room.Tap("Button2");
    EXPECT_EQ(game::Tools::GetPrefInt("houseCombination2", -100), 1) << stored;
    EXPECT_EQ(wheel.Find("Digit1")->alpha, 1) << stored;
    EXPECT_EQ(wheel.Find("Digit0")->alpha, 0) << stored;
  }
}

}  // namespace
