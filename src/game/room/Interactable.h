// A hotspot of a room: a click runs what the scene binds to it, or, while an item from the briefcase is chosen,
// tries that item on it; a press held a moment names it in the corner text.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class GridManager;

class Interactable : public engine::Component {
 public:
  static constexpr float HOLD_TIME = 0.2f;

  void OnCreate() override;
  void OnFirstFrame() override;
  uint32_t PointerKinds() const override { return engine::kPressKinds; }
  void OnPointer(const engine::PointerEvent& event) override;
  const engine::HandlerTable* Handlers() const override;

  void OnPointerClick(const engine::PointerEvent& event);
  void OnPointerDown(const engine::PointerEvent& event);
  void OnPointerUp(const engine::PointerEvent& event);
  void DoCombination();
  void ShowCornerText();
  void CleanCornerText();
  std::string GetStringName(const std::string& name) const;
  const std::string& Name() const;

  // The scene's text key of the hotspot's name; empty: the object's name.
  std::string key;
  bool grabable = false;
  bool disabled = false;
  bool isArrow = false;
  double time = 0;
  engine::Handle<GridManager> gridManager;

  // The last press came with two or more fingers down; a handled click happened this frame.
  static inline bool multitouch = false;
  static inline bool click = false;
  // Raised while a room plays something that must not be disturbed (a vehicle on the move): no hotspot takes a click.
  static inline bool blocked = false;

 private:
  GridManager* Grid();
};

}  // namespace game
