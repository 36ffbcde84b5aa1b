// The options: the three volumes, the language, whether dialog lines wait for a click, the credits. The full
// modal is the options screen of the menus, which cannot be closed in place and goes back to the main menu; the
// simple one opens from the pause over a room with music, effects and back, and goes back to the pause.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/modal/ModalBase.h"

namespace engine {
class Label;
}

namespace game {

class UISlider;

class ConfigurationModal : public ModalBase {
 public:
  static inline bool Showing = false;
  static constexpr std::string_view kTemplate = "Prefabs/Common/ConfigurationModal";
  static constexpr std::string_view kSimpleTemplate = "Prefabs/Common/SimpleConfigurationModal";
  static constexpr int kLanguageCount = 13;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::HandlerTable* Handlers() const override;

  void Show() { Show(0, Action{}); }
  void Show(float speed) { Show(speed, Action{}); }
  void Show(float speed, bool pAvoidClose);
  void Show(float speed, Action pCloseCallback);
  void EndFadeIn();
  void Close();
  void DestroyModal();

  void GoBack();
  void OnClickBack();
  void OnClickBackSilence() { GoBack(); }
  void OnClickPanel();
  void BackToMenu();
  void OnClickCredits();
  void OnClickControls();
  void OnCloseControls();

  void OnClickLangLeft();
  void OnClickLangRight();
  void UpdateLanguage();
  // The carousel place of the stored language: 0 for a code that is not one of the 13.
  int GetDefaultIndex() const;
  // Whether the language at this place has its text table; English always has.
  bool HasTexts(int place) const;

  void SliderMusicChanged();
  void SliderSfxChanged();
  void SliderVoicesChanged();
  void OnDialogsChanged();
  void OnToggleChanged();
  void DoubleClickChangeFullscreen() { OnToggleChanged(); }

  UISlider* sliderMusic = nullptr;
  UISlider* sliderSfx = nullptr;
  UISlider* sliderVoices = nullptr;
  engine::Label* language = nullptr;
  engine::Label* fullscreen = nullptr;
  engine::Label* dialogs = nullptr;
  engine::Object* resolutionContainer = nullptr;
  engine::Object* fullscreenContainer = nullptr;
  engine::Object* volumeVoicesContainer = nullptr;
  engine::Object* controlsButton = nullptr;
  engine::Object* backButton = nullptr;
  std::array<std::string_view, kLanguageCount> languages{};
  Action closeCallback;
  int index = 0;
  bool avoidClose = false;

 private:
  void Step(int by);
};

}  // namespace game
