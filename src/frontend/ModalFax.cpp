/*
 * Shows a printed fax over the screen. It is created transparent with a random number; the owner
 * fills in the texts and calls Show, and Close fades it out and destroys the object.
 */
#include "frontend/ModalFax.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "frontend/MenuHooks.h"

namespace frontend {

LOOSE_ENDS_HANDLERS(ModalFax, engine::Component, Close, StartAudio, DoStartAudio, GenerateRandomCodeNumber)

void ModalFax::OnCreate() {
  GetObject().groupAlpha = 0;
  if (engine::Object* panel = GetObject().Find("Panel")) panel->alpha = 0;
  GenerateRandomCodeNumber();
}

void ModalFax::Show() {
  engine::Tweens& tweens = GetWorld().GetTweens();
  if (engine::Object* panel = GetObject().Find("Panel")) tweens.Play(engine::AlphaTo(*panel, 0.5f, 0.35f));
  tweens.Play(engine::GroupAlphaTo(GetObject(), 1, 0.25f));
  // The sheet feeds out of the machine as it prints.
  if (engine::Object* sheet = GetObject().Find("Sheet")) {
    // The resting place is read before the sheet is shifted, so the tween brings it back there.
    const engine::Vec2 rest = sheet->position;
    sheet->position.y += 700;
    tweens.Play(engine::MoveTo(*sheet, rest, 1.6f)).SetEase(engine::Ease::OutCubic);
  }
}

void ModalFax::SetLabel(const char* object, const std::string& text) {
  if (engine::Object* o = GetObject().FindDeep(object))
    if (auto* label = o->GetInChildren<engine::Label>()) label->SetText(text);
}

void ModalFax::SetBody(const std::string& text) {
  SetLabel("Body", text);
}

void ModalFax::SetTitle(const std::string& text) {
  SetLabel("Title", text);
}

void ModalFax::SetDate(const std::string&) {}

void ModalFax::Close() {
  // A second press during the fade must not start another one or destroy the object twice.
  if (closing_) return;
  closing_ = true;
  engine::Tweens& tweens = GetWorld().GetTweens();
  engine::Object& self = GetObject();
  // The panel's fade takes 0.35 seconds and the group's 0.25, so destroying on the panel's end
  // lets both finish.
  if (engine::Object* panel = self.Find("Panel"))
    tweens.Play(engine::AlphaTo(*panel, 0, 0.35f)).OnComplete([&self] { self.Destroy(); });
  else
    self.Destroy();
  tweens.Play(engine::GroupAlphaTo(self, 0, 0.25f));
}

void ModalFax::StartAudio(const std::string& clip) {
  // Kept so that DoStartAudio, which takes no argument, can play the clip again.
  clip_ = clip;
  DoStartAudio();
}

void ModalFax::DoStartAudio() {
  if (!clip_.empty()) PlayMenuSound(game::Clip{clip_});
}

std::string ModalFax::RandomCodeNumber(engine::World& world) {
  // The group lengths add up to 25 digits; with the 8 spaces between them the number has 33
  // characters.
  static constexpr int groups[] = {2, 4, 2, 1, 3, 1, 7, 2, 3};
  std::string number;
  for (const int group : groups) {
    if (!number.empty()) number += ' ';
    // Range leaves out its upper bound, so this adds one digit from 0 to 9.
    for (int i = 0; i < group; ++i) number += static_cast<char>('0' + world.GetRandom().Range(0, 10));
  }
  return number;
}

void ModalFax::GenerateRandomCodeNumber() {
  SetLabel("Number", RandomCodeNumber(GetWorld()));
}

}  // namespace frontend
