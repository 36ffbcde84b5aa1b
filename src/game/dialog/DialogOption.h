// One choice of an option menu: its label lights up under the pointer and, clicked, starts the choice's dialog.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Tween.h"
#include "game/text/OptionDialog.h"

namespace game {

class DialogController;

class DialogOption : public engine::Component {
 public:
  static constexpr float kHoverSeconds = 0.3f;

  void OnCreate() override;
  void OnActivate() override;
  uint32_t PointerKinds() const override;
  void OnPointer(const engine::PointerEvent& event) override;

  // The choice shown in this slot, set by the presenter.
  std::shared_ptr<OptionLine> optionLine;
  engine::Handle<engine::Label> valueText;
  engine::Handle<DialogController> dialogController;

  void SetColorAtOnce(engine::Color color);

 private:
  void FadeTo(engine::Color color);
  engine::Handle<engine::Tween> fade_;
};

}  // namespace game
