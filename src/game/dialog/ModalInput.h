// The number pad that asks the player for a number in two parts, such as a wagon and a seat: a title, two captioned
// fields of a fixed count of digits, a keypad with delete, cancel and confirm, and the keyboard's digits. It reports
// 1 when confirmed with both fields full and 0 when closed without; the caller then reads the digits.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Tween.h"

namespace game {

class ModalInput : public engine::Component {
 public:
  static constexpr std::string_view TEMPLATE = "Prefabs/Train/ModalInput";
  static constexpr int BUTTON_CORRECT = -1;
  static constexpr int BUTTON_CANCEL = -2;
  static constexpr int BUTTON_BACKSPACE = -3;

  void OnCreate() override;
  void OnFrame() override;
  const engine::HandlerTable* Handlers() const override;

  void Show(const std::string& titleText, const std::string& caption1, const std::string& caption2, int count1,
            int count2, std::function<void(int)> pCallback);
  // The digits of field 1 followed by those of field 2.
  std::string GetInputAnswer() const;
  void ClickButton(int num);
  void ClickInput1();
  void ClickInput2();
  void Close(int pVal);
  void ForceClose() { Close(0); }

  engine::Handle<engine::Label> title;
  engine::Handle<engine::Label> inputField1, inputField2;
  engine::Handle<engine::Label> inputText1, inputText2;
  engine::Handle<engine::Object> cursor1, cursor2;
  engine::Handle<engine::Object> content;
  engine::Handle<engine::Label> fucusedInputText;
  int nums1 = 0, nums2 = 0;
  std::function<void(int)> callback;
  int val = 0;

 private:
  engine::Handle<engine::Tween> Blink(engine::Object* cursor);
  void Focus(int field);

  engine::Handle<engine::Tween> blinkingSequence1, blinkingSequence2;
  bool closed_ = false;
};

}  // namespace game
