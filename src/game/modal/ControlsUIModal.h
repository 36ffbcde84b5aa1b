// The controls help: a card that says which click and which key does what. It opens over the options and hands
// back to them when it closes.
#pragma once

#include <string_view>

#include "game/modal/ModalBase.h"

namespace game {

class ControlsUIModal : public ModalBase {
 public:
  static inline bool Showing = false;
  static constexpr std::string_view kTemplate = "Prefabs/Common/ControlsUIModal";

  void OnCreate() override;
  void OnFrame() override;
  const engine::HandlerTable* Handlers() const override;

  void Show() { Show(0, Action{}); }
  void Show(float speed) { Show(speed, Action{}); }
  void Show(float speed, bool) { Show(speed, Action{}); }
  void Show(float speed, Action pCloseCallback);
  void EndFadeIn();
  void Close();
  void Destroy();
  void ClickBack();

  Action closeCallback;
};

}  // namespace game
