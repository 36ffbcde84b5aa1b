// A field the player types into, such as an e-mail address or a four-digit code: a tap gives it the focus, typed
// text and Backspace change its value while it has it, a caret blinks after the last character, and a hint shows
// while it is empty. Its object holds the labels "Text" (left aligned) and "Placeholder"; the fields "max"
// (characters) and "digits" ("true": only 0 to 9 are taken) are set in the template.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Label;
}

namespace game {

class InputField : public engine::Component {
 public:
  void OnCreate() override;
  void OnFrame() override;
  const engine::HandlerTable* Handlers() const override;

  void Focus();
  void FocusInput() { Focus(); }
  void Blur();
  bool Focused() const { return focused_; }
  const std::string& Value() const { return value_; }
  void SetValue(std::string value);

  int characterLimit = 254;
  bool digitsOnly = false;
  // Runs after every change of the value.
  std::function<void(const std::string&)> onValueChanged;

 private:
  void Show();
  // Keeps what the field may hold of `typed`: whole characters, digits only when asked.
  std::string Filter(const std::string& typed) const;
  size_t Length() const;

  std::string value_;
  bool focused_ = false;
  engine::Label* text_ = nullptr;
  engine::Object* placeholder_ = nullptr;
  float blink_ = 0;
  bool caretShown_ = false;
};

}  // namespace game
