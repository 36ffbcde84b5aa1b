// The pause in a room: a manila folder on the desk with resume, options, the mission briefing and the main menu.
// The game controller opens it (Escape, or the game coming back to the foreground) and closes it on Escape.
#pragma once

#include <string_view>

#include "game/modal/ModalBase.h"

namespace game {

class PauseModal : public ModalBase {
 public:
  static inline bool showing = false;
  static constexpr std::string_view kTemplate = "Prefabs/Common/PauseModal";

  void OnCreate() override;
  const engine::HandlerTable* Handlers() const override;

  void Show() { Show(Action{}); }
  void Show(Action pCloseCallback);
  void EndShow() { fading = false; }
  // Refused while the modal is still opening; the close callback runs before it returns.
  void Close();
  void Destroy();

  void ClickResume();
  void ClickOptions();
  void MainMenu();
  void MissionDetails();
  void CleanGameplay();

  bool fading = false;
  Action closeCallback;

 private:
  void Leave(std::string_view scene);
};

}  // namespace game
