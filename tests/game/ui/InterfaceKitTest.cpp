/*
 * Checks the small interface components: button, slider, exit cursor, aspect limit and the labels
 * that follow the language. Components are put on bare scene objects, given frames to start, and
 * then sent pointer events directly. The results are read from the objects themselves, from a
 * recording Target, or from a replaced cursor service.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../modal/ServicesFixture.h"
#include "engine/Label.h"
#include "game/Constants.h"
#include "game/menu/MenuController.h"
#include "game/state/Tools.h"
#include "game/ui/AspectFilter.h"
#include "game/ui/LocalizedAlign.h"
#include "game/ui/LocalizedBold.h"
#include "game/ui/LocalizedFont.h"
#include "game/ui/MouseEvents.h"
#include "game/ui/UIButton.h"
#include "game/ui/UICursor.h"
#include "game/ui/UISlider.h"

namespace game {
namespace {

// Records the calls that a button's scene gives it.
class Target final : public engine::Component {
 public:
  // Only declared here: the LOOSE_ENDS_HANDLERS line below the class supplies the body and lists
  // Go, so that a click can name it as text.
  const engine::HandlerTable* Handlers() const override;
  void Go() { ++calls; }
  int calls = 0;
};
LOOSE_ENDS_HANDLERS(Target, engine::Component, Go)

struct KitTest : testing::ServicesFixture {
  // Calls the component itself, without hit testing, so the object needs no size or place on
  // screen.
  void Send(engine::Component& c, engine::PointerKind kind, engine::Vec2 at = {}) {
    engine::PointerEvent e;
    e.kind = kind;
    e.position = at;
    c.OnPointer(e);
  }
};

TEST_F(KitTest, AButtonAnswersHoverPressAndClickUnlessItIsNotInteractable) {
  engine::Object& root = world.SceneRoot().AddChild("Modal");
  auto& target = root.Add<Target>();
  engine::Object& b = root.AddChild("BtnGo");
  b.AddChild("Hover").SetActive(false);
  // The click names only the method. Target sits on the parent object, and the button has to find
  // it there.
  b.attributes.click = {{"Go", {}}};
  auto& button = b.Add<UIButton>();
  Frames();
  Send(button, engine::PointerKind::Enter);
  EXPECT_TRUE(b.Find("Hover")->ActiveSelf());
  Send(button, engine::PointerKind::Down);
  EXPECT_LT(b.scale.x, 1);
  Send(button, engine::PointerKind::Up);
  Send(button, engine::PointerKind::Click);
  EXPECT_EQ(b.scale.x, 1);
  EXPECT_EQ(target.calls, 1);
  button.SetInteractable(false);
  // Switching the button off takes the hover picture away at once, although the pointer never
  // left.
  EXPECT_FALSE(b.Find("Hover")->ActiveSelf());
  Send(button, engine::PointerKind::Click);
  EXPECT_EQ(target.calls, 1);
  EXPECT_LT(b.groupAlpha, 1);
}

TEST_F(KitTest, AStampedButtonTurnsRedUnderThePointer) {
  engine::Object& b = world.SceneRoot().AddChild("BtnResume");
  b.attributes.fields = {{"look", "stamp"}};
  engine::Object& stamp = b.AddChild("Stamp");
  auto& caption = stamp.AddChild("Text").Add<engine::Label>();
  auto& button = b.Add<UIButton>();
  Frames();
  // At rest the stamp is fully transparent and the caption red. Under the pointer they swap: the
  // stamp takes the red and the caption turns black to stay readable on it.
  EXPECT_EQ(stamp.tint.a, 0);
  EXPECT_EQ(caption.style.color, engine::Color::FromHex("#AE0103"));
  Send(button, engine::PointerKind::Enter);
  EXPECT_EQ(stamp.tint, engine::Color::FromHex("#AE0103"));
  EXPECT_EQ(caption.style.color, (engine::Color{0, 0, 0, 1}));
}

TEST_F(KitTest, TheSliderTellsChangesFromThePointerAndFromCodeButNotQuietOnes) {
  engine::Object& o = world.SceneRoot().AddChild("SliderMusic");
  o.AddChild("Knob");
  auto& slider = o.Add<UISlider>();
  Frames();
  std::vector<float> told;
  slider.OnValueChanged([&](float v) { told.push_back(v); });
  // Quiet: 0.2 must not appear in the list of told values.
  slider.SetValueWithoutNotify(0.2f);
  Send(slider, engine::PointerKind::Down, {0, 0});
  // The middle of the track is 0.5 and the knob stands at 200 for the value 1, so 400 lies beyond
  // the end and is held at 1.
  Send(slider, engine::PointerKind::Drag, {400, 0});
  // The drag has already set 1, so no third value is told.
  slider.SetValue(1);  // no change
  EXPECT_EQ(told, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_FLOAT_EQ(o.Find("Knob")->position.x, 200);
}

TEST_F(KitTest, AnExitPointsTheCursorItsWayOnlyWhenTheMenuControllerLives) {
  engine::Object& exit = world.SceneRoot().AddChild("ExitRight");
  exit.attributes.fields = {{"direction", "2"}};
  auto& events = exit.Add<MouseEvents>();
  Frames();
  // There is no MenuController yet, and the event must pass without effect.
  Send(events, engine::PointerKind::Enter);  // nothing to point

  std::vector<std::string> pictures;
  // Stands in for the real cursor service and keeps the picture paths in the order they are set.
  Services().setCursor = [&](std::string_view p) { pictures.emplace_back(p); };
  engine::Object& m = world.SceneRoot().AddChild("MenuController");
  m.AddChild("Cursor").Add<UICursor>();
  m.Add<MenuController>();
  Frames();
  Send(events, engine::PointerKind::Enter);
  EXPECT_EQ(MenuController::instance()->cursor()->Current(), UICursor::Type::RIGHT);
  Send(events, engine::PointerKind::Exit);
  EXPECT_EQ(MenuController::instance()->cursor()->Current(), UICursor::Type::DEFAULT);
  const std::string drawn = "pictures/Prefabs/Common/Cursors/";
  // Three pictures: the default one when the cursor starts, the right arrow on entering and the
  // default again on leaving.
  EXPECT_EQ(pictures, (std::vector<std::string>{drawn + "CursorDefault-1.webp", drawn + "CursorRight-1.webp",
                                                drawn + "CursorDefault-1.webp"}));
  // The paths must also lead to real files in the content folder, so a renamed picture fails here.
  for (const std::string& picture : pictures)
    EXPECT_TRUE(std::filesystem::exists(LOOSE_ENDS_CONTENT / std::filesystem::path(picture))) << picture;
}

TEST_F(KitTest, TheAspectNeverPassesElevenToSix) {
  // 2200 / 1000 is 2.2, above 11 / 6 (about 1.83), and is cut to the limit. 1920 / 1080 is about
  // 1.78 and passes unchanged.
  EXPECT_FLOAT_EQ(AspectFilter::RatioFor(2200, 1000), AspectFilter::SAFE_ASPECT);
  EXPECT_FLOAT_EQ(AspectFilter::RatioFor(1920, 1080), 1920.0f / 1080);
}

// A label with LocalizedFont is bold in Russian only, with LocalizedAlign right-aligned in Arabic only, and with
// LocalizedBold never bold in Korean, Chinese or Japanese.
TEST_F(KitTest, LocalizedLabelsFollowTheLanguageAtTheirCreation) {
  struct Case {
    const char* language;
    bool fontBold, boldBold;
    engine::Align align;
  };
  for (const Case& c : {Case{"en", false, true, engine::Align::Left}, Case{"ru", true, true, engine::Align::Left},
                        Case{"ch", false, false, engine::Align::Left}, Case{"kr", false, false, engine::Align::Left},
                        Case{"ar", false, true, engine::Align::Right}}) {
    SCOPED_TRACE(c.language);
    // Set before the labels are made, because their components go by the language at creation.
    Tools::SetPrefGlobalString(PREFS_LANGUAGE, c.language);
    // T appears in no parameter and cannot be deduced, hence the calls through make.operator().
    // Each call adds a new object, so no label is left over from an earlier language.
    const auto make = [&]<class T>(const char* name, bool bold) -> engine::Label& {
      engine::Object& object = world.SceneRoot().AddChild(name);
      engine::Label& label = object.Add<engine::Label>();
      label.style.bold = bold;
      object.Add<T>();
      Frames();
      return label;
    };
    // The starting weights differ on purpose: LocalizedFont has to turn bold on from false, and
    // LocalizedBold has to turn it off from true.
    EXPECT_EQ(make.operator()<LocalizedFont>("Font", false).style.bold, c.fontBold);
    EXPECT_EQ(make.operator()<LocalizedBold>("Bold", true).style.bold, c.boldBold);
    EXPECT_EQ(make.operator()<LocalizedAlign>("Align", false).style.align, c.align);
  }
}

}  // namespace
}  // namespace game
