/*
 * Edits a text value while the field has the focus and redraws the label from it. OnFrame gathers
 * typed characters and Backspace into one new value, SetValue stores it and tells the listener,
 * and Show derives label, caret and hint from the current state. The value is handled as UTF-8, so
 * the limit and Backspace go by whole code points, not bytes.
 */
#include "game/ui/InputField.h"

#include <charconv>
#include <cmath>

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/TypedText.h"
#include "engine/World.h"

namespace game {

namespace {

constexpr float kBlinkPeriod = 1.0f;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx: é is C3 A9, and A9 & C0
// gives 80.
bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

}  // namespace

LOOSE_ENDS_HANDLERS(InputField, engine::Component, Focus, FocusInput, Blur)

void InputField::OnCreate() {
  engine::Object& o = GetObject();
  if (const std::string_view limit = o.attributes.Field("max"); !limit.empty())
    std::from_chars(limit.data(), limit.data() + limit.size(), characterLimit);
  if (const std::string_view digits = o.attributes.Field("digits"); !digits.empty()) digitsOnly = digits == "true";
  if (engine::Object* text = o.FindDeep("Text")) text_ = text->GetInChildren<engine::Label>();
  placeholder_ = o.FindDeep("Placeholder");
  // The caret is typed after the text, where it always stands at the right place.
  if (engine::Object* caret = o.FindDeep("Caret")) caret->SetActive(false);
  Show();
}

void InputField::Focus() {
  focused_ = true;
  blink_ = 0;
  Show();
}

void InputField::Blur() {
  focused_ = false;
  Show();
}

// Takes the value as given, neither filtered nor cut to the limit, and tells the listener even if
// it is the same as before.
void InputField::SetValue(std::string value) {
  value_ = std::move(value);
  Show();
  if (onValueChanged) onValueChanged(value_);
}

size_t InputField::Length() const {
  size_t n = 0;
  for (const char c : value_)
    if (!IsContinuation(static_cast<unsigned char>(c))) ++n;
  return n;
}

std::string InputField::Filter(const std::string& typed) const {
  std::string kept;
  size_t length = Length();
  for (size_t i = 0; i < typed.size();) {
    size_t end = i + 1;
    while (end < typed.size() && IsContinuation(static_cast<unsigned char>(typed[end]))) ++end;
    const std::string character = typed.substr(i, end - i);
    i = end;
    // The count includes what the field already holds: with a limit of 4 and "123" in it, typing
    // "45" keeps only "4".
    if (static_cast<int>(length) >= characterLimit) break;
    const unsigned char first = static_cast<unsigned char>(character[0]);
    if (first < 0x20 || first == 0x7F) continue;  // control characters have no place in a field
    if (digitsOnly && (character.size() != 1 || first < '0' || first > '9')) continue;
    kept += character;
    ++length;
  }
  return kept;
}

void InputField::OnFrame() {
  if (!focused_) return;
  engine::InputState& input = GetWorld().MutableInput();
  std::string next = value_;
  if (!engine::TypedText::thisFrame.empty()) {
    next += Filter(engine::TypedText::thisFrame);
    // Emptied once taken, so that nothing updated later in the frame reads the same text again.
    engine::TypedText::thisFrame.clear();
  }
  if (input.Down(engine::Key::Backspace)) {
    input.Consume(engine::Key::Backspace);
    while (!next.empty() && IsContinuation(static_cast<unsigned char>(next.back()))) next.pop_back();
    // The continuation bytes are gone by now; this removes the first byte, so that é goes as a
    // whole.
    if (!next.empty()) next.pop_back();
  }
  if (next != value_) {
    blink_ = 0;
    SetValue(std::move(next));
  }
  blink_ += GetWorld().DeltaTime();
  const bool caret = std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod / 2;
  // The label is set again only when the caret flips, twice in each blink period.
  if (caret != caretShown_) Show();
}

void InputField::Show() {
  caretShown_ = focused_ && std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod / 2;
  if (text_) text_->SetText(caretShown_ ? value_ + "|" : value_);
  if (placeholder_) placeholder_->SetActive(value_.empty() && !focused_);
}

}  // namespace game
