/*
 * Reads the stored options into labels and sliders, and writes each change back to the global
 * preferences as it is made. OnCreate looks up the widgets, OnFirstFrame connects the sliders, and
 * Show opens the modal. The same class serves a full and a simple template, so a widget may be
 * null and is tested before use. avoidClose decides how the modal ends: when set, Close and
 * OnClickPanel do nothing and GoBack loads the menu scene; otherwise the modal closes in place and
 * GoBack asks for the pause.
 */
#include "game/modal/ConfigurationModal.h"

#include <filesystem>

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/config/Parameters.h"
#include "game/controller/GameController.h"
#include "game/menu/MenuController.h"
#include "game/modal/CanvasGroupFader.h"
#include "game/modal/ControlsUIModal.h"
#include "game/room/Fades.h"
#include "game/scene/ServiceHooks.h"
#include "game/state/Tools.h"
#include "game/text/Languages.h"
#include "game/text/Texts.h"
#include "game/ui/UISlider.h"

namespace game {

namespace {

// Null when either the object or its slider component is absent, which callers take as "this
// template has no such row".
UISlider* SliderAt(const engine::Object& root, std::string_view name) {
  engine::Object* o = root.FindDeep(name);
  return o ? o->Get<UISlider>() : nullptr;
}

}  // namespace

void ConfigurationModal::OnCreate() {
  ModalBase::OnCreate();
  // Names are placed by each language's own index, while HasTexts and UpdateLanguage read
  // kLanguages by position. The two agree only as long as every entry stands at the position its
  // index gives.
  for (const Language& l : kLanguages) languages[static_cast<size_t>(l.index)] = l.name;
  GetObject().SetName("ConfigurationModal");
  const engine::Object& root = GetObject();
  sliderMusic = SliderAt(root, "SliderMusic");
  sliderSfx = SliderAt(root, "SliderSfx");
  sliderVoices = SliderAt(root, "SliderVoices");
  language = LabelAt("LanguageValue");
  fullscreen = LabelAt("FullscreenValue");
  dialogs = LabelAt("DialogsValue");
  resolutionContainer = root.FindDeep("ResolutionContainer");
  fullscreenContainer = root.FindDeep("FullscreenContainer");
  volumeVoicesContainer = root.FindDeep("VolumeVoicesContainer");
  controlsButton = root.FindDeep("ControlsButton");
  backButton = root.FindDeep("BackButton");

  if (dialogs)
    dialogs->SetKey(Tools::GetPrefGlobalBool(PREFS_FROZEN_DIALOGS, false) ? "DialogsManual" : "DialogsAutomatic");
  if (MenuController* menu = MenuController::instance()) menu->HideLoading();

  // GetDefaultIndex only supplies the value for a missing preference; a stored number may still be
  // out of range, so it is checked before it indexes any table.
  index = Tools::GetPrefGlobalInt(PREFS_LANGUAGE_INDEX, GetDefaultIndex());
  if (index >= kLanguageCount || index < 0) {
    index = 0;
    // Only the options screen has the language row; a room's options never reload a scene.
    if (language) {
      Tools::SetPrefGlobalInt(PREFS_LANGUAGE_INDEX, 0);
      // This also stores the language code, reloads the texts and loads the options scene again,
      // now with a valid index.
      UpdateLanguage();
    }
  }
  // A language without its texts plays in English, and the carousel says so.
  if (!HasTexts(index)) index = 0;
  // A fallback to place 0 for missing texts changes only the index field. The preference keeps the
  // player's choice until a step in the carousel stores another.
  if (language) language->SetText(std::string(languages[static_cast<size_t>(index)]));
  if (fullscreen) fullscreen->SetKey(Tools::GetPrefGlobalBool(PREFS_FULLSCREEN, true) ? "Yes" : "No");
  if (resolutionContainer) resolutionContainer->SetActive(false);
  if (fullscreenContainer) fullscreenContainer->SetActive(false);
  if (controlsButton) controlsButton->SetActive(false);
  // A template without the voices row is the shorter layout, so its back button is moved to fit.
  if (!volumeVoicesContainer && backButton) backButton->position = {0, 28};
}

void ConfigurationModal::OnFirstFrame() {
  // The stored values first, then the listeners, so that opening stores nothing.
  const std::pair<UISlider*, std::string_view> sliders[] = {
      {sliderMusic, PREFS_VOLUME_MUSIC}, {sliderSfx, PREFS_VOLUME_SFX}, {sliderVoices, PREFS_VOLUME_VOICES}};
  // A volume that was never stored counts as 1. SetValueWithoutNotify keeps this loading step from
  // reaching any listener.
  for (const auto& [slider, key] : sliders)
    if (slider) slider->SetValueWithoutNotify(Tools::GetPrefGlobalFloat(key, 1));
  // The listeners hold a handle rather than a bare pointer, so a slider that reports a change
  // after the modal is gone calls nothing.
  engine::Handle<ConfigurationModal> self(this);
  const auto listen = [&](UISlider* slider, void (ConfigurationModal::*changed)()) {
    if (slider)
      slider->OnValueChanged([self, changed](float) {
        if (self) (self.Get()->*changed)();
      });
  };
  listen(sliderMusic, &ConfigurationModal::SliderMusicChanged);
  listen(sliderSfx, &ConfigurationModal::SliderSfxChanged);
  listen(sliderVoices, &ConfigurationModal::SliderVoicesChanged);
}

void ConfigurationModal::OnFrame() {
  // Under the controls help the press is the help's.
  if (Showing && TakeEscape()) OnClickBack();
}

// avoidClose is set before the other overload opens the modal. That overload leaves the field
// alone, so a Show without the flag keeps its current value, false by default.
void ConfigurationModal::Show(float speed, bool pAvoidClose) {
  avoidClose = pAvoidClose;
  Show(speed, Action{});
}

// The speed is ignored: backdrop and content both appear with a 0 s fade. Multi-touch is switched
// off here and Close switches it on again.
void ConfigurationModal::Show(float, Action pCloseCallback) {
  closeCallback = std::move(pCloseCallback);
  if (Services().setMultiTouch) Services().setMultiTouch(false);
  Parameters::FADING_MODAL = true;
  FadeBackdrop(0.5f, 0);
  // Without a fader EndFadeIn is called directly, since FADING_MODAL would otherwise stay raised.
  if (canvasGroupFader)
    canvasGroupFader->FadeIn([this] { EndFadeIn(); }, 0);
  else
    EndFadeIn();
  Showing = true;
  Parameters::SHOWING_MODAL = true;
}

void ConfigurationModal::EndFadeIn() {
  Parameters::FADING_MODAL = false;
}

void ConfigurationModal::Close() {
  if (avoidClose) return;
  // The destroy hangs on the backdrop's fade, not on the content's, so it also happens in a
  // template that has no fader.
  FadeBackdrop(0, 0, [this] { DestroyModal(); });
  if (canvasGroupFader) canvasGroupFader->FadeOut({}, 0);
  Showing = false;
  if (Services().setMultiTouch) Services().setMultiTouch(true);
  Parameters::SHOWING_MODAL = false;
  Parameters::FADING_MODAL = false;
  if (closeCallback) {
    // The callback runs from a local copy, so it may replace or clear closeCallback while it is
    // running.
    const Action callback = closeCallback;
    callback();
  }
}

void ConfigurationModal::DestroyModal() {
  Parameters::SHOWING_MODAL = false;
  Parameters::FADING_MODAL = false;
  GetObject().Destroy();
}

// On the options screen there is nothing underneath to return to, so the menu scene is loaded.
// Over a room the modal closes first, which runs closeCallback, and only then is the pause asked
// for.
void ConfigurationModal::GoBack() {
  Parameters::SHOWING_MODAL = false;
  if (avoidClose) {
    GetWorld().LoadScene(std::string(SCENE_MENU));
    return;
  }
  Close();
  if (Services().showPauseModal) Services().showPauseModal();
}

void ConfigurationModal::OnClickBack() {
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonClick);
  GoBack();
}

void ConfigurationModal::OnClickPanel() {
  // Tested before the sound, so a click beside the options screen's panel is silent as well as
  // without effect.
  if (avoidClose) return;
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonClick);
  Close();
  // Back to play without the pause: the room's way out comes back with it.
  Tools::ShowBackButton();
}

void ConfigurationModal::BackToMenu() {
  Parameters::SHOWING_MODAL = false;
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonClick);
  GetWorld().LoadScene(std::string(SCENE_MENU));
}

void ConfigurationModal::OnClickCredits() {
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonClick);
  GetWorld().LoadScene(std::string(SCENE_CREDITS));
}

// The options stay alive under the help with their content faded out. Lowering Showing stops
// OnFrame from taking Escape until OnCloseControls raises it again.
void ConfigurationModal::OnClickControls() {
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonClick);
  if (canvasGroupFader) canvasGroupFader->FadeOut({});
  Showing = false;
  engine::Object* made = GetWorld().Instantiate(ControlsUIModal::kTemplate);
  if (!made) return;
  if (auto* controls = made->Get<ControlsUIModal>()) {
    // The help keeps this callback until it closes, so it holds a handle and does nothing if the
    // options have gone by then.
    engine::Handle<ConfigurationModal> self(this);
    controls->Show(0, [self] {
      if (self) self->OnCloseControls();
    });
  }
}

void ConfigurationModal::OnCloseControls() {
  if (canvasGroupFader) canvasGroupFader->FadeIn({});
  Showing = true;
}

int ConfigurationModal::GetDefaultIndex() const {
  // With nothing stored, the device's language, as the texts themselves are chosen.
  const std::string code = Texts::CurrentLanguage();
  const std::optional<Language> found = FindLanguage(code);
  return found ? found->index : 0;
}

// place must be a valid position in kLanguages, 0 to 12. The table is looked for at
// texts/<code>/localizedText_<code>.json under the content folder. The error argument makes a
// failed lookup count as "no texts" instead of throwing.
bool ConfigurationModal::HasTexts(int place) const {
  if (place == 0) return true;
  const std::string code(kLanguages[static_cast<size_t>(place)].code);
  std::error_code error;
  return std::filesystem::exists(GetWorld().Content() / "texts" / code / ("localizedText_" + code + ".json"), error);
}

// Moves one place left or right and passes over languages without texts.
void ConfigurationModal::Step(int by) {
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonClick);
  for (int tries = 0; tries < kLanguageCount; ++tries) {
    // Adding the count keeps the sum from going negative: from 0 a step of -1 gives (0 - 1 + 13) %
    // 13 = 12, and from 12 a step of 1 gives 26 % 13 = 0. Place 0 always has texts, so 13 tries
    // are enough to land on a usable place, at worst the starting one.
    index = (index + by + kLanguageCount) % kLanguageCount;
    if (HasTexts(index)) break;
  }
  UpdateLanguage();
}

void ConfigurationModal::OnClickLangLeft() {
  Step(-1);
}

void ConfigurationModal::OnClickLangRight() {
  Step(1);
}

// Index and code are stored together, since OnCreate reads the index back. Both are written before
// the texts are reloaded and the scene is loaded, so that the modal made with the new scene starts
// from the new language.
void ConfigurationModal::UpdateLanguage() {
  Tools::SetPrefGlobalInt(PREFS_LANGUAGE_INDEX, index);
  const Language& chosen = kLanguages[static_cast<size_t>(index)];
  if (language) language->SetText(std::string(chosen.name));
  Tools::SetPrefGlobalString(PREFS_LANGUAGE, chosen.code);
  if (Services().reloadLocalizedText) Services().reloadLocalizedText();
  GetWorld().LoadScene(std::string(SCENE_OPTIONS));
}

// The value is stored first, then passed to whichever of the two controllers exists, so the change
// is heard while the slider moves.
void ConfigurationModal::SliderMusicChanged() {
  const float value = sliderMusic ? sliderMusic->Value() : 1;
  Tools::SetPrefGlobalFloat(PREFS_VOLUME_MUSIC, value);
  if (GameController* controller = GameController::instance()) controller->SetAllMusicVolume(value);
  if (MenuController* menu = MenuController::instance()) menu->SetAllMusicVolume(value);
}

void ConfigurationModal::SliderSfxChanged() {
  const float value = sliderSfx ? sliderSfx->Value() : 1;
  Tools::SetPrefGlobalFloat(PREFS_VOLUME_SFX, value);
  if (GameController* controller = GameController::instance()) controller->SetAllFxVolume(value);
}

// Only stored; no controller is told here.
void ConfigurationModal::SliderVoicesChanged() {
  Tools::SetPrefGlobalFloat(PREFS_VOLUME_VOICES, sliderVoices ? sliderVoices->Value() : 1);
}

void ConfigurationModal::OnDialogsChanged() {
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonClick);
  const bool wasFrozen = Tools::GetPrefGlobalBool(PREFS_FROZEN_DIALOGS, false);
  Tools::SetPrefGlobalBool(PREFS_FROZEN_DIALOGS, !wasFrozen);
  // The label names the new state: if the dialogs were frozen, false has just been stored and it
  // reads "DialogsAutomatic".
  if (dialogs) dialogs->SetKey(wasFrozen ? "DialogsAutomatic" : "DialogsManual");
}

// A preference that was never stored counts as on, so the first toggle turns fullscreen off. The
// choice is kept even when no setFullscreen hook is there to apply it.
void ConfigurationModal::OnToggleChanged() {
  if (MenuController* menu = MenuController::instance()) PlayMenuSound(menu->buttonClick);
  const bool on = !Tools::GetPrefGlobalBool(PREFS_FULLSCREEN, true);
  Tools::SetPrefGlobalBool(PREFS_FULLSCREEN, on);
  if (fullscreen) fullscreen->SetKey(on ? "Yes" : "No");
  if (Services().setFullscreen) Services().setFullscreen(on);
}

LOOSE_ENDS_HANDLERS(ConfigurationModal, engine::Component, OnClickBack, OnClickBackSilence, OnClickPanel, BackToMenu,
                    OnClickCredits, OnClickControls, OnClickLangLeft, OnClickLangRight, OnDialogsChanged,
                    OnToggleChanged, DoubleClickChangeFullscreen, Close)

}  // namespace game
