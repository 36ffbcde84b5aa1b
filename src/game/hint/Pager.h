// The hint pager: a small device that beeps onto the desk with one message on its screen, a hint or a page of the
// tutorial, over a half-dark room. A click puts it away; the pause destroys it at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Label.h"

namespace game {

class AnimatedText;

class Pager : public engine::Component {
 public:
  static constexpr std::string_view TEMPLATE = "Prefabs/Pager";
  static constexpr float kPanelAlpha = 0.5f;
  static constexpr float kPanelSeconds = 0.35f;
  static constexpr float kContentSeconds = 0.25f;
  static constexpr float kBriefcaseSeconds = 0.6f;

  void OnCreate() override;
  uint32_t PointerKinds() const override;
  void OnPointer(const engine::PointerEvent& event) override;
  const engine::HandlerTable* Handlers() const override;

  // Shows a text: a localisation key (a missing text shows the key), or with isKey false the text itself.
  void Show(bool pLogic, bool isKey, const std::string& pContentKey, std::function<void()> callback);
  void Show(bool pLogic, const std::string& pContentKey) { Show(pLogic, true, pContentKey, {}); }
  void Show(bool pLogic, bool isKey, const std::string& pContentKey) { Show(pLogic, isKey, pContentKey, {}); }
  void Show(bool pLogic, const std::string& pContentKey, std::function<void()> callback) {
    Show(pLogic, true, pContentKey, std::move(callback));
  }
  void Show(bool pLogic, const std::string& pContentKey, bool pCloseInit, std::function<void()> callback) {
    closeInit = pCloseInit;
    Show(pLogic, true, pContentKey, std::move(callback));
  }

  // A page of the tutorial or a one-off message: the pager beeps in, a click puts it away, then onClose runs.
  static Pager* ShowPage(std::string_view key, std::function<void()> onClose = {});

  void Click();
  void Close();
  void CloseToBriefcase();
  void Destroy();

  engine::Handle<engine::Label> body;
  engine::Handle<engine::Object> panel;    // the backdrop over the room
  engine::Handle<engine::Object> content;  // the device itself
  std::string currentKey;
  bool logic = true;
  bool closing = false;
  int keyPos = 1;
  bool closeInit = false;
  std::function<void()> mCallback;
  static inline bool showing = false;

 private:
  void ShowText(const std::string& text);
  // The body's typing, for the tutorial's numbered pages.
  AnimatedText* Typing();
};

// Upper case for the scripts the game is written in: Latin with its accents, Greek and Cyrillic; others unchanged.
std::string ToUpperText(std::string_view text);

}  // namespace game
