// The yes/no modal of the menus, the hint offer and the account screens: a title, a body and two stamped buttons
// on a sheet of fax paper. With no callback at all it is a notice with one centred button.
#pragma once

#include <string_view>

#include "game/modal/ModalBase.h"

namespace engine {
class Label;
}

namespace game {

class GenericUIModal : public ModalBase {
 public:
  static inline bool Showing = false;
  static constexpr std::string_view kTemplate = "Prefabs/Common/GenericUIModal";
  static constexpr float kSingleButtonX = -116;

  void OnCreate() override;
  void OnFrame() override;
  const engine::HandlerTable* Handlers() const override;

  // The buttons read "Yes" and "No".
  void Show(std::string_view pTitle, std::string_view pBody, Action posCallback);
  void Show(std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
            std::string_view pButTextNegative, Action posCallback, Action negCallback);
  void ConfigureForExit();
  void OnClickPositive();
  void OnClickNegative();
  void ClosedPanel();
  void Close();
  void Destroy();

  engine::Label* body = nullptr;
  engine::Label* title = nullptr;
  engine::Label* butPositiveText = nullptr;
  engine::Label* butNegativeText = nullptr;
  engine::Object* buttonPos = nullptr;
  engine::Object* buttonNeg = nullptr;
  Action possitiveCallback;
  Action negativeCallback;
  Action closeCallback;

 private:
  bool closing_ = false;
};

}  // namespace game
