// What every pop-up window shares: a "Panel" over the scene with a dark "Backdrop" and the content "Panel/Content"
// fading as one group, the stamped buttons' hover feedback, and the sounds of the menu controller. A modal is
// instantiated from its template over the current scene and destroyed once it has faded out.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "game/sound/Clips.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace game {

class CanvasGroupFader;

class ModalBase : public engine::Component {
 public:
  using Action = std::function<void()>;
  static constexpr float kBackdropFade = 0.35f;

  void OnCreate() override;

  engine::Object* Panel() const;
  engine::Object* Content() const;
  engine::Object* Backdrop() const;
  CanvasGroupFader* canvasGroupFader = nullptr;
  engine::Color redcolor = engine::Color::FromHex("#AE0103");

  void ButtonPointerEnter(engine::Label& text);
  void ButtonPointerExit(engine::Label& text);

 protected:
  // Fades the backdrop's alpha; onComplete runs on the tween's completion, a 0 s fade at the next tween update.
  void FadeBackdrop(float alpha, float seconds, Action onComplete = {});
  // Moves the content to x = trunc(-0.25 × the modal's width), to leave the right half to a banner.
  void MoveContentLeft();
  engine::Label* LabelAt(std::string_view path) const;
  static void PlayMenuSound(Clip MenuControllerClip);
  // Used an Escape press: nothing after the modal in this frame acts on it, nor on its release.
  bool TakeEscape();
};

}  // namespace game
