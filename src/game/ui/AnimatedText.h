// Typed text: the pager's pages and the hospital terminal type their words one character at a time, like a
// teleprinter, and wipe them the same way. It steps with the engine's fixed step, at most one character a step.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class Label;
}

namespace game {

class AnimatedText : public engine::Component {
 public:
  using Action = std::function<void()>;
  static constexpr float SPEED = 0.0001f;
  static inline bool animating = false;

  void OnCreate() override;
  void OnFixedStep() override;

  // A show types value after what the label holds; callers empty the label first where it holds text.
  void Show(std::string_view val, Action action);
  void Show(std::string_view val, std::span<const std::string> parameters, Action action);
  void Show(std::string_view val, float speed);
  void Show(std::string_view val, std::span<const std::string> parameters, Action action, float speed);
  void Show(std::string_view val, float speed, Action action);
  // The text whose key is the label object's name.
  void Show(Action action);
  // The current value, after SetParam.
  void ShowParamed(Action action);

  void SetParam(std::string_view param);
  void SetParams(std::span<const std::string> parameters);
  void SetText(std::string_view text, std::span<const std::string> parameters);
  void SetText(std::string_view text);
  void RestoreText();
  void Hide();
  // Stops typing or wiping where it is, the callback unrun.
  void Stop();

  bool Showing() const { return showing; }
  bool Hiding() const { return hiding; }
  const std::string& Value() const { return value; }

 private:
  engine::Label* uiText = nullptr;
  void Begin(std::string text, Action action, float pace);
  std::string KeyText() const;

  std::string value;
  std::string tempContent;
  Action callbackEnd;
  float time = 0;
  size_t i = 0;
  size_t j = 0;
  bool showing = false;
  bool hiding = false;
  float speed = SPEED;
};

}  // namespace game
