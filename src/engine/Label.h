// A text on screen: a speech line, a button's caption, a paper's typed words. It wraps and, when allowed, shrinks
// to fit its box, and reports when its text does not fit.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/TextStyle.h"

namespace engine {

class Label : public Component {
 public:
  // Turns a text key into the words shown; the game sets it once for all labels.
  using Lookup = std::function<std::string(const std::string& key)>;
  static void SetLookup(Lookup lookup);
  // Called when a label's text overflows its box (play scripts fail on it).
  static void SetOverflowReport(std::function<void(const Label&)> report);
  // Adjusts every label's look to the language it is read in (no bold where a script has none); set by the game.
  using StyleRule = std::function<void(TextStyle&)>;
  static void SetStyleRule(StyleRule rule);
  // A text too long for its box at its size shrinks down to this share of it (or to the style's own smallest size,
  // when that is smaller) before it counts as overflowing.
  static constexpr float kShrinkFloor = 0.62f;

  void OnCreate() override;
  void Draw(DrawList& list, const Affine& transform, float alpha) const override;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  void SetKey(const std::string& key);  // looks the key up
  void SetKeyOnCreate(std::string key) { key_ = std::move(key); }
  const std::string& Key() const { return key_; }
  TextStyle style;
  Box box;
  // Characters shown so far, for typed text; negative shows all.
  int visibleCharacters = -1;
  // The size used after shrinking, and whether the text fits at all.
  float FittedSize() const;
  bool Overflows() const;
  // The style as drawn: the label's own with the language's rule applied.
  TextStyle ShownStyle() const;

 private:
  // The style a label is drawn with, shrunk (and for a one-line label, wrapped) as far as its text needs.
  struct Fit {
    TextStyle style;
    bool fits = true;
  };
  Fit Fitted() const;

  std::string text_;
  std::string key_;
};

}  // namespace engine
