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

// The estimate gives each character half the size: at 40 a box 200 wide holds ten, and shrinking to 0.62 of the size
// holds sixteen; seventeen overflow (a label may run 2% over). A label's own smaller floor still lets it go further.
TEST(Label, ATextTooLongForItsBoxShrinksBeforeItOverflows) {
  World world = MakeWorld();
  Label& label = world.SceneRoot().AddChild("Name").Add<Label>();
  label.box = {0, 0, 200, 60};
  label.style.size = label.style.minSize = 40;
  label.style.wrap = false;
  struct Case {
    int characters;
    bool shrinks, overflows;
  };
  for (const Case c : {Case{10, false, false}, Case{16, true, false}, Case{17, true, true}}) {
    SCOPED_TRACE(c.characters);
    label.SetText(std::string(static_cast<size_t>(c.characters), 'x'));
    EXPECT_EQ(label.FittedSize() < 40, c.shrinks);
    EXPECT_EQ(label.Overflows(), c.overflows);
  }
  label.style.minSize = 20;
  EXPECT_FALSE(label.Overflows());

  // A one-line label goes over two lines where its box has the height, but a word too long for it still overflows.
  label.box = {0, 0, 200, 120};
  label.style.minSize = 40;
  label.SetText(std::string(12, 'x') + " " + std::string(12, 'x'));
  EXPECT_FALSE(label.Overflows());
  label.SetText(std::string(25, 'x'));
  EXPECT_TRUE(label.Overflows());
}

TEST(Label, TheLanguagesRuleChangesHowEveryLabelIsDrawnNotItsOwnStyle) {
  World world = MakeWorld();
  Label& label = world.SceneRoot().AddChild("Title").Add<Label>();
  label.style.bold = true;
  label.SetText("タイトル");
  Label::SetStyleRule([](TextStyle& style) { style.bold = false; });
  EXPECT_FALSE(label.ShownStyle().bold);
  EXPECT_TRUE(label.style.bold);
  Label::SetStyleRule({});
  EXPECT_TRUE(label.ShownStyle().bold);
}

}  // namespace
}  // namespace engine::testing
