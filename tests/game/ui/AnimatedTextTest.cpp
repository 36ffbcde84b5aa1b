/*
 * Drives AnimatedText step by step and reads the label beside it to see how a text is typed and
 * blanked out again. Show starts the typing, Hide the blanking, and both advance only as frames
 * run, so each check follows a counted number of fixed steps.
 */
#include <gtest/gtest.h>

#include "../modal/ServicesFixture.h"
#include "engine/Label.h"
#include "game/ui/AnimatedText.h"

namespace game {
namespace {

struct AnimatedTextTest : testing::ServicesFixture {
  AnimatedTextTest() {
    engine::Object& o = world.SceneRoot().AddChild("pager_text");
    label = &o.Add<engine::Label>();
    typed = &o.Add<AnimatedText>();
    // One frame of zero length lets the new components start without any typing time passing.
    Frames(1, 0);
  }
  // One fixed step each.
  void Steps(int n) { Frames(n, engine::World::kFixedStep); }
  engine::Label* label = nullptr;
  AnimatedText* typed = nullptr;
};

TEST_F(AnimatedTextTest, TheEmptyTextEndsOnTheFirstStep) {
  int ended = 0;
  typed->Show("", [&] { ++ended; });
  Steps(1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(typed->Showing());
  Steps(3);
  EXPECT_EQ(ended, 1) << "once only";
}

TEST_F(AnimatedTextTest, OneCharacterAStepOrOneAtTheGivenPace) {
  typed->Show("abc", AnimatedText::Action{});
  Steps(1);
  EXPECT_EQ(label->Text(), "a");
  Steps(2);
  EXPECT_EQ(label->Text(), "abc");
  EXPECT_FALSE(typed->Showing());

  label->SetText("");
  typed->Show("xyz", 0.05f);
  // Two steps are shorter than the 0.05 seconds per character and the third passes them. Three
  // more bring "y", so after six steps "z" is still to come.
  Steps(2);
  EXPECT_EQ(label->Text(), "");
  Steps(1);
  EXPECT_EQ(label->Text(), "x");
  Steps(3);
  EXPECT_EQ(label->Text(), "xy");
}

TEST_F(AnimatedTextTest, ACyrillicTextIsTypedWholeCharactersAtATime) {
  typed->Show("Дом", AnimatedText::Action{});
  Steps(1);
  EXPECT_EQ(label->Text(), "Д");
  Steps(2);
  EXPECT_EQ(label->Text(), "Дом");
}

TEST_F(AnimatedTextTest, ParametersFillTheBlanksInOrder) {
  typed->Show("_ of _ in _", 1.0f);
  // No step has run, yet the label shows the whole text: setting parameters does not wait for the
  // typing. With two values for three blanks, the last blank stays.
  typed->SetParams(std::vector<std::string>{"2", "3"});
  EXPECT_EQ(typed->Value(), "2 of 3 in _");
  EXPECT_EQ(label->Text(), "2 of 3 in _");
}

TEST_F(AnimatedTextTest, HidingBlanksOneCharacterAStepKeepsLineBreaksThenEmpties) {
  typed->Show("ab\nc", AnimatedText::Action{});
  Steps(4);
  typed->Hide();
  // The line break uses up a step although it is kept: the three steps go to "a", "b" and the
  // break. The fourth reaches the last character and empties the label instead of leaving blanks.
  Steps(3);
  EXPECT_EQ(label->Text(), "  \nc");
  Steps(1);
  EXPECT_EQ(label->Text(), "");
  EXPECT_FALSE(typed->Hiding());
}

// A Cyrillic letter takes two bytes and one place: its blank must take one place too.
TEST_F(AnimatedTextTest, HidingBlanksAWideCharacterWithOneSpace) {
  typed->Show("Дом\nы", AnimatedText::Action{});
  Steps(5);
  typed->Hide();
  Steps(2);
  EXPECT_EQ(label->Text(), "  м\nы");
  // One step blanks the third letter and one passes the line break, leaving three spaces for six
  // bytes of text.
  Steps(2);
  EXPECT_EQ(label->Text(), "   \nы");
  Steps(1);
  EXPECT_EQ(label->Text(), "");
}

}  // namespace
}  // namespace game
