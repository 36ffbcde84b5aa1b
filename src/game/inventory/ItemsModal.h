// The item viewer: a manila folder over the room with the item's picture, its name, what the fixer makes of it,
// and two buttons, one for a hint and one to close.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace game {

class ItemsModal : public engine::Component {
 public:
  static constexpr std::string_view TEMPLATE = "Prefabs/Common/ItemModal";

  void OnFrame() override;
  const engine::HandlerTable* Handlers() const override;

  void Show(const std::string& item, const std::string& title, const std::string& body, const std::string& hintText,
            const std::string& closeText, std::function<void()> hintAction);
  void ClickHint();
  // The close button: its click, then Close; Escape and the backdrop close without a sound.
  void ClickClose();
  void Close();

  static bool Showing();

 private:
  std::function<void()> hintAction_;
};

}  // namespace game
