// The menus on screens of other shapes, as a player's pointer meets them: on a 2:1 screen they keep a centred 16:9
// picture with bars at the sides, on a 4:3 screen the camera is left as the room's, and on both a tap on a button
// reaches it. The rule itself is a table of three screens.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "FrameworkProbe.h"
#include "Runner.h"
#include "Session.h"
#include "engine/World.h"
#include "frontend/CameraRatio.h"

namespace {

TEST(WideScreen, TheCameraIsPillarboxedOnlyOnScreensWiderThanSixteenByNine) {
  struct Case {
    engine::PixelSize screen;
    float x, width;
  };
  const Case cases[] = {{{1920, 1080}, 0, 1}, {{1024, 768}, 0, 1}, {{2000, 1000}, 0.0555556f, 0.888889f}};
  for (const Case& c : cases) {
    const engine::Box rect = frontend::CameraRatio::Fit(c.screen);
    EXPECT_NEAR(rect.x0, c.x, 1e-5) << c.screen.width << "x" << c.screen.height;
    EXPECT_NEAR(rect.Width(), c.width, 1e-5) << c.screen.width << "x" << c.screen.height;
    EXPECT_EQ(rect.y0, 0);
    EXPECT_EQ(rect.y1, 1);
  }
}

TEST(WideScreen, TheMenuIsFittedAndTakesTapsOnEachShapeOfScreen) {
  struct Case {
    engine::PixelSize screen;
    float left;          // pixels of bar at the left
    float visibleWidth;  // canvas units across
  };
  // 2:1: the 16:9 part of 2000 pixels is 1777.8 wide; 4:3 keeps the room's own fit, which shows the 2133 units that
  // matter with bars above and below.
  const Case cases[] = {{{2000, 1000}, 111.11f, 2133.33f}, {{1024, 768}, 0, 2133}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
    playtest::SessionOptions options;
    options.content = LOOSE_ENDS_CONTENT;
    options.size = c.screen;
    playtest::Session session(std::move(options));
    playtest::FrameworkProbe probe;
    std::ostringstream out;
    playtest::Runner runner(session, probe, {}, out);
    const auto script = std::filesystem::temp_directory_path() / "wide-screen.play";
    std::ofstream(script) << "launch\nexpect scene Menu\nclick OnClickOptions\nexpect scene Options\n";
    ASSERT_TRUE(runner.RunFile(script.string())) << out.str();
    const engine::Viewport& view = session.Game().World().GetViewport();
    EXPECT_NEAR(view.left, c.left, 0.5f);
    EXPECT_NEAR(view.visible.Width(), c.visibleWidth, 0.5f);
    std::filesystem::remove(script);
  }
}

}  // namespace
