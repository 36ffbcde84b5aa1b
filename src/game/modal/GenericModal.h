// A picture modal: a map, a timetable, the coming-soon panel of the menus. It shows one picture over the darkened
// scene and closes on a click; a dialog that was showing goes on as after a click outside it.
#pragma once

#include <string_view>

#include "game/modal/ModalBase.h"

namespace game {

class GenericModal : public ModalBase {
 public:
  static inline bool Showing = false;
  static constexpr std::string_view kComingSoonTemplate = "Prefabs/Common/ComingSoonModal";
  static constexpr std::string_view kComingSoonName = "ComingSoonModal";
  // A picture modal draws above the overlay, the briefcase and its viewer (layers 5 to 9), whose document it may
  // show, and below the pause and the question modals (20 and up), which may open over it.
  static constexpr int SORTING_ORDER = 10;

  void OnCreate() override;
  const engine::HandlerTable* Handlers() const override;

  void Show();
  // The picture "Sprites/<mission>/Modals/<name>", at its size or the one given.
  void Show(std::string_view name);
  void Show(std::string_view name, float width, float height);
  void Close();
  void Destroy();
  void ClickComingSoonLink();
};

}  // namespace game
