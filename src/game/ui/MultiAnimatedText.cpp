/*
 * Types a list of text keys through the AnimatedText on the same object, handing it EndLine as the
 * end callback. EndLine moves on to the next key and starts a pause, after which DoShowNext
 * empties the label and types again, so the lines form a chain of callbacks and routines. The
 * index never goes back: once it is at the last line, another Show types that line again.
 */
#include "game/ui/MultiAnimatedText.h"

#include <cctype>
#include <charconv>

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/room/Fades.h"
#include "game/text/Texts.h"
#include "game/ui/AnimatedText.h"

namespace game {

LOOSE_ENDS_HANDLERS(MultiAnimatedText, engine::Component, ShowStatic, FadeIn, FadeOut)

namespace {

constexpr float kTypingSpeed = 0.05f;

}  // namespace

void MultiAnimatedText::OnCreate() {
  subs = GetObject().Get<AnimatedText>();
  const engine::ObjectAttributes& a = GetObject().attributes;
  std::string_view list = a.Field("keys");
  while (!list.empty()) {
    const size_t comma = list.find(',');
    // With no comma left this takes the whole rest. Blanks are trimmed and empty parts dropped, so
    // "a, ,b" gives the keys "a" and "b".
    std::string_view key = list.substr(0, comma);
    while (!key.empty() && key.front() == ' ') key.remove_prefix(1);
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    if (!key.empty()) keys.emplace_back(key);
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
  }
  if (const std::string_view delay = a.Field("lineDelay"); !delay.empty())
    std::from_chars(delay.data(), delay.data() + delay.size(), lineDelay);
  avoidFadeOut = a.Field("avoidFadeOut") == "true";
  if (const std::string_view backdrop = a.Field("textContainer"); !backdrop.empty())
    textContainer = GetWorld().SceneRoot().FindDeep(backdrop);
}

std::string MultiAnimatedText::LineText() const {
  if (index < 0 || index >= static_cast<int>(keys.size())) return {};
  return Tools::GetString(keys[static_cast<size_t>(index)]);
}

void MultiAnimatedText::Show() {
  Show(kTypingSpeed);
}

void MultiAnimatedText::Show(float speed) {
  if (!subs || keys.empty()) return;
  subs->Show(LineText(), speed, [this] { EndLine(); });
}

void MultiAnimatedText::ShowStatic() {
  // No callback is passed here, so EndLine does not run and the index stays where it is.
  if (subs) subs->SetText(LineText());
}

void MultiAnimatedText::EndLine() {
  if (index < static_cast<int>(keys.size()) - 1) {
    ++index;
    const std::string next = LineText();
    // The first letter of the coming line chooses the pause: "The" waits lineDelay, "and" waits
    // kLinePause.
    const bool sentence = !next.empty() && std::isupper(static_cast<unsigned char>(next.front()));
    Start(Next(sentence ? lineDelay : kLinePause));
    return;
  }
  Start(Last());
}

engine::Routine MultiAnimatedText::Last() {
  // Leaves the last line up for lineDelay before it may fade.
  co_await engine::Seconds(lineDelay);
  EndText();
}

engine::Routine MultiAnimatedText::Next(float pause) {
  co_await engine::Seconds(pause);
  DoShowNext();
}

void MultiAnimatedText::DoShowNext() {
  if (!subs) return;
  // A show types after what the label holds, so the line before has to go first.
  subs->SetText("");
  Show(kTypingSpeed);
}

// The last line stays on screen unless the text is to go with its backdrop.
void MultiAnimatedText::EndText() {
  if (!avoidFadeOut && textContainer) FadeOut();
}

void MultiAnimatedText::FadeIn() {
  if (textContainer) Tools::FadeInUIImage(*textContainer, 0.2f);
  Tools::FadeInUIImage(GetObject(), 0.2f);
}

void MultiAnimatedText::FadeOut() {
  if (textContainer) Tools::FadeOutUIImage(*textContainer, 1);
  Tools::FadeOutUIImage(GetObject(), 1);
}

}  // namespace game
