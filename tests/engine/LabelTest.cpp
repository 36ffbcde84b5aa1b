#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/Label.h"

namespace engine::testing {
namespace {

TEST(Label, MarksForItalicAndBoldAreNeverShownAsText) {
  World world = MakeWorld();
  Label& label = world.SceneRoot().AddChild("Report").Add<Label>();
  label.SetText("Loose ends:\n<i>the ladder</i> and <b>the keys</b>, <i></i>left <3 <p>");
  EXPECT_EQ(label.Text(), "Loose ends:\nthe ladder and the keys, left <3 <p>");
}

}  // namespace
}  // namespace engine::testing
