// Everything the player hears said in a room: the fixer's remarks (shouts), conversations with the people of the
// mission, line by line, and the option menus that lead into them. Each line stays for its reading time, or until a
// click when the player chose to advance dialogs by hand; lines may run triggers ("Object:Method") in the room.
// It lives on a child of the overlay and is reached through it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Tween.h"
#include "game/text/Dialog.h"
#include "game/text/Line.h"
#include "game/text/OptionDialog.h"

namespace game {

class DialogController : public engine::Component {
 public:
  static constexpr engine::Color kShoutColor{242 / 255.0f, 180 / 255.0f, 9 / 255.0f, 0};
  static constexpr engine::Color kHoverColor{242 / 255.0f, 180 / 255.0f, 9 / 255.0f, 1};
  static constexpr engine::Color kWhite{1, 1, 1, 1};
  static constexpr engine::Color kCyan{0, 1, 1, 1};
  static constexpr float kMissingShoutTime = 1.5f;

  // Seconds a line stays: its forced time, else a third of a second a word and at least 1.5.
  static float GetTextTime(const Line& line);

  void OnCreate() override;
  uint32_t PointerKinds() const override;
  void OnPointer(const engine::PointerEvent& event) override;
  const engine::HandlerTable* Handlers() const override;

  // Dialogs and menus of the mission's script, by key; the listed line or choice keys are left out this time.
  void ShowDialog(const std::string& key) { ShowDialog(key, {}); }
  void ShowDialog(const std::string& key, const std::vector<std::string>& keysToRemove);
  void Show(const std::string& key) { ShowDialog(key); }
  void ShowOptions(const std::string& key) { ShowOptions(key, {}); }
  void ShowOptions(const std::string& key, const std::vector<std::string>& keysToRemove);

  // Shouts. pTime -1 is the reading time; a shout without close stays until a click.
  void Shout(const std::string& key, const std::vector<std::string>& pars = {}) {
    Shout(key, kShoutColor, true, -1, pars);
  }
  void Shout(const std::string& key, int time, const std::vector<std::string>& pars) {
    Shout(key, kShoutColor, true, time, pars);
  }
  void Shout(const std::string& key, engine::Color color) { Shout(key, color, true, -1, {}); }
  void Shout(const std::string& key, engine::Color color, bool close) { Shout(key, color, close, -1, {}); }
  void Shout(const std::string& key, engine::Color color, const std::vector<std::string>& pars) {
    Shout(key, color, true, -1, pars);
  }
  void Shout(const std::string& key, engine::Color colorParam, bool close, float pTime,
             const std::vector<std::string>& pars);
  void Shout(const std::string& key, std::function<void()> pCallback);

  bool isOpponentTalking() const { return OpponentTalking && !ShowingOptions; }
  // The speech line runs along the top of the screen instead of its foot, for a room whose puzzle fills the lower
  // part; false puts it back.
  void PlaceLineAtTop(bool top);
  // Canvas units from the line's place at the foot of the screen to its place just under the top edge.
  static constexpr float kLineRaise = 890;
  void ClickEmpty();
  void Kill();

  // Parameterless steps, which triggers may name as "DialogController:<Method>".
  void Exit();
  void GoBackToParentOptions();
  void ReturnToOptions();
  void HideOptions();
  void HideDialog();
  void Init();
  void KillShout();
  void ClickOptions() {}
  void HideDialogFinished() {}

  // A choice of the menu was clicked.
  void ChooseOption(const OptionLine& choice);

  bool ShowingDialog = false;
  bool ShowingDialogOnly = false;
  bool ShowingOptions = false;
  bool OpponentTalking = false;
  bool Shouting = false;
  bool frozenDialogs = false;
  std::string actor;
  std::optional<Dialog> currentDialog;
  std::optional<OptionDialog> currentOptionDialog;
  std::optional<std::vector<std::shared_ptr<Line>>> dialogLines;
  engine::RoutineHandle lineRoutine;
  engine::RoutineHandle talkingRoutine;
  engine::RoutineHandle shoutRoutine;
  std::function<void()> shoutEndCallback;
  std::string lastShoutKey;
  int shoutKeyIndex = 0;
  float heightPanelDialog = 0;
  float heightPanelOptions = 0;
  float lineHome = 0;  // the speech panel's height at the foot of the screen

  // The template's parts: the speech label, the two panels, the click area over the room, the choice slots.
  engine::Handle<engine::Label> dialogText;
  // Above the line, the name of whoever speaks it; empty for the fixer and for shouts.
  engine::Handle<engine::Label> actorText;
  engine::Handle<engine::Object> panelDialog;
  engine::Handle<engine::Object> panelOptions;
  engine::Handle<engine::Object> panelEmpty;
  std::vector<engine::Handle<engine::Label>> options;

 private:
  void ClickDialog();
  void PresentDialog();
  void ShowLine(const Line& line);
  void DoShowOptions(const OptionDialog& optDialog);
  void UpdateOptionsText(const OptionDialog& optDialog);
  void InvokeMethod(const std::string& trigger);
  // A missing dialog, menu or bye key: logged, and back to idle with the room free.
  void ReturnToIdle(const std::string& what, const std::string& key);
  void SetTextColor(engine::Color color);
  void SetTextAlpha(float alpha);
  void UpdateMouseText(const std::string& text);
  engine::Routine WaitFor(float seconds);
  engine::Routine WaitLine(std::shared_ptr<Line> line);
  engine::Routine DisableOpponentTalking(std::shared_ptr<Line> line);
  engine::Routine HideShoutDelayed(float time);

  engine::Handle<engine::Tween> seqText;
  uint64_t seqTextFrame = 0;
  // Counts the lines and shouts shown, so that a hide's fade does not dim a line shown after it in the same frame.
  uint64_t shownCount = 0;
};

}  // namespace game
