// The item viewer: a manila folder over the room with the item's picture, its name, what the fixer makes of it,
// and two stamped buttons, one for a hint and one to close. It is a question like the menus' yes/no modal, except
// that it shuts at once, without the backdrop's fade, and leaves the advert banner alone.
#pragma once

#include <string>
#include <string_view>

#include "game/modal/QuestionModal.h"

namespace game {

class ItemsModal : public QuestionModal {
 public:
  static constexpr std::string_view TEMPLATE = "Prefabs/Common/ItemModal";

  void OnCreate() override;

  void Show(const std::string& item, std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
            std::string_view pButTextNegative, Action posCallback, Action negCallback = {});

  // A viewer is open and not on its way out; a scene change that takes it away leaves no flag behind.
  static bool Showing();

 protected:
  void SetShowing(bool) override {}
};

}  // namespace game
