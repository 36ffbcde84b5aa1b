// A few lines typed one after the other, like a telex coming in: each line's key in turn, a short breath between
// lines and a longer one before a new sentence; the last line stays. Its backdrop and words fade in and out together.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace game {

class AnimatedText;

class MultiAnimatedText : public engine::Component {
 public:
  // The breath between two lines of one sentence.
  static constexpr float kLinePause = 0.3f;

  void OnCreate() override;
  const engine::HandlerTable* Handlers() const override;

  void Show();
  void Show(float speed);
  // The current line at once, with no typing.
  void ShowStatic();
  void FadeIn();
  void FadeOut();
  int Index() const { return index; }

  // Field "keys": the lines' text keys, separated by commas. "lineDelay": the pause before a new sentence.
  // "textContainer": the name of the backdrop's object. "avoidFadeOut": the last line is never faded away.
  std::vector<std::string> keys;
  float lineDelay = 1;
  bool avoidFadeOut = false;

 private:
  void EndLine();
  engine::Routine Next(float pause);
  engine::Routine Last();
  void DoShowNext();
  void EndText();
  std::string LineText() const;

  AnimatedText* subs = nullptr;
  engine::Handle<engine::Object> textContainer;
  int index = 0;
};

}  // namespace game
