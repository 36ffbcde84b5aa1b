// What every menu screen shares: Escape answered by the screen's back action, but never by a press that closed a
// question and never once the screen has begun loading a room; a hover sound and look for its buttons; and small
// helpers to find its objects and set their words.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Object.h"

namespace frontend {

class MenuScreen : public engine::Component {
 public:
  void OnFrame() override;
  void OnLateFrame() override;

  // The screen has begun a room's load: Escape and the exit no longer act.
  bool Loading() const { return loading_; }

 protected:
  // The screen's answer to Escape.
  virtual void OnEscape() {}
  // The pointer entered or left one of the screen's buttons.
  virtual void OnHover(engine::Object& button, bool entered);

  // Closes the coming-soon notice when it is open; false when there is none.
  bool CloseComingSoon();

  // Loads a room through the loading panel, once.
  void BeginLoad(const std::string& scene);

  engine::Object* Child(std::string_view name) const;
  engine::Label* LabelOf(std::string_view name) const;
  void SetText(std::string_view object, const std::string& text) const;
  void SetKey(std::string_view object, const std::string& key) const;
  void SetActive(std::string_view object, bool active) const;

 private:
  engine::Handle<engine::Object> hovered_;
  bool loading_ = false;
  bool questionShownLastFrame_ = false;
  engine::Color baseColor_;
};

}  // namespace frontend
