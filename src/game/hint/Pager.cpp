/*
 * Shows one message over a dimmed room and takes it away again, with its text turned to upper case
 * one code point at a time. Show fades the backdrop and the device in; a click then either closes
 * the pager or, when logic is false, steps through numbered pages whose position is kept in the
 * preferences. Close and CloseToBriefcase both end in Destroy, which takes back the modal flag
 * that Show raised. The closing flag makes clicks during the fade count for nothing.
 */
#include "game/hint/Pager.h"

#include <spdlog/spdlog.h>

#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/dialog/DialogHooks.h"
#include "game/state/Tools.h"
#include "game/text/Texts.h"
#include "game/ui/AnimatedText.h"

namespace game {

namespace {

void SetShowingModal(bool showing) {
  if (dialogHooks().setShowingModal) dialogHooks().setShowingModal(showing);
}

// Code points of a UTF-8 text, and back.
std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length of the sequence: 0x41 stands alone, 0xC3 starts two bytes,
    // 0xE2 three and 0xF0 four. The text is expected to be valid UTF-8.
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The mask strips the length marker from the lead byte. For C3 A9 it is 0x7F >> 2 = 0x1F,
    // leaving 3; the next byte adds its low six bits, 0x29, and the result is 0xE9.
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    // The second condition keeps a text cut off in mid-character from being read past its end.
    for (int k = 1; k < length && i + static_cast<size_t>(k) < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(length);
  }
  return out;
}

std::string Encode(std::u32string_view text) {
  std::string out;
  for (const char32_t cp : text) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

// Maps one code point to one, so the number of characters stays the same. In the first group the
// capital lies 0x20 lower, as 0xE9 becomes 0xC9. The division sign 0xF7 is left out because it is
// no letter, and 0x3C2 because 0x3A2 is not an assigned character.
char32_t Upper(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
      (c >= 0x430 && c <= 0x44F))
    return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;                        // ё and the other Cyrillic letters above я
  if (c >= 0x100 && c <= 0x17F && c != 0x131 && (c & 1)) return c - 1;  // Latin Extended-A pairs
  return c;
}

}  // namespace

std::string ToUpperText(std::string_view text) {
  std::u32string points = Decode(text);
  for (char32_t& c : points) c = Upper(c);
  return Encode(points);
}

void Pager::OnCreate() {
  engine::Object& self = GetObject();
  self.SetName("Pager");
  if (self.Parent()) self.SetSiblingIndex(self.Parent()->Children().size() - 1);
  if (!body)
    if (engine::Object* text = self.FindDeep("Body")) body = text->Get<engine::Label>();
  if (!panel) panel = self.FindDeep("Panel");
  if (!content) content = self.FindDeep("Content");
  // Clears whatever text the template carries, so it is not seen before Show sets the message.
  if (body) body->SetText("");
  keyPos = Tools::GetPrefInt("constructionHelpPos", 1);
}

uint32_t Pager::PointerKinds() const {
  return engine::Bit(engine::PointerKind::Click);
}

void Pager::OnPointer(const engine::PointerEvent& event) {
  if (event.kind == engine::PointerKind::Click) Click();
}

void Pager::Show(bool pLogic, bool isKey, const std::string& pContentKey, std::function<void()> callback) {
  SetShowingModal(true);
  mCallback = std::move(callback);
  showing = true;
  logic = pLogic;
  currentKey = pContentKey;
  ShowText(isKey ? Tools::GetNaturalString(pContentKey) : pContentKey);
  engine::Tweens& tweens = GetWorld().GetTweens();
  if (panel) tweens.Play(engine::AlphaTo(*panel, kPanelAlpha, kPanelSeconds));
  if (content) {
    // The fade runs from the current value to 1, so the device must first be made invisible for it
    // to be seen.
    content->groupAlpha = 0;
    tweens.Play(engine::GroupAlphaTo(*content, 1, kContentSeconds));
  }
}

void Pager::ShowText(const std::string& text) {
  if (body) body->SetText(ToUpperText(text));
}

void Pager::Click() {
  if (closing) return;
  if (logic) return Close();
  // The tutorial's numbered pages: the last ones close, the others step to the next page.
  if (keyPos >= 3 && keyPos <= 6) {
    // With keyPos at 3, 4 is saved and the pager closes; the next one created reads 4 in OnCreate
    // and goes on from there.
    Tools::SetPrefInt("constructionHelpPos", ++keyPos);
    return Close();
  }
  // A page still being typed is shown whole at the first click, and the next click types the next page.
  AnimatedText* typing = Typing();
  if (typing && typing->Showing()) {
    typing->Stop();
    ShowText(Tools::GetNaturalString(currentKey));
    return;
  }
  ShowText("");
  Tools::SetPrefInt("constructionHelpPos", ++keyPos);
  // From keyPos 1 this moves to 2, saves it and types "help_2". currentKey has to follow, since
  // the next click uses it to show the whole page.
  currentKey = "help_" + std::to_string(keyPos);
  const std::string page = ToUpperText(Tools::GetNaturalString(currentKey));
  if (typing)
    typing->Show(page, AnimatedText::Action{});
  else
    ShowText(page);
}

AnimatedText* Pager::Typing() {
  if (!body) return nullptr;
  if (AnimatedText* typing = body->GetObject().Get<AnimatedText>()) return typing;
  return &body->GetObject().Add<AnimatedText>();
}

void Pager::Close() {
  closing = true;
  engine::Tweens& tweens = GetWorld().GetTweens();
  if (panel) {
    auto fade = engine::AlphaTo(*panel, 0, kPanelSeconds);
    fade->OnComplete([this] { Destroy(); });
    tweens.Play(std::move(fade));
  } else {
    Destroy();
  }
  // The copy travels with the content's fade, so the callback does not depend on the pager when it
  // runs. With both parts present it runs after 0.25 seconds and the pager is destroyed at 0.35;
  // without content it runs at once.
  auto callback = mCallback;
  if (content) {
    auto fade = engine::GroupAlphaTo(*content, 0, kContentSeconds);
    fade->OnComplete([callback] {
      if (callback) callback();
    });
    tweens.Play(std::move(fade));
  } else if (callback) {
    callback();
  }
}

void Pager::CloseToBriefcase() {
  engine::Tweens& tweens = GetWorld().GetTweens();
  if (content) {
    // The device shrinks to nothing while moving to half its own hit box: for a box of 400 by 200
    // the target is 200, 100.
    const engine::Box size = content->hit.value_or(engine::Box{});
    auto shrink = std::make_unique<engine::Sequence>();
    shrink->Append(engine::MoveTo(*content, {0.5f * size.Width(), 0.5f * size.Height()}, kBriefcaseSeconds));
    shrink->Join(engine::ScaleTo(*content, {0, 0}, kBriefcaseSeconds));
    shrink->SetOwner(this);
    tweens.Play(std::move(shrink));
  }
  closing = true;
  // Unlike in Close, the callback runs at the start of the animation, not after it.
  if (mCallback) mCallback();
  if (panel) {
    auto fade = engine::AlphaTo(*panel, 0, kBriefcaseSeconds);
    fade->OnComplete([this] { Destroy(); });
    tweens.Play(std::move(fade));
  } else {
    Destroy();
  }
}

// Both closing paths come here, at once when there is no panel to fade. The showing flag is shared
// by all pagers, so it must be lowered before the object goes.
void Pager::Destroy() {
  SetShowingModal(false);
  closing = false;
  showing = false;
  GetObject().Destroy();
}

LOOSE_ENDS_HANDLERS(Pager, engine::Component, Click, Close, CloseToBriefcase)

Pager* Pager::ShowPage(std::string_view key, std::function<void()> onClose) {
  engine::Object* made = Game::Current().World().Instantiate(TEMPLATE);
  Pager* pager = made ? made->Get<Pager>() : nullptr;
  if (!pager) {
    spdlog::error("The template {} has no pager", TEMPLATE);
    return nullptr;
  }
  pager->Show(true, std::string(key), std::move(onClose));
  return pager;
}

}  // namespace game
