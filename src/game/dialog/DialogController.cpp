/*
 * Runs a room's speech around one label, one options panel and one click area. ShowDialog keeps
 * its own copy of a scripted dialog, and PresentDialog takes line after line off dialogLines,
 * called again by a line's timer or by a click. Lines can run triggers or open a menu, and a
 * chosen option leads back into ShowDialog; a shout borrows the same label outside that queue. The
 * flags ShowingDialog, ShowingOptions and Shouting decide what a click means and how much
 * HideDialog clears. A trigger may start another dialog in the middle of a step, so the state can
 * change under running code.
 */
#include "game/dialog/DialogController.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "engine/Object.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/dialog/DialogHooks.h"
#include "game/dialog/DialogOption.h"
#include "game/room/Fades.h"
#include "game/room/Utilities.h"
#include "game/state/Tools.h"
#include "game/text/TextFormat.h"
#include "game/text/Texts.h"

namespace game {

namespace {

// Tests the hook first, because calling an empty std::function throws.
bool Ask(const std::function<bool()>& hook) {
  return hook && hook();
}

void SetMultiTouch(bool enabled) {
  if (dialogHooks().setMultiTouch) dialogHooks().setMultiTouch(enabled);
}

void SetCursorDefault() {
  if (dialogHooks().setCursorOver) dialogHooks().setCursorOver(false);
}

// The height of what an object draws, from its pictures.
float DrawnHeight(const engine::Object* object) {
  if (!object || object->pictures.empty()) return 0;
  float low = object->pictures.front().box.y0, high = object->pictures.front().box.y1;
  for (const auto& p : object->pictures) low = std::min(low, p.box.y0), high = std::max(high, p.box.y1);
  return high - low;
}

// There is at least one piece, even for an empty text, so pieces[0] can be read unchecked:
// "Door:Open" gives "Door" and "Open", "Door" gives just "Door".
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

}  // namespace

// Words are counted as spaces plus one: nine words stay 3 s, while three words would take 1 s and
// are raised to 1.5 s. A line without text takes no time.
float DialogController::GetTextTime(const Line& line) {
  if (line.forceTime) return static_cast<float>(std::stoi(line.time.value_or("")));
  if (!line.value) return 0;
  const auto words = static_cast<float>(std::ranges::count(*line.value, ' ') + 1);
  return std::max(1.5f, words / 3.0f);
}

void DialogController::OnCreate() {
  engine::Object& self = GetObject();
  if (!dialogText)
    if (engine::Object* text = self.FindDeep("DialogText")) dialogText = text->Get<engine::Label>();
  if (!actorText)
    if (engine::Object* name = self.FindDeep("ActorName")) actorText = name->Get<engine::Label>();
  if (!panelDialog) panelDialog = self.FindDeep("PanelDialog");
  if (!panelOptions) panelOptions = self.FindDeep("PanelOptions");
  if (!panelEmpty) panelEmpty = self.FindDeep("PanelEmpty");
  if (options.empty() && panelOptions) {
    // Walks the panel depth first, so the slots stand in tree order and choice i of a menu lands
    // in slot i.
    std::function<void(engine::Object&)> collect = [&](engine::Object& o) {
      for (const auto& child : o.Children()) {
        if (child->Get<DialogOption>()) {
          if (auto* label = child->Get<engine::Label>()) options.emplace_back(label);
        }
        collect(*child);
      }
    };
    collect(*panelOptions);
  }
  ShowingDialog = ShowingDialogOnly = ShowingOptions = false;
  frozenDialogs = Tools::GetPrefGlobalBool(PREFS_FROZEN_DIALOGS, false);
  heightPanelDialog = DrawnHeight(panelDialog.Get());
  // PlaceLineAtTop measures from this height, so it is taken before anything moves the panel.
  if (panelDialog) lineHome = panelDialog->position.y;
  heightPanelOptions = DrawnHeight(panelOptions.Get());
  if (panelEmpty) panelEmpty->SetActive(false);
  if (panelOptions) panelOptions->SetActive(false);
  if (dialogText) dialogText->SetText("");
}

void DialogController::PlaceLineAtTop(bool top) {
  // Set from lineHome rather than added to the current place, so repeated calls do not pile up: a
  // home of 40 gives 930 at the top and 40 again at the foot.
  if (panelDialog) panelDialog->position.y = lineHome + (top ? kLineRaise : 0);
}

uint32_t DialogController::PointerKinds() const {
  return engine::Bit(engine::PointerKind::Click);
}

// The click area over the room has no component of its own: its clicks come here.
void DialogController::OnPointer(const engine::PointerEvent& event) {
  if (event.kind == engine::PointerKind::Click) ClickEmpty();
}

void DialogController::UpdateMouseText(const std::string& text) {
  if (dialogHooks().updateMouseText) dialogHooks().updateMouseText(text);
}

void DialogController::SetTextColor(engine::Color color) {
  // A new count cuts off the fade of any earlier HideDialog, which would otherwise dim the new
  // text.
  ++shownCount;
  if (dialogText) dialogText->style.color = color;
}

void DialogController::SetTextAlpha(float alpha) {
  if (dialogText) dialogText->style.color.a = alpha;
}

void DialogController::ShowDialog(const std::string& key, const std::vector<std::string>& keysToRemove) {
  if (dialogHooks().spoken) dialogHooks().spoken(key);
  // A new dialog owns the area: the waits of the line and the shout before it would cut it short.
  lineRoutine.Stop();
  lineRoutine = {};
  shoutRoutine.Stop();
  shoutRoutine = {};
  // Left true, this would make the next click dismiss the dialog as a shout instead of moving it
  // on a line.
  Shouting = false;

  SetMultiTouch(false);
  Tools::HideBackButton();
  SetCursorDefault();
  if (panelEmpty) panelEmpty->SetActive(true);
  ShowingDialog = ShowingDialogOnly = true;
  SetTextColor(kWhite);
  if (dialogText) dialogText->style.bold = true, dialogText->style.italic = false;
  UpdateMouseText("");

  const LocalizationManager* store = Texts::Get();
  currentDialog = store ? store->GetDialog(key) : std::nullopt;
  if (!currentDialog) return ReturnToIdle("dialog", key);
  // Removes at most one line for each listed key, from this controller's own list; a key that
  // matches nothing is skipped.
  for (const std::string& remove : keysToRemove) {
    auto& lines = currentDialog->lines;
    const auto found = std::ranges::find_if(lines, [&](const auto& line) { return line->key == remove; });
    if (found != lines.end()) lines.erase(found);
  }
  if (currentDialog->method) InvokeMethod(*currentDialog->method);
  // PresentDialog uses up this second list, while currentDialog keeps its lines, whose last one
  // decides at the end whether the dialog closes.
  dialogLines = currentDialog->lines;
  PresentDialog();
}

void DialogController::ReturnToIdle(const std::string& what, const std::string& key) {
  spdlog::warn("The mission's script has no {} \"{}\"", what, key);
  // Kill clears the text, the waits and the flags but leaves the back button hidden, so that is
  // brought back separately.
  Kill();
  Tools::ShowBackButton();
}

void DialogController::PresentDialog() {
  if (!dialogLines || !currentDialog) return;
  // With no lines left, the dialog closes only if its last line is closeable; otherwise its text
  // stays up.
  if (dialogLines->empty()) {
    if (!currentDialog->lines.empty() && currentDialog->lines.back()->IsCloseable()) HideDialog();
    // HideDialog leaves the current dialog in place; a trigger it ran may have replaced it, so ask again.
    if (currentDialog && currentDialog->key && currentDialog->key->find("bye") != std::string::npos) Init();
    return;
  }
  const std::shared_ptr<Line> line = dialogLines->front();
  // Taken off the list before it is shown: its trigger may start another dialog and replace
  // dialogLines, and erasing afterwards would lose that dialog's first line. The shared pointer
  // keeps the line alive.
  dialogLines->erase(dialogLines->begin());
  ShowLine(*line);
  // When dialogs are advanced by hand, the timer only ends the talking state and the text waits
  // for a click; otherwise it moves on to the next line.
  if (frozenDialogs) {
    talkingRoutine = Start(DisableOpponentTalking(line));
  } else {
    lineRoutine = Start(WaitLine(line));
  }
}

void DialogController::ShowLine(const Line& line) {
  // A line with an actor is spoken; without one it opens a menu, or else just runs its trigger.
  if (line.actor) {
    std::string text = line.value.value_or("");
    if (!line.parameters.empty()) text = FormatText(text, line.parameters);
    if (dialogText) dialogText->SetText(text);
    if (line.trigger) InvokeMethod(*line.trigger);
    engine::Color color = kWhite;
    if (*line.actor == "You") {
      OpponentTalking = false;
    } else {
      // The line's own colour counts only in a dialog that has a colour too; without one, other
      // speakers are cyan.
      if (!currentDialog || !currentDialog->color) {
        color = kCyan;
      } else {
        color = Tools::ParseColor(line.color ? *line.color : *currentDialog->color);
      }
      OpponentTalking = true;
    }
    actor = *line.actor;
    SetTextColor(color);
    if (actorText) actorText->SetText(actor == "You" ? "" : Tools::GetString(actor));
  } else if (line.optionDialogKey) {
    // A trigger takes the place of the menu, which then does not open from here.
    if (line.trigger) {
      InvokeMethod(*line.trigger);
    } else {
      ShowOptions(*line.optionDialogKey);
    }
  } else if (line.trigger) {
    InvokeMethod(*line.trigger);
    if (line.close != "false") HideDialog();
  }
}

engine::Routine DialogController::WaitFor(float seconds) {
  // Against the game clock rather than the routine's own count, which restarts when the world moves its routines.
  const double end = GetWorld().Time() + seconds;
  // Even a wait of 0 s lasts until the next frame, so a line without text does not run on to the
  // next one inside the PresentDialog that started it.
  co_await engine::NextFrame();
  // The small slack keeps a rounding error in the sum from costing one more frame.
  co_await engine::Until([this, end] { return GetWorld().Time() >= end - 1e-6; });
}

engine::Routine DialogController::WaitLine(std::shared_ptr<Line> line) {
  co_await WaitFor(GetTextTime(*line));
  // Hiding leaves dialogLines alone, so the lines after a closeable one still follow.
  if (line->IsCloseable()) HideDialog();
  PresentDialog();
}

engine::Routine DialogController::DisableOpponentTalking(std::shared_ptr<Line> line) {
  co_await WaitFor(GetTextTime(*line));
  OpponentTalking = false;
}

engine::Routine DialogController::HideShoutDelayed(float time) {
  co_await WaitFor(time);
  // With dialogs advanced by hand, a shout stays past its time until a click takes it away.
  if (frozenDialogs) co_return;
  if (panelEmpty) panelEmpty->SetActive(false);
  HideDialog();
}

// Splits "Door:Open", finds the object Door and calls Open on its first component that lists it.
// An unknown object or method, or a standard exception from the handler, is logged and goes no
// further, so the dialog carries on.
void DialogController::InvokeMethod(const std::string& trigger) {
  const std::vector<std::string> pieces = SplitAt(trigger, ':');
  engine::Object* target = GetWorld().Find(pieces[0]);
  if (!target) {
    spdlog::warn("A dialog's trigger names no active object: \"{}\"", trigger);
    return;
  }
  try {
    if (pieces.size() < 2) throw std::invalid_argument("the trigger names no method");
    for (const auto& component : target->Components()) {
      const engine::HandlerTable* table = component->Handlers();
      if (table && table->Find(pieces[1])) {
        component->CallHandler(pieces[1]);
        return;
      }
    }
    throw std::invalid_argument(pieces[0] + " has no method " + pieces[1]);
  } catch (const std::exception& error) {
    spdlog::error("ERROR: {}", error.what());
    spdlog::error("Trigger was: {}", trigger);
  }
}

void DialogController::ShowOptions(const std::string& key, const std::vector<std::string>& keysToRemove) {
  UpdateMouseText("");
  const LocalizationManager* store = Texts::Get();
  currentOptionDialog = store ? store->GetOptionDialog(key) : std::nullopt;
  if (!currentOptionDialog) return ReturnToIdle("option menu", key);
  SetCursorDefault();
  for (const std::string& remove : keysToRemove) {
    auto& choices = currentOptionDialog->optionLines;
    const auto found = std::ranges::find_if(choices, [&](const auto& choice) { return choice->dialogKey == remove; });
    if (found != choices.end()) choices.erase(found);
  }
  DoShowOptions(*currentOptionDialog);
}

void DialogController::DoShowOptions(const OptionDialog& optDialog) {
  // Set before HideDialog, which then fades the text but leaves the click area, the dialog flags
  // and the back button as they are.
  ShowingOptions = true;
  if (ShowingDialog) HideDialog();
  Tools::HideBackButton();
  if (panelOptions) panelOptions->SetActive(true);
  UpdateOptionsText(optDialog);
  // The click area stays on under a menu, so that a click beside the choices reaches ClickEmpty
  // and leaves by Exit.
  if (panelEmpty) panelEmpty->SetActive(true);
}

void DialogController::UpdateOptionsText(const OptionDialog& optDialog) {
  const auto& choices = optDialog.optionLines;
  if (choices.size() > options.size())
    spdlog::error("The menu \"{}\" has {} choices and the overlay {} slots", optDialog.key.value_or(""), choices.size(),
                  options.size());
  // Runs over the slots, not the choices: three choices in five slots fill 0 to 2 and hide 3 and
  // 4, while choices beyond the last slot are not shown.
  for (size_t i = 0; i < options.size(); ++i) {
    engine::Label* slot = options[i].Get();
    if (!slot) continue;
    // Slots beyond the menu's choices are hidden, so that a shorter menu shows no stale choice.
    slot->GetObject().SetActive(i < choices.size());
    if (i >= choices.size()) continue;
    slot->SetText(choices[i]->value.value_or(""));
    if (auto* option = slot->GetObject().Get<DialogOption>()) {
      option->optionLine = choices[i];
      // Also stops a hover fade still running from the menu before, which would tint the new
      // choice.
      option->SetColorAtOnce(kWhite);
    } else {
      slot->style.color = kWhite;
    }
  }
}

void DialogController::ChooseOption(const OptionLine& choice) {
  if (!choice.dialogKey) return;
  // Copied, because the dialog may open another menu while it starts and release the choice this
  // refers to.
  const std::string key = *choice.dialogKey;
  // Hidden first: with ShowingOptions still set, clicks would go to Exit, and hiding later could
  // close a menu that the dialog itself opens.
  HideOptions();
  ShowDialog(key);
}

void DialogController::Shout(const std::string& key, engine::Color colorParam, bool close, float pTime,
                             const std::vector<std::string>& pars) {
  if (dialogHooks().spoken) dialogHooks().spoken(key);
  if (!dialogText) return;
  KillShout();
  shoutRoutine.Stop();
  shoutRoutine = {};
  lineRoutine = {};
  UpdateMouseText("");
  ShowingDialog = Shouting = true;

  // A key the script does not know is shown as the text itself, for kMissingShoutTime.
  std::string text = key;
  float time = kMissingShoutTime;
  try {
    LocalizationManager* store = Texts::Get();
    if (const game::Shout* shout = store ? store->GetShout(key) : nullptr) {
      if (shout->lines.empty()) return;
      // Repeating the same key steps through its lines and wraps round, so three lines go 0, 1, 2,
      // 0; after a different key it starts at 0 again.
      const int index = key == lastShoutKey ? (shoutKeyIndex + 1) % static_cast<int>(shout->lines.size()) : 0;
      shoutKeyIndex = index;
      const Line& line = *shout->lines[static_cast<size_t>(index)];
      text = line.value.value_or("");
      time = pTime != -1 ? pTime : GetTextTime(line);
    }
    if (!pars.empty()) text = FormatText(text, pars);
  } catch (const std::exception& error) {
    spdlog::debug("The shout \"{}\" is dropped: {}", key, error.what());
    return;
  }
  SetTextColor(colorParam);
  if (actorText) actorText->SetText("");
  dialogText->style.bold = dialogText->style.italic = true;
  dialogText->SetText(text);

  engine::Handle<engine::Label> label = dialogText;
  auto sequence = std::make_unique<engine::Sequence>();
  // kShoutColor has alpha 0, so a shout in it stays invisible until this tween brings the alpha to
  // 1.
  sequence->Append(engine::FloatTo(
      this, [label] { return label ? label->style.color.a : 0.0f; },
      [label](float a) {
        if (label) label->style.color.a = a;
      },
      1, 0));
  sequence->SetOwner(this);
  seqText = &GetWorld().GetTweens().Play(std::move(sequence));
  // Lets HideDialog see that a shout began in this very frame.
  seqTextFrame = GetWorld().FrameCount();

  if (close) shoutRoutine = Start(HideShoutDelayed(time));
  lastShoutKey = key;
}

void DialogController::Shout(const std::string& key, std::function<void()> pCallback) {
  // Not called here: it runs when the fade started by HideDialog completes.
  shoutEndCallback = std::move(pCallback);
  Shout(key, kShoutColor, true, -1, {});
}

void DialogController::ClickEmpty() {
  // The menu is asked first, since ShowingDialog can still be true beneath it.
  if (ShowingOptions) {
    Exit();
  } else if (ShowingDialog || Shouting) {
    ClickDialog();
  }
}

void DialogController::ClickDialog() {
  // Otherwise the old line's timer could clear OpponentTalking while the next line is being
  // spoken.
  talkingRoutine.Stop();
  talkingRoutine = {};
  if (ShowingOptions) return;
  if (Shouting || shoutRoutine.Running()) {
    Shouting = false;
    shoutRoutine.Stop();
    shoutRoutine = {};
    lineRoutine = {};
    if (panelEmpty) panelEmpty->SetActive(false);
    HideDialog();
    return;
  }
  if (lineRoutine.Running()) {
    shoutRoutine = {};
    // The wait must end here, or it would later call PresentDialog as well and skip a line early.
    lineRoutine.Stop();
    lineRoutine = {};
    if (dialogText) dialogText->SetText("");
  }
  PresentDialog();
}

void DialogController::HideDialog() {
  if (!ShowingOptions && !Ask(dialogHooks().showingInventory) && !Ask(dialogHooks().showingTimePassed) &&
      !Ask(dialogHooks().showingModal))
    Tools::ShowBackButton();
  if (!ShowingOptions) {
    if (panelEmpty) panelEmpty->SetActive(false);
    ShowingDialog = ShowingDialogOnly = Shouting = OpponentTalking = false;
    shoutRoutine.Stop();
    shoutRoutine = {};
    // WaitLine calls this while it is still running and has PresentDialog to do, so its handle is
    // let go without a Stop.
    lineRoutine = {};
    actor.clear();
    if (actorText) actorText->SetText("");
  }
  // The fade dims only the text of its own time: a line shown after it in the same frame stays lit.
  const uint64_t shownAtHide = shownCount;
  engine::Handle<engine::Label> label = dialogText;
  auto fade = engine::FloatTo(
      this, [label] { return label ? label->style.color.a : 0.0f; },
      [this, label, shownAtHide](float a) {
        if (label && shownCount == shownAtHide) label->style.color.a = a;
      },
      0, 0);
  fade->OnComplete([this] {
    if (shoutEndCallback) shoutEndCallback();
  });
  // The cast holds because the only tween ever put in seqText is the Sequence made in Shout.
  auto* pending = seqText ? static_cast<engine::Sequence*>(seqText.Get()) : nullptr;
  if (pending && seqTextFrame == GetWorld().FrameCount() && !pending->Finished()) {
    // Queued behind the shout's own tween, so that the two do not write the alpha side by side and
    // the hide comes last.
    pending->Append(std::move(fade));
  } else {
    GetWorld().GetTweens().Play(std::move(fade));
  }
}

void DialogController::Exit() {
  std::optional<std::string> bye;
  // An open menu's bye key wins; if the menu has none, the dialog's is not tried.
  if (currentOptionDialog) {
    bye = currentOptionDialog->byeKey;
  } else if (currentDialog) {
    bye = currentDialog->byeKey;
  }
  if (bye) {
    ShowDialog(*bye);
  } else {
    ReturnToIdle("bye dialog for", currentOptionDialog ? currentOptionDialog->key.value_or("")
                                   : currentDialog     ? currentDialog->key.value_or("")
                                                       : "");
  }
  if (ShowingOptions) HideOptions();
  SetMultiTouch(true);
}

void DialogController::GoBackToParentOptions() {
  if (!currentOptionDialog || !currentOptionDialog->parent) return;
  // Copied before the menu that owns the string is replaced.
  const std::string parent = *currentOptionDialog->parent;
  const LocalizationManager* store = Texts::Get();
  // Fetched afresh by key, so choices left out of an earlier showing are back; ReturnToOptions
  // reuses the held copy and keeps them out.
  currentOptionDialog = store ? store->GetOptionDialog(parent) : std::nullopt;
  if (!currentOptionDialog) return ReturnToIdle("option menu", parent);
  DoShowOptions(*currentOptionDialog);
}

void DialogController::ReturnToOptions() {
  if (currentOptionDialog) DoShowOptions(*currentOptionDialog);
}

void DialogController::HideOptions() {
  // currentOptionDialog is kept, so that ReturnToOptions can open the same menu again.
  ShowingOptions = false;
  if (panelOptions) panelOptions->SetActive(false);
}

// Forgets the dialog and the menu but neither stops the waits nor clears the text, which Kill
// does. A PresentDialog that comes later finds no currentDialog and returns.
void DialogController::Init() {
  ShowingDialog = ShowingDialogOnly = ShowingOptions = Shouting = false;
  currentOptionDialog.reset();
  currentDialog.reset();
  SetMultiTouch(true);
  KillShout();
}

// Ends only the tween that lights a shout; its text, flags and wait are left to the caller.
void DialogController::KillShout() {
  if (seqText) seqText->Kill();
  seqText = nullptr;
}

// Clears everything at once without a fade, so shoutEndCallback does not run.
void DialogController::Kill() {
  shoutRoutine.Stop();
  shoutRoutine = {};
  lineRoutine.Stop();
  lineRoutine = {};
  if (dialogText) dialogText->SetText("");
  if (actorText) actorText->SetText("");
  if (panelEmpty) panelEmpty->SetActive(false);
  Init();
  HideOptions();
}

// InvokeMethod finds methods through this table, so a new step that triggers should reach has to
// be listed here and take no parameters.
LOOSE_ENDS_HANDLERS(DialogController, engine::Component, Exit, GoBackToParentOptions, ReturnToOptions, HideOptions,
                    HideDialog, Init, KillShout, ClickOptions, HideDialogFinished, ClickEmpty, Kill)

}  // namespace game
