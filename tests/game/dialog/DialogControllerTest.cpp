/*
 * Tests the presenter that puts dialogs, option menus and shouts on the screen, using a small
 * script written to disk before the presenter is made. ShowDialog, ShowOptions and Shout start
 * something; after that, waiting or ClickEmpty moves it on, and a closing line, a bye dialog or
 * Kill brings the presenter back to idle. The three share one label, one click area and a set of
 * public flags, so starting one has to end the waits of another. Expected times follow from the
 * word counts in the script. ManualDialogTest repeats the course with dialogs that advance by
 * clicks alone.
 */
#include "game/dialog/DialogController.h"

#include <gtest/gtest.h>

#include "../support/GameFixture.h"
#include "engine/Label.h"
#include "game/dialog/DialogOption.h"
#include "game/dialog/SpeechHooks.h"
#include "game/text/Texts.h"

// After the script's records, whose shout shares its name with a function of the overlay's hooks.
#include "game/hud/HudHooks.h"

namespace game {
namespace {

// Begins with the UTF-8 byte order mark, as the script file does below, so the reader of the texts
// has to skip it before the JSON.
constexpr const char* kTable = "\xEF\xBB\xBF{\"items\": [{\"key\": \"greeting\", \"value\": \"Good evening\"}]}";

// Lines of 6, 3 and 12 words; menus with a parent; triggers that hit, miss and fail.
constexpr const char* kScript = R"json({
 "shout": [
  {"@key": "does.not.work", "line": [{"@value": "That does nothing."}, {"@value": "Still nothing."}]},
  {"@key": "other", "line": {"@value": "Something else."}},
  {"@key": "count", "line": {"@value": "{0} left."}}
 ],
 "dialog": [
  {"@key": "dialog.three", "line": [
    {"@actor": "Guard", "@value": "one two three four five six"},
    {"@actor": "You", "@value": "one two three"},
    {"@actor": "Guard", "@value": "a b c d e f g h i j k l", "@close": "true"}]},
  {"@key": "dialog.keyed", "line": [
    {"@actor": "Guard", "@value": "Halt there.", "@key": "halt"},
    {"@actor": "Guard", "@value": "Papers please.", "@close": "true", "@key": "papers"}]},
  {"@key": "dialog.coloured", "@color": "#FF8000", "line": [
    {"@actor": "Guard", "@value": "Mine.", "@color": "00FF00"},
    {"@actor": "Boss", "@value": "Default.", "@close": "true"}]},
  {"@key": "dialog.plain", "line": [
    {"@actor": "Guard", "@value": "Cyan.", "@color": "00FF00"},
    {"@actor": "You", "@value": "White.", "@close": "true"}]},
  {"@key": "dialog.triggers", "line": [
    {"@actor": "You", "@value": "Ring it.", "@trigger": "Bell:Ring"},
    {"@actor": "You", "@value": "Nobody there.", "@trigger": "Nobody:Ring"},
    {"@actor": "You", "@value": "No such method.", "@trigger": "Bell:Dance", "@close": "true"}]},
  {"@key": "dialog.guard", "line": [
    {"@actor": "Guard", "@value": "Evening."},
    {"@optionDialogKey": "menu.guard"}]},
  {"@key": "dialog.lift", "line": [{"@actor": "Guard", "@value": "Broken.", "@close": "true"}]},
  {"@key": "dialog.guard.bye", "line": [{"@actor": "Guard", "@value": "Mind the stairs.", "@close": "true"}]}
 ],
 "optionDialog": [
  {"@key": "menu.main", "@byeKey": "dialog.guard.bye", "optionLine": [
    {"@dialogKey": "dialog.lift", "@value": "Lift?"},
    {"@dialogKey": "dialog.guard", "@value": "Guard?"},
    {"@dialogKey": "dialog.three", "@value": "Three?"}]},
  {"@key": "menu.guard", "@byeKey": "dialog.guard.bye", "@parent": "menu.main", "optionLine": [
    {"@dialogKey": "dialog.lift", "@value": "Ask about the lift."},
    {"@value": "Say nothing."}]},
  {"@key": "menu.nobye", "optionLine": [{"@dialogKey": "dialog.lift", "@value": "Lift?"}]}
 ]
})json";

// The target of the script's triggers. It offers Ring and counts the calls; Dance is not in its
// handler table, which gives the script a trigger that finds its object but no method.
class Bell : public engine::Component {
 public:
  void Ring() { ++rings; }
  const engine::HandlerTable* Handlers() const override;
  int rings = 0;
};
LOOSE_ENDS_HANDLERS(Bell, engine::Component, Ring)

class DialogControllerTest : public test::GameFixture {
 protected:
  void SetUp() override {
    // The files have to be there before Texts::Reload, and the texts before the presenter is used.
    Write("texts/en/localizedText_en.json", kTable);
    Write("texts/en/construction_dialogs_en.json", std::string("\xEF\xBB\xBF") + kScript);
    Texts::Reload("Construction");
    engine::Object& root = world().SceneRoot().AddChild("DialogController");
    root.AddChild("PanelEmpty");
    root.AddChild("PanelDialog").AddChild("DialogText").Add<engine::Label>();
    engine::Object& menu = root.AddChild("PanelOptions");
    // As many slots as the longest menu, menu.main, has lines. Their names count from 1, while
    // Slot and ClickSlot count from 0, so Slot(0) is Option1.
    for (int i = 1; i <= 3; ++i) {
      engine::Object& slot = menu.AddChild("Option" + std::to_string(i));
      slot.Add<engine::Label>();
      slot.Add<DialogOption>();
    }
    world().SceneRoot().AddChild("Bell").Add<Bell>();
    // Added after the panels and slots exist, so the presenter can find them whenever it looks,
    // and followed by one frame before a test uses it.
    presenter = &root.Add<DialogController>();
    Frame();
  }

  std::string Text() const { return presenter->dialogText->Text(); }
  engine::Color Colour() const { return presenter->dialogText->style.color; }
  bool ClickAreaOn() const { return presenter->panelEmpty->ActiveSelf(); }
  engine::Object& Slot(int i) const { return presenter->options[static_cast<size_t>(i)]->GetObject(); }
  // Goes through the slot's own pointer handler, so the way from DialogOption to the presenter is
  // tested too.
  void ClickSlot(int i) { Slot(i).Get<DialogOption>()->OnPointer({engine::PointerKind::Click}); }
  int Rings() { return world().Find("Bell")->Get<Bell>()->rings; }
  // Whether the presenter is idle: no flags raised and the room free.
  bool Idle() const {
    return !presenter->ShowingDialog && !presenter->ShowingDialogOnly && !presenter->ShowingOptions &&
           !presenter->Shouting && !ClickAreaOn();
  }

  DialogController* presenter = nullptr;
};

TEST(DialogReadingTime, WordsForcedTimesAndControlLines) {
  struct Case {
    Line line;
    float seconds;
  };
  const Case cases[]{
      {{.value = "one two three"}, 1.5f},
      {{.value = "one two three four five six"}, 2.0f},
      {{.value = "a b c d e f g h i j"}, 10 / 3.0f},
      {{.value = "a  b"}, 1.5f},  // an empty piece between two spaces counts
      {{.value = "x", .time = "4", .forceTime = true}, 4.0f},
      {{}, 0.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(DialogController::GetTextTime(c.line), c.seconds);
}

// A room may move the line to the top of the screen; asking twice moves it once, and it comes back home.
TEST_F(DialogControllerTest, LineMovesToTheTopAndBack) {
  const engine::Object& panel = *presenter->panelDialog;
  const float home = panel.position.y;
  presenter->PlaceLineAtTop(true);
  presenter->PlaceLineAtTop(true);
  EXPECT_FLOAT_EQ(panel.position.y, home + DialogController::kLineRaise);
  presenter->PlaceLineAtTop(false);
  EXPECT_FLOAT_EQ(panel.position.y, home);
}

TEST_F(DialogControllerTest, LinesStayForTheirReadingTimeAndAClickSkipsTheRest) {
  presenter->ShowDialog("dialog.three");
  EXPECT_TRUE(presenter->ShowingDialogOnly);
  EXPECT_TRUE(ClickAreaOn());
  EXPECT_EQ(Text(), "one two three four five six");
  EXPECT_TRUE(presenter->isOpponentTalking());
  // Six words stay for 2 s: at 1.9 s the line is still there, at 2.1 s the next has replaced it.
  Run(1.9);
  EXPECT_EQ(Text(), "one two three four five six");
  Run(0.2);
  EXPECT_EQ(Text(), "one two three");
  EXPECT_FALSE(presenter->isOpponentTalking());
  EXPECT_EQ(presenter->actor, "You");
  // Cuts the 1.5 s of the second line short. The last line has twelve words and stays 4 s, so 4.2
  // s see it close by itself.
  presenter->ClickEmpty();
  EXPECT_EQ(Text(), "a b c d e f g h i j k l");
  Run(4.2);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(presenter->actor, "");
}

TEST_F(DialogControllerTest, StartingADialogStopsTheWaitsOfTheLineAndTheShoutBeforeIt) {
  // Counted from here, the line's wait would end at 1.5 s and the shout, made at 1 s, would close
  // at 2.5 s. The new dialog starts at 2 s and is checked at 3.5 s, when a surviving wait would
  // have advanced or closed it.
  presenter->ShowDialog("dialog.keyed");  // its first line waits 1.5 s
  Run(1.0);
  presenter->Shout("does.not.work");  // closes after 1.5 s
  Run(1.0);
  presenter->ShowDialog("dialog.three");
  Run(1.5);  // both old waits would have ended by now
  EXPECT_TRUE(presenter->ShowingDialogOnly);
  EXPECT_EQ(Text(), "one two three four five six");
  // 2.1 s into the new dialog, just over the 2 s of its first line, so its own wait still works.
  Run(0.6);
  EXPECT_EQ(Text(), "one two three");
}

TEST_F(DialogControllerTest, RemovedLinesAreLeftOutThisTimeOnly) {
  // A key that no line carries is ignored. With the first line left out, the dialog opens on the
  // second, and that one closes it.
  presenter->ShowDialog("dialog.keyed", {"halt", "not.there"});
  EXPECT_EQ(Text(), "Papers please.");
  presenter->ClickEmpty();
  EXPECT_TRUE(Idle());
  // The same dialog without a list shows both lines again, so leaving out must not alter the
  // loaded script.
  presenter->ShowDialog("dialog.keyed");
  EXPECT_EQ(Text(), "Halt there.");
}

TEST_F(DialogControllerTest, ColoursOfActors) {
  presenter->ShowDialog("dialog.plain");
  EXPECT_EQ(Colour(), DialogController::kCyan);  // the line's own colour counts only with the dialog's
  presenter->ClickEmpty();
  EXPECT_EQ(Colour(), DialogController::kWhite);
  presenter->ShowDialog("dialog.coloured");
  // The dialog has a colour, so the line's own one counts, here written without a hash sign.
  EXPECT_EQ(Colour(), (engine::Color{0, 1, 0, 1}));
  presenter->ClickEmpty();
  // This line has no colour and takes the dialog's #FF8000: hexadecimal 80 is 128, hence 128 / 255
  // for green.
  EXPECT_EQ(Colour(), (engine::Color{1, 128 / 255.0f, 0, 1}));
}

TEST_F(DialogControllerTest, TriggersReachTheirObjectAndFailuresAreLoggedWhileTheDialogGoesOn) {
  presenter->ShowDialog("dialog.triggers");
  // The trigger fires when its line appears, not when the line is left, so the bell has rung
  // before the first click.
  EXPECT_EQ(Rings(), 1);
  presenter->ClickEmpty();
  EXPECT_TRUE(Logged("Nobody:Ring"));
  EXPECT_EQ(Text(), "Nobody there.");
  presenter->ClickEmpty();
  EXPECT_TRUE(Logged("ERROR: Bell has no method Dance"));
  EXPECT_TRUE(Logged("Trigger was: Bell:Dance"));
  EXPECT_EQ(Text(), "No such method.");
  // Still 1: neither of the failed triggers reached the bell, and each line was shown all the
  // same.
  EXPECT_EQ(Rings(), 1);
}

TEST_F(DialogControllerTest, AMenuFillsItsSlotsHidesTheRestAndAChoiceStartsItsDialog) {
  presenter->ShowDialog("dialog.guard");
  presenter->ClickEmpty();  // the control line opens the menu
  ASSERT_TRUE(presenter->ShowingOptions);
  EXPECT_TRUE(presenter->panelOptions->ActiveSelf());
  EXPECT_TRUE(ClickAreaOn());
  EXPECT_FALSE(presenter->isOpponentTalking());
  // This menu has two lines, so the third slot is switched off. The second line has no dialog key,
  // which is why clicking it leaves the menu open.
  EXPECT_EQ(Slot(0).Get<engine::Label>()->Text(), "Ask about the lift.");
  EXPECT_TRUE(Slot(1).ActiveSelf());
  EXPECT_FALSE(Slot(2).ActiveSelf());
  ClickSlot(1);  // no dialog key: ignored
  EXPECT_TRUE(presenter->ShowingOptions);
  ClickSlot(0);
  EXPECT_FALSE(presenter->ShowingOptions);
  EXPECT_EQ(Text(), "Broken.");
  // Called while the chosen dialog is still on the screen. The menu must come back although the
  // line has not been clicked away.
  presenter->ReturnToOptions();
  EXPECT_TRUE(presenter->ShowingOptions);
  presenter->GoBackToParentOptions();
  // The parent has three lines, so the slot that was hidden for the smaller menu must be switched
  // on again.
  EXPECT_TRUE(Slot(2).ActiveSelf());
  EXPECT_EQ(Slot(2).Get<engine::Label>()->Text(), "Three?");
}

TEST_F(DialogControllerTest, RemovedChoicesStayOutOnReturnButNotInTheParent) {
  presenter->ShowOptions("menu.main", {"dialog.lift"});
  // The remaining choices move up: the second line of the menu fills the first slot, the third
  // fills the second, and the last slot is hidden.
  EXPECT_EQ(Slot(0).Get<engine::Label>()->Text(), "Guard?");
  EXPECT_FALSE(Slot(2).ActiveSelf());
  presenter->ReturnToOptions();
  EXPECT_EQ(Slot(0).Get<engine::Label>()->Text(), "Guard?");
}

TEST_F(DialogControllerTest, AClickBesideTheMenuPlaysItsByeDialogWhichResetsThePresenter) {
  presenter->ShowOptions("menu.guard");
  // The same call skips a line during a dialog and leaves the menu while options are showing.
  presenter->ClickEmpty();
  EXPECT_FALSE(presenter->ShowingOptions);
  EXPECT_EQ(Text(), "Mind the stairs.");
  presenter->ClickEmpty();
  EXPECT_TRUE(Idle());
  // Closing the bye dialog also forgets the menu, so nothing of it is left to return to.
  EXPECT_FALSE(presenter->currentOptionDialog.has_value());
}

TEST_F(DialogControllerTest, AMissingDialogMenuOrByeKeyIsLoggedAndReturnsToIdle) {
  for (const std::string key : {"dialog.none", "menu.none", "menu.nobye"}) {
    SCOPED_TRACE(key);
    if (key.starts_with("dialog")) {
      presenter->ShowDialog(key);
    } else {
      presenter->ShowOptions(key);
      // This menu exists and opens normally. What it lacks is a bye key, so the failure comes with
      // the click beside it.
      if (key == "menu.nobye") presenter->ClickEmpty();
    }
    EXPECT_TRUE(Idle());
  }
  EXPECT_TRUE(Logged("dialog \"dialog.none\""));
  EXPECT_TRUE(Logged("option menu \"menu.none\""));
  EXPECT_TRUE(Logged("menu.nobye"));
}

TEST_F(DialogControllerTest, ARepeatedShoutCyclesItsLinesAndAnotherRestartsTheCycle) {
  const auto say = [&](const std::string& key) {
    presenter->Shout(key);
    return Text();
  };
  EXPECT_EQ(say("does.not.work"), "That does nothing.");
  EXPECT_EQ(say("does.not.work"), "Still nothing.");
  // Two lines, so the third call is back at the first.
  EXPECT_EQ(say("does.not.work"), "That does nothing.");
  EXPECT_EQ(say("other"), "Something else.");
  // The cycle had reached its second line, but the other shout in between makes it begin again.
  EXPECT_EQ(say("does.not.work"), "That does nothing.");
  // The argument takes the place of {0} in the line.
  presenter->Shout("count", {"3"});
  EXPECT_EQ(Text(), "3 left.");
  EXPECT_TRUE(presenter->dialogText->style.italic);
}

TEST_F(DialogControllerTest, AShoutWithoutTextShowsItsKeyAndItsCallbackRunsAfterEveryHide) {
  int ends = 0;
  // A key without text serves as the text itself. It counts as one word, so the shout lasts the
  // minimum of 1.5 s: still up after 1.3 s, gone after another 0.2 s.
  presenter->Shout("no.such.shout", [&] { ++ends; });
  EXPECT_EQ(Text(), "no.such.shout");
  Frame();
  EXPECT_FLOAT_EQ(Colour().a, 1);
  Run(1.3);
  EXPECT_TRUE(presenter->Shouting);
  Run(0.2);
  EXPECT_FALSE(presenter->Shouting);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(Colour().a, 0);
  presenter->ShowDialog("dialog.lift");
  presenter->ClickEmpty();
  // The callback belongs to the presenter and not to the one shout, so the end of an unrelated
  // dialog runs it a second time. A frame passes before it is counted.
  Frame();
  EXPECT_EQ(ends, 2);
}

TEST_F(DialogControllerTest, KillEndsEverythingAtOnce) {
  presenter->ShowDialog("dialog.guard");
  presenter->ClickEmpty();
  // Called with the menu open, so options, click area and text all have to be cleared in one step,
  // without a bye dialog.
  presenter->Kill();
  EXPECT_TRUE(Idle());
  EXPECT_FALSE(presenter->panelOptions->ActiveSelf());
  EXPECT_EQ(Text(), "");
}

TEST_F(DialogControllerTest, TheOverlaysHooksReachThePresenterAndTheTexts) {
  InstallSpeechHooks();
  HudHooks& hud = Hooks();
  hud.showDialog("dialog.keyed");
  EXPECT_TRUE(hud.showingDialog() && hud.showingDialogOnly());
  // The dialog has two lines, so it takes two clicks to end it.
  hud.clickEmpty();
  hud.clickEmpty();
  EXPECT_FALSE(hud.showingDialog());
  EXPECT_EQ(hud.text("greeting"), "Good evening");
  EXPECT_EQ(hud.shoutLine("does.not.work"), "That does nothing.");
  // An unknown key gives an empty result here, whereas Shout on the presenter shows the key.
  EXPECT_FALSE(hud.shoutLine("no.such.shout"));
  hud.shout("other");
  EXPECT_TRUE(presenter->Shouting);
  // The hooks are shared by the whole process and would otherwise reach into a presenter that goes
  // away with this test.
  Hooks() = {};
}

class ManualDialogTest : public DialogControllerTest {
 protected:
  void SetUp() override {
    // Has to be stored before the base SetUp, which creates the presenter; the first assertion of
    // the test confirms that the setting arrived.
    store().Set("frozenDialogs", true);
    DialogControllerTest::SetUp();
  }
};

TEST_F(ManualDialogTest, OnlyClicksAdvanceAndTheMouthStopsAfterTheReadingTime) {
  ASSERT_TRUE(presenter->frozenDialogs);
  presenter->ShowDialog("dialog.three");
  EXPECT_TRUE(presenter->isOpponentTalking());
  // 2.2 s is more than the 2 s of the first line. The reading time still runs, but here it stops
  // the mouth and leaves the line standing.
  Run(2.2);
  EXPECT_EQ(Text(), "one two three four five six");
  EXPECT_FALSE(presenter->isOpponentTalking());
  presenter->ClickEmpty();
  EXPECT_EQ(Text(), "one two three");
  presenter->ClickEmpty();
  presenter->ClickEmpty();
  EXPECT_TRUE(Idle());
  presenter->Shout("other");
  // More than three times the 1.5 s after which a shout would otherwise close.
  Run(5);
  EXPECT_TRUE(presenter->Shouting);
  presenter->ClickEmpty();
  EXPECT_TRUE(Idle());
}

}  // namespace
}  // namespace game
