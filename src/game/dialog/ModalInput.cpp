/*
 * Collects two runs of digits and hands the outcome to one callback. Show fills in the captions
 * and digit counts; from then on keypad clicks and released keys both end in ClickButton, which
 * edits the label held in fucusedInputText. The labels themselves store the digits, so there is no
 * second copy to keep in step. Focus moves the typing and the blinking cursor between the fields,
 * and Close reports the result before the object is destroyed.
 */
#include "game/dialog/ModalInput.h"

#include <array>
#include <utility>

#include "engine/InputState.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/controller/GameController.h"
#include "game/dialog/DialogController.h"
#include "game/dialog/DialogHooks.h"
#include "game/modal/GenericModal.h"
#include "game/room/Fades.h"

namespace game {

namespace {

// The keys the pad reads, each with the button it stands for; the first one released in a frame counts. The digit
// keys of the main row only: those of a numeric keypad enter nothing.
constexpr std::array<std::pair<engine::Key, int>, 11> kKeys{{
    {engine::Key::Digit0, 0},
    {engine::Key::Digit1, 1},
    {engine::Key::Digit2, 2},
    {engine::Key::Digit3, 3},
    {engine::Key::Digit4, 4},
    {engine::Key::Digit5, 5},
    {engine::Key::Digit6, 6},
    {engine::Key::Digit7, 7},
    {engine::Key::Digit8, 8},
    {engine::Key::Digit9, 9},
    {engine::Key::Backspace, ModalInput::BUTTON_BACKSPACE},
}};

void SetShowingModal(bool showing) {
  if (dialogHooks().setShowingModal) dialogHooks().setShowingModal(showing);
}

void Play(Clip clip) {
  if (GameController* controller = GameController::instance()) controller->PlaySound(clip);
}

// Counts bytes, which equals digits here because ClickButton adds one ASCII character at a time; a
// missing label counts as empty.
int Length(const engine::Handle<engine::Label>& label) {
  return label ? static_cast<int>(label->Text().size()) : 0;
}

}  // namespace

void ModalInput::OnCreate() {
  engine::Object& self = GetObject();
  self.SetName("ModalInput");
  const auto label = [&](std::string_view name) -> engine::Label* {
    engine::Object* o = self.FindDeep(name);
    return o ? o->Get<engine::Label>() : nullptr;
  };
  title = label("Title");
  inputField1 = label("InputField1");
  inputField2 = label("InputField2");
  inputText1 = label("InputText1");
  inputText2 = label("InputText2");
  cursor1 = self.FindDeep("Cursor1");
  cursor2 = self.FindDeep("Cursor2");
  content = self.FindDeep("Content");
  fucusedInputText = inputText1;
}

void ModalInput::Show(const std::string& titleText, const std::string& caption1, const std::string& caption2,
                      int count1, int count2, std::function<void(int)> pCallback) {
  engine::World& world = GetWorld();
  if (auto* presenter = world.FindComponent<DialogController>(); presenter && presenter->panelEmpty)
    presenter->panelEmpty->SetActive(false);
  Tools::HideBackButton();
  SetShowingModal(true);
  if (GenericModal::Showing && world.Find("ManifestModal")) world.Dispatch({"ManifestModal:Close", {}});
  if (inputField1) inputField1->SetText(caption1);
  if (inputField2) inputField2->SetText(caption2);
  if (title) title->SetText(titleText);
  nums1 = count1;
  nums2 = count2;
  callback = std::move(pCallback);
  fucusedInputText = inputText1;
  blinkingSequence1 = Blink(cursor1.Get());
  blinkingSequence2 = Blink(cursor2.Get());
  if (cursor2) cursor2->SetActive(false);
  if (cursor1) cursor1->SetActive(true);
  if (blinkingSequence1) blinkingSequence1->Play();
  if (content) content->groupAlpha = 1;
  if (GetObject().Parent()) GetObject().SetSiblingIndex(GetObject().Parent()->Children().size() - 1);
}

// One round lasts 0.4 seconds: 0.2 at rest, 0.1 fading out and 0.1 fading back in, repeated
// without end. The world's tweens take over the sequence, and the caller gets a handle to it,
// still paused, so that Show and Focus decide which cursor blinks.
engine::Handle<engine::Tween> ModalInput::Blink(engine::Object* cursor) {
  if (!cursor) return {};
  auto sequence = std::make_unique<engine::Sequence>();
  sequence->AppendInterval(0.2f);
  sequence->Append(engine::AlphaTo(*cursor, 0, 0.1f));
  sequence->Append(engine::AlphaTo(*cursor, 1, 0.1f));
  sequence->SetLoops(-1);
  sequence->SetOwner(this);
  sequence->Pause();
  return &GetWorld().GetTweens().Play(std::move(sequence));
}

void ModalInput::OnFrame() {
  engine::InputState& input = GetWorld().MutableInput();
  // Keys are tried in table order and the first match ends the frame's work, so with 3 and 7
  // released together only 3 is entered.
  for (const auto& [key, button] : kKeys) {
    if (!input.Released(key)) continue;
    input.Consume(key);
    return ClickButton(button);
  }
}

void ModalInput::ClickButton(int num) {
  if (closed_) return;
  if (num == BUTTON_CORRECT) {
    Play(Sound::keyUp);
    // Both lengths must match exactly; otherwise the press only makes its sound and the modal
    // stays open. With counts 2 and 1, "12" and "" is refused, while "12" and "4" closes with 1.
    if (Length(inputText1) == nums1 && Length(inputText2) == nums2) Close(1);
    return;
  }
  // Both codes delete one digit from the focused field and do nothing more once it is empty; they
  // do not step back to the other field.
  if (num == BUTTON_CANCEL || num == BUTTON_BACKSPACE) {
    Play(Sound::keyUp);
    if (fucusedInputText && !fucusedInputText->Text().empty()) {
      std::string text = fucusedInputText->Text();
      text.pop_back();
      fucusedInputText->SetText(text);
    }
    return;
  }
  if (num < 0 || num > 9 || !fucusedInputText) return;
  Play(Sound::keyDown);
  const bool first = fucusedInputText == inputText1.Get();
  if (Length(fucusedInputText) >= (first ? nums1 : nums2)) return;
  fucusedInputText->SetText(fucusedInputText->Text() + static_cast<char>('0' + num));
  // With nums1 at 2, typing 4 leaves the focus in place, and typing 7 makes "47" and moves on to
  // field 2, so the player can type straight through.
  if (first && Length(inputText1) == nums1) ClickInput2();
}

void ModalInput::ClickInput1() {
  Focus(1);
}

void ModalInput::ClickInput2() {
  Focus(2);
}

void ModalInput::Focus(int field) {
  engine::Handle<engine::Label> target = field == 1 ? inputText1 : inputText2;
  if (fucusedInputText == target.Get()) return;
  fucusedInputText = target;
  if (cursor1) cursor1->SetActive(field == 1);
  if (cursor2) cursor2->SetActive(field == 2);
  engine::Tween* on = (field == 1 ? blinkingSequence1 : blinkingSequence2).Get();
  engine::Tween* off = (field == 1 ? blinkingSequence2 : blinkingSequence1).Get();
  if (off) off->Pause();
  if (on) on->Play();
}

std::string ModalInput::GetInputAnswer() const {
  // No separator is put in: "12" and "4" give "124", so a caller needs the first count to split
  // the answer again.
  return (inputText1 ? inputText1->Text() : "") + (inputText2 ? inputText2->Text() : "");
}

void ModalInput::Close(int pVal) {
  if (closed_) return;
  // Set before the callback runs, so a callback that closes the modal again returns at once
  // instead of reporting twice.
  closed_ = true;
  val = pVal;
  if (content) content->groupAlpha = 0;
  // Runs while the labels still hold their digits, so the caller can use GetInputAnswer from
  // within it.
  if (callback) callback(val);
  SetShowingModal(false);
  GetObject().Destroy();
  if (auto* presenter = GetWorld().FindComponent<DialogController>();
      presenter && (presenter->ShowingOptions || presenter->ShowingDialog))
    presenter->ClickEmpty();
  Tools::ShowBackButton();
}

LOOSE_ENDS_HANDLERS(ModalInput, engine::Component, ClickButton, ClickInput1, ClickInput2, ForceClose)

}  // namespace game
