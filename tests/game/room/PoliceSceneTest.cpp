// The police scene of a loss, as the rooms stage it: the sting and the red panel at once, the figures on their beats
// with the radio on its own, and the panel's choices only after the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "../controller/ControllerFixture.h"
#include "game/room/BaseManager.h"

namespace game {
namespace {

struct PoliceScene : testing::ControllerFixture {
  PoliceScene() {
    engine::Object& people = world.SceneRoot().AddChild("People");
    for (const char* name : {"Tape", "Officer"}) {
      engine::Object& figure = people.AddChild(name);
      figure.pictures.push_back({"figure.webp", engine::Box{-50, -100, 50, 100}});
      figure.alpha = 0;
      figure.SetActive(false);
    }
    room = &world.SceneRoot().AddChild("Room").Add<BaseManager>();
    Frames();
  }
  bool Playing(std::string_view clip) const {
    return std::ranges::any_of(controller->Sounds().Sources(), [&](const auto& s) { return s.clip.name == clip; });
  }
  bool Arrived(std::string_view figure) const {
    const engine::Object* o = world.Find(figure);
    return o && o->ActiveSelf() && o->alpha > 0;
  }
  bool Choices() const { return hud->continuePanel && hud->continuePanel->ActiveSelf(); }

  BaseManager* room = nullptr;
};

TEST_F(PoliceScene, TheFiguresComeOnTheirBeatsAndTheChoicesAfterTheLast) {
  room->Start(room->PoliceArrive({{0, {"Tape"}}, {1, {"Officer"}, true}, {1.5f, {}}}));
  EXPECT_TRUE(hud->ShowingLost());
  EXPECT_TRUE(Playing("gameLost"));
  Run(0.1);
  EXPECT_TRUE(Arrived("Tape"));
  EXPECT_FALSE(Arrived("Officer"));
  EXPECT_FALSE(Playing("policeRadio") || Playing("policeRadio2"));

  Run(1);
  EXPECT_TRUE(Arrived("Officer"));
  EXPECT_TRUE(Playing("policeRadio") || Playing("policeRadio2"));

  Run(1.3);
  EXPECT_FALSE(Choices());
  Run(3.2);  // the last beat is over, and the choices follow the red panel after its own pause
  EXPECT_TRUE(Choices());
}

}  // namespace
}  // namespace game
