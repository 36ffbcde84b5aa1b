/*
 * Drives the two-field number pad by button clicks and by key events, and checks what its two
 * labels, its cursors and its result callback show afterwards. SetUp builds the object tree by
 * hand and shows the pad once, so each test starts with empty fields and the focus in the first
 * one. The callback stores both the result and the digits readable at that moment, which is how a
 * test sees what the caller of the pad would get.
 */
#include "game/dialog/ModalInput.h"

#include <gtest/gtest.h>

#include "../support/GameFixture.h"
#include "engine/Handlers.h"
#include "engine/Label.h"
#include "game/dialog/DialogController.h"
#include "game/modal/GenericModal.h"

namespace game {
namespace {

// Counts the calls to a handler that its table offers under the name Close, so a test can tell
// whether the pad closed the modal this component sits on.
class Closes final : public engine::Component {
 public:
  const engine::HandlerTable* Handlers() const override;
  void Close() { ++calls; }
  int calls = 0;
};
LOOSE_ENDS_HANDLERS(Closes, engine::Component, Close)

class ModalInputTest : public test::GameFixture {
 protected:
  void SetUp() override {
    engine::Object& root = world().SceneRoot().AddChild("ModalRoot");
    engine::Object& box = root.AddChild("Content");
    for (const char* name : {"Title", "InputField1", "InputField2", "InputText1", "InputText2"})
      box.AddChild(name).Add<engine::Label>();
    box.AddChild("Cursor1");
    box.AddChild("Cursor2");
    modal = &root.Add<ModalInput>();
    // The children exist before the component is added and a frame passes before Show, so the pad
    // meets a complete tree whenever it looks up its parts.
    Frame();
    // The 1 and the 2 are how many digits the fields take: 4, 1, 2, 9 leaves "4" in the first and
    // "12" in the second.
    modal->Show("Change seat", "Wagon", "Seat", 1, 2, [this](int result) {
      results.push_back(result);
      answer = modal->GetInputAnswer();
    });
  }

  void Type(std::initializer_list<int> buttons) {
    for (int b : buttons) modal->ClickButton(b);
  }
  std::string Field(int i) const { return (i == 1 ? modal->inputText1 : modal->inputText2)->Text(); }
  // Press and release go into separate frames, because the pad enters a digit on the release.
  void Release(engine::Key key) {
    const engine::InputEvent down = engine::KeyPress{key}, up = engine::KeyRelease{key};
    world().Frame(0.1, std::span(&down, 1));
    world().Frame(0.1, std::span(&up, 1));
  }

  ModalInput* modal = nullptr;
  std::vector<int> results;
  std::string answer;
};

TEST_F(ModalInputTest, FieldOneFillsAndHandsOverThenConfirmAnswersTheDigitsInOrder) {
  // The object was added as ModalRoot, so finding it by this name shows that it was renamed.
  EXPECT_EQ(world().Find("ModalInput"), &modal->GetObject());
  Type({4, 1, 2, 9});
  EXPECT_EQ(Field(1), "4");
  EXPECT_EQ(Field(2), "12");  // the fourth digit finds both fields full
  EXPECT_TRUE(modal->cursor2->ActiveSelf());
  EXPECT_FALSE(modal->cursor1->ActiveSelf());
  Type({ModalInput::BUTTON_CORRECT});
  EXPECT_EQ(results, std::vector<int>{1});
  EXPECT_EQ(answer, "412");
}

// Showing again keeps the digits the labels hold, and puts the manifest away only while a generic modal shows.
TEST_F(ModalInputTest, ShowingKeepsTheDigitsAndClosesOnlyAShowingManifest) {
  Closes& manifest = world().SceneRoot().AddChild("ManifestModal").Add<Closes>();
  Type({4, 1});
  // The false round comes first: the count must still be 0 after it, and 1 after the round with a
  // generic modal showing.
  for (const bool showing : {false, true}) {
    GenericModal::Showing = showing;
    modal->Show("Change seat", "Wagon", "Seat", 1, 2, {});
    EXPECT_EQ(manifest.calls, showing ? 1 : 0) << showing;
  }
  // The flag belongs to the class and not to this world, so it is put back by hand.
  GenericModal::Showing = false;
  EXPECT_EQ(modal->GetInputAnswer(), "41");
}

TEST_F(ModalInputTest, ConfirmWaitsForFullFieldsAndDeleteStaysInItsField) {
  // The second field holds one of its two digits here, so the confirm must not reach the callback.
  Type({4, 1, ModalInput::BUTTON_CORRECT});
  EXPECT_TRUE(results.empty());
  // Whatever these two presses do to the single digit of field 2, the 4 in field 1 must survive
  // them.
  Type({ModalInput::BUTTON_CANCEL, ModalInput::BUTTON_BACKSPACE});
  EXPECT_EQ(Field(2), "");
  EXPECT_EQ(Field(1), "4");  // the focus does not go back by itself
  modal->ClickInput1();
  Type({ModalInput::BUTTON_BACKSPACE, 7});
  EXPECT_EQ(Field(1), "7");
}

TEST_F(ModalInputTest, KeysOfTheMainRowEnterDigitsWhenReleasedThoseOfTheKeypadNothing) {
  Release(engine::Key::Digit3);
  Release(engine::Key::Keypad5);
  EXPECT_EQ(modal->GetInputAnswer(), "3");
  Release(engine::Key::Digit5);
  Release(engine::Key::Digit6);
  EXPECT_EQ(modal->GetInputAnswer(), "356");
  // The answer is "3" and "56" joined, so the deletion takes the 6 from the second field.
  Release(engine::Key::Backspace);
  EXPECT_EQ(Field(2), "5");
  Release(engine::Key::H);
  EXPECT_EQ(modal->GetInputAnswer(), "35");
}

TEST_F(ModalInputTest, ClosingWithoutConfirmAnswersZeroAndAdvancesTheDialogOnce) {
  Write("texts/en/construction_dialogs_en.json", R"json({"shout": [], "dialog": [{"@key": "change.seats.bye", "line": [
    {"@actor": "You", "@value": ""}, {"@actor": "You", "@value": "Fine.", "@close": "true"}]}]})json");
  Write("texts/en/localizedText_en.json", R"json({"items": []})json");
  Texts::Reload("Construction");
  engine::Object& hud = world().SceneRoot().AddChild("DialogController");
  hud.AddChild("DialogText").Add<engine::Label>();
  hud.AddChild("PanelEmpty");
  auto& presenter = hud.Add<DialogController>();
  Frame();
  // The callback opens the dialog at its empty first line while the pad is closing. The close then
  // moves the dialog on by one line, which is why "Fine." is on show: without that step the text
  // would still be empty.
  modal->callback = [&](int result) {
    results.push_back(result);
    presenter.ShowDialog("change.seats.bye");
  };
  modal->ForceClose();
  EXPECT_EQ(results, std::vector<int>{0});
  EXPECT_EQ(presenter.dialogText->Text(), "Fine.");
  Frame();
  EXPECT_FALSE(world().Find("ModalInput"));
}

}  // namespace
}  // namespace game
