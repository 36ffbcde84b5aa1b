/*
 * Types a text into the object's label one character at a time, and can blank it again the same
 * way. The Show overloads prepare the words and meet in Begin, which resets the progress;
 * OnFixedStep then does the work and calls the end action. value holds the full text for typing,
 * blanking and filling parameters. Typing counts bytes in i, while blanking counts characters in
 * j, because blanking changes the byte length of what is shown.
 */
#include "game/ui/AnimatedText.h"

#include <spdlog/spdlog.h>

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/text/TextFormat.h"

namespace game {

namespace {

// The length in bytes of the UTF-8 character that starts at text[at].
size_t CharLength(const std::string& text, size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  // The lead byte tells the length: 0xC3, which starts "é", gives 2. at must be the start of a
  // character. The limit below keeps a character cut off at the end from reaching past the text.
  size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  return std::min(n, text.size() - at);
}

size_t ByteOffset(const std::string& text, size_t character) {
  size_t at = 0;
  // Stops at the end of the text when there are fewer characters than asked for. In "éa",
  // character 1 starts at byte 2.
  for (; character > 0 && at < text.size(); --character) at += CharLength(text, at);
  return at;
}

size_t CharCount(const std::string& text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); at += CharLength(text, at)) ++count;
  return count;
}

std::string Formatted(std::string_view text, std::span<const std::string> parameters) {
  if (parameters.empty()) return std::string(text);
  try {
    return FormatText(text, parameters);
  } catch (const TextFormatError& e) {
    // A bad placeholder costs only the filling: the text is still shown, with its placeholders.
    spdlog::error("Typed text \"{}\": {}", text, e.what());
    return std::string(text);
  }
}

}  // namespace

void AnimatedText::OnCreate() {
  uiText = GetObject().Get<engine::Label>();
}

std::string AnimatedText::KeyText() const {
  if (!uiText) return GetObject().Name();
  // The label looks its own name up, then gets its words back.
  const std::string before = uiText->Text();
  uiText->SetKey(GetObject().Name());
  std::string words = uiText->Text();
  uiText->SetText(before);
  return words;
}

void AnimatedText::Begin(std::string text, Action action, float pace) {
  if (!uiText) uiText = GetObject().Get<engine::Label>();
  value = std::move(text);
  tempContent = value;
  callbackEnd = std::move(action);
  speed = pace;
  i = 0;
  time = 0;
  showing = true;
}

void AnimatedText::Show(std::string_view val, Action action) {
  Begin(std::string(val), std::move(action), SPEED);
}
void AnimatedText::Show(std::string_view val, std::span<const std::string> parameters, Action action) {
  Begin(Formatted(val, parameters), std::move(action), SPEED);
}
void AnimatedText::Show(std::string_view val, float pace) {
  Begin(std::string(val), {}, pace);
}
void AnimatedText::Show(std::string_view val, std::span<const std::string> parameters, Action action, float pace) {
  Begin(Formatted(val, parameters), std::move(action), pace);
}
void AnimatedText::Show(std::string_view val, float pace, Action action) {
  Begin(std::string(val), std::move(action), pace);
}
void AnimatedText::Show(Action action) {
  Begin(KeyText(), std::move(action), SPEED);
}
void AnimatedText::ShowParamed(Action action) {
  Begin(value, std::move(action), SPEED);
}

void AnimatedText::SetParam(std::string_view param) {
  // Each call fills the first "_" left: "_ of _" with "2" and then "5" becomes "2 of 5". The
  // result stays in value, where ShowParamed takes it.
  if (const size_t at = value.find('_'); at != std::string::npos) value.replace(at, 1, param);
  if (uiText) uiText->SetText(value);
}

void AnimatedText::SetParams(std::span<const std::string> parameters) {
  for (const std::string& p : parameters) SetParam(p);
  if (uiText) uiText->SetText(value);
}

void AnimatedText::SetText(std::string_view text, std::span<const std::string> parameters) {
  if (uiText) uiText->SetText(Formatted(text, parameters));
}

void AnimatedText::SetText(std::string_view text) {
  if (uiText) uiText->SetText(std::string(text));
}

void AnimatedText::RestoreText() {
  // Looking the key up again brings back the placeholders that SetParam has used up.
  value = KeyText();
  if (uiText) uiText->SetText(value);
}

void AnimatedText::Hide() {
  hiding = true;
  j = 0;
  time = 0;
}

// Leaves the label as it stands and does not run the end action.
void AnimatedText::Stop() {
  if (showing) animating = false;
  showing = hiding = false;
}

void AnimatedText::OnFixedStep() {
  if (!uiText) return;
  const float step = engine::World::kFixedStep;
  if (showing) {
    animating = true;
    time += step;
    // At most one character is added in a step, and time restarts from 0. With a step of 0.02 and
    // a speed of 0.05, a character comes every third step, or 0.06.
    if (time >= speed && i < value.size()) {
      const size_t n = CharLength(value, i);
      uiText->SetText(uiText->Text() + value.substr(i, n));
      i += n;
      time = 0;
    }
    // An empty value ends here in the first step, so its end action still runs.
    if (i >= value.size()) {
      uiText->SetText(value);
      animating = false;
      showing = false;
      if (callbackEnd) {
        // The action may call Show, which replaces callbackEnd; the copy keeps the running one
        // alive. showing is cleared beforehand, so a new Show is not undone.
        const Action end = callbackEnd;
        end();
      }
    }
  } else if (hiding) {
    // j counts characters: a blanked character leaves one space, however many bytes it took.
    time += step;
    const size_t length = CharCount(value);
    if (time >= speed && j < length) {
      std::string shown = uiText->Text();
      const size_t at = ByteOffset(shown, j);
      // Line breaks are kept, so the remaining words stay on their lines.
      if (at < shown.size() && shown[at] != '\n') shown.replace(at, CharLength(shown, at), " ");
      uiText->SetText(shown);
      ++j;
      time = 0;
    }
    if (j >= length) {
      uiText->SetText("");
      hiding = false;
    }
  }
}

}  // namespace game
