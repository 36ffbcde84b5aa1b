/*
 * Carries out a play script's commands on a Player. Table leads from a command's name to a
 * function that checks the words it takes, finds its target through Targeting or the GameProbe,
 * and sends the input through the Session. An empty Outcome means that the step was carried out; a
 * Failure holds what was expected and what was found, and Player::Unavailable stands for a
 * question the probe could not answer. Commands that need several taps settle between them and
 * look up the next target only afterwards, since a tap can change what is on screen.
 */
#include "Actions.h"

#include <charconv>

#include <fmt/format.h>

#include "Monkey.h"
#include "game/state/Store.h"

namespace playtest {

namespace {

constexpr int kStepLimit = 40;  // taps on the way through menus before giving up

// Gives the command's right form as what was expected and the line as written as what was found.
Failure Usage(const ScriptLine& line, const char* form) {
  return {fmt::format("\"{} {}\"", line.command, form), fmt::format("\"{} {}\"", line.command, line.rest)};
}

// The whole word has to be a number: "12" gives 12, while "12px" stops from_chars before the end
// and gives nothing, as does an empty word.
std::optional<float> Number(const std::string& word) {
  float value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// The argument's own type decides the comparison. A float argument of 7 matches "7" and "7.0", and
// a word that is no number gives an empty optional, which equals no float. An argument that is
// neither float nor string never matches.
bool ArgMatches(const engine::HandlerArg& arg, const std::string& wanted) {
  if (const auto* f = std::get_if<float>(&arg)) return Number(wanted) == *f;
  if (const auto* s = std::get_if<std::string>(&arg)) return *s == wanted;
  return false;
}

// Taps the probe's next step until it has none left.
Outcome Walk(Player& p, const std::function<Answer<engine::Object*>()>& next, const std::string& what) {
  for (int i = 0; i < kStepLimit; ++i) {
    if (auto unsettled = p.Settle("launch")) return unsettled;
    // There are three cases: no answer means the probe cannot tell, a null object means the walk
    // has arrived, and an object is the next thing to tap. The step is asked for anew in each
    // round because the last tap may have changed the screen. The arrival has to be seen within
    // the 40 rounds, so a walk can take at most 39 taps and still succeed.
    const Answer<engine::Object*> step = next();
    if (!step) return Player::Unavailable(what);
    if (!*step) return std::nullopt;
    if (auto failed = p.TapAnswer(step, what)) return failed;
  }
  return Failure{what, fmt::format("no end after {} taps", kStepLimit)};
}

// Clears the home mission and starts on a fresh store, but taps nothing: the script goes on from
// whatever the game shows first.
Outcome Launch(Player& p, const ScriptLine&) {
  p.SetHome("");
  p.GetSession().Launch(p.GetSession().FreshStore());
  return std::nullopt;
}

Outcome Start(Player& p, const ScriptLine& line) {
  if (line.words.size() != 1) return Usage(line, "MISSION");
  const std::string mission = line.words[0];
  auto store = p.GetSession().FreshStore();
  // The store is prepared before the launch because Launch takes it over by move. No answer means
  // that the probe cannot prepare such a store; a false answer means that there is no such
  // mission. In both cases nothing has been launched yet.
  const Answer<bool> prepared = p.Probe().PrepareStart(*store, mission);
  if (!prepared) return Player::Unavailable("a store on which " + mission + " is unlocked");
  if (!*prepared) return Failure{"a mission to start", "no mission " + mission};
  p.GetSession().Launch(std::move(store));
  p.SetHome(mission);
  return Walk(
      p, [&] { return p.Probe().NextStartStep(p.Game(), mission); }, "the way into " + mission);
}

// Unlike launch and start, this makes no fresh store and leaves the home mission as it was; it
// then follows the probe's steps for continuing.
Outcome Relaunch(Player& p, const ScriptLine&) {
  p.GetSession().Relaunch();
  return Walk(
      p, [&] { return p.Probe().NextContinueStep(p.Game()); }, "Continue after a relaunch");
}

Outcome Tap(Player& p, const ScriptLine& line) {
  if (line.words.size() != 1) return Usage(line, "OBJECT");
  return p.TapNamed(line.words[0]);
}

Outcome Point(Player& p, const ScriptLine& line) {
  std::vector<float> v;
  // Words that are not numbers are left out of v, so the size check below catches them: "10 x 20"
  // has three words but two numbers and is refused. Two numbers tap a point and four drag from the
  // first point to the second, without looking for an object there.
  for (const auto& w : line.words)
    if (const auto n = Number(w)) v.push_back(*n);
  if (v.size() != line.words.size() || (v.size() != 2 && v.size() != 4)) return Usage(line, "X Y [X2 Y2]");
  if (v.size() == 2)
    p.GetSession().Tap({v[0], v[1]});
  else
    p.GetSession().Drag({v[0], v[1]}, {v[2], v[3]});
  return std::nullopt;
}

Outcome Click(Player& p, const ScriptLine& line) {
  if (line.words.empty() || line.words.size() > 2) return Usage(line, "HANDLER [ARG]");
  const std::string handler = line.words[0];
  const std::string arg = line.words.size() > 1 ? line.words[1] : "";
  const std::string what = line.rest;
  // An object matches if at least one of its click calls has the handler and, when an argument is
  // given, that argument. Without one, a call matches whatever its argument is.
  const Reach reach = p.Target().First(
      [&](const engine::Object& o) {
        for (const engine::Call& call : o.attributes.click)
          if (call.handler == handler && (arg.empty() || ArgMatches(call.arg, arg))) return true;
        return false;
      },
      "hotspot or button bound to " + what);
  return p.Tap(reach, "to click " + what);
}

// The exit is tapped, then the scene must change to the one named, and to no other.
Outcome Goto(Player& p, const ScriptLine& line) {
  if (line.words.size() != 1) return Usage(line, "SCENE");
  const std::string scene = line.words[0];
  engine::World& world = p.Game().World();
  // A copy, not a reference, because the name has to outlast the scene change it is compared with.
  const std::string from = world.SceneName();
  const Reach reach = p.Target().First(
      [&](const engine::Object& o) {
        return std::ranges::find(o.attributes.leadsTo, scene) != o.attributes.leadsTo.end();
      },
      "exit leading to " + scene);
  if (auto failed = p.Tap(reach, "to go to " + scene)) return failed;
  Session& s = p.GetSession();
  // Waits up to 30 seconds of session time for the scene's name to change. Settling can itself
  // bring the change, so the name is checked again before another frame is run. The world is
  // fetched anew each time instead of using the reference taken before the tap.
  for (const double until = s.Time() + 30; s.Time() < until && p.Game().World().SceneName() == from;) {
    if (auto unsettled = p.Settle("goto")) return unsettled;
    if (p.Game().World().SceneName() == from) s.Frame();
  }
  const std::string& now = p.Game().World().SceneName();
  if (now != scene) return Failure{"scene " + scene, "scene " + now};
  return std::nullopt;
}

// The briefcase open, in the mode the command needs; an open briefcase and a set mode are accepted as they are.
Outcome OpenBriefcase(Player& p, std::optional<BriefcaseMode> mode) {
  // Opening has to settle before the mode is asked for, and a switch of mode settles before the
  // caller looks for an item. Without a mode, as for combine, the function ends once the briefcase
  // is open.
  GameProbe& probe = p.Probe();
  const Answer<bool> open = probe.BriefcaseOpen(p.Game());
  if (!open) return Player::Unavailable("the briefcase");
  if (!*open) {
    if (auto failed = p.TapAnswer(probe.BriefcaseToggle(p.Game()), "the briefcase")) return failed;
    if (auto unsettled = p.Settle("use")) return unsettled;
  }
  if (!mode) return std::nullopt;
  const Answer<BriefcaseMode> now = probe.Mode(p.Game());
  if (!now) return Player::Unavailable("the briefcase's mode");
  if (*now == *mode) return std::nullopt;
  if (auto failed = p.TapAnswer(probe.ModeSwitch(p.Game(), *mode), "the briefcase's mode switch")) return failed;
  return p.Settle("use");
}

Outcome TapItem(Player& p, const std::string& item, std::optional<BriefcaseMode> mode) {
  // The slot is looked up only after the briefcase is open and in its mode, so that the answer
  // fits what is on screen.
  if (auto failed = OpenBriefcase(p, mode)) return failed;
  return p.TapAnswer(p.Probe().ItemSlot(p.Game(), item), "the item " + item);
}

Outcome Use(Player& p, const ScriptLine& line) {
  if (line.words.size() != 2) return Usage(line, "ITEM HOTSPOT");
  // Tapping the item in Use mode selects it; the hotspot is tapped as a second step, after the
  // game has settled.
  if (auto failed = TapItem(p, line.words[0], BriefcaseMode::Use)) return failed;
  if (auto unsettled = p.Settle("use")) return unsettled;
  return p.TapNamed(line.words[1]);
}

Outcome Combine(Player& p, const ScriptLine& line) {
  if (line.words.size() != 2) return Usage(line, "ITEM ITEM");
  if (auto failed = OpenBriefcase(p, std::nullopt)) return failed;
  // Finds where an item's slot can be reached without pressing anything. Both places are known
  // before the drag begins, so a missing second item fails the command with the first one still
  // untouched. The Outcome is empty exactly when the Reach can be used.
  const auto slot = [&](const std::string& item) -> std::pair<Reach, Outcome> {
    const Answer<engine::Object*> answer = p.Probe().ItemSlot(p.Game(), item);
    if (!answer) return {{}, Player::Unavailable("the item " + item)};
    if (!*answer) return {{}, Failure{"the item " + item, "no such item in the briefcase"}};
    Reach r = p.Target().Locate(**answer);
    if (!r.object) return {r, Failure{"to reach the item " + item, r.why}};
    return {r, std::nullopt};
  };
  const auto [first, firstFailed] = slot(line.words[0]);
  if (firstFailed) return firstFailed;
  const auto [second, secondFailed] = slot(line.words[1]);
  if (secondFailed) return secondFailed;
  p.GetSession().Drag(first.pixel, second.pixel);
  return std::nullopt;
}

Outcome Select(Player& p, const ScriptLine& line) {
  if (line.words.size() != 1) return Usage(line, "ITEM");
  return TapItem(p, line.words[0], BriefcaseMode::Use);
}

Outcome View(Player& p, const ScriptLine& line) {
  if (line.words.size() != 1) return Usage(line, "ITEM");
  return TapItem(p, line.words[0], BriefcaseMode::View);
}

Outcome Close(Player& p, const ScriptLine&) {
  return p.TapAnswer(p.Probe().TopModalClose(p.Game()), "the modal's close control");
}

Outcome Drag(Player& p, const ScriptLine& line) {
  // A wrong number of words and a word that is no number both leave an empty optional, so one
  // check covers the two.
  const auto dx = line.words.size() == 3 ? Number(line.words[1]) : std::nullopt;
  const auto dy = line.words.size() == 3 ? Number(line.words[2]) : std::nullopt;
  if (!dx || !dy) return Usage(line, "OBJECT DX DY");
  const Reach reach = p.Target().Named(line.words[0]);
  if (!reach.object) return Failure{"to drag " + line.words[0], reach.why};
  const engine::Viewport& view = p.GetSession().View();
  // DX and DY are canvas units, so the same script drags equally far across the picture at every
  // window size. Where one canvas unit covers two pixels, a DX of 50 moves the pointer 100 pixels.
  const engine::Vec2 from = view.ToCanvas(reach.pixel.x, reach.pixel.y);
  p.GetSession().Drag(reach.pixel, view.ToPixels(from + engine::Vec2{*dx, *dy}));
  return std::nullopt;
}

Outcome Hold(Player& p, const ScriptLine& line) {
  const auto seconds = line.words.size() == 2 ? Number(line.words[1]) : std::nullopt;
  if (!seconds || *seconds < 0) return Usage(line, "OBJECT SECONDS");
  const Reach reach = p.Target().Named(line.words[0]);
  if (!reach.object) return Failure{"to hold " + line.words[0], reach.why};
  p.GetSession().Hold(reach.pixel, *seconds);
  return std::nullopt;
}

Outcome Key(Player& p, const ScriptLine& line) {
  // A wrong number of words is turned into Unknown, so that it ends in the same usage message as a
  // name that KeyFromName does not know.
  const engine::Key key = line.words.size() == 1 ? engine::KeyFromName(line.words[0]) : engine::Key::Unknown;
  if (key == engine::Key::Unknown) return Usage(line, "NAME (Escape, H, Up, 7, Backspace, Keypad7 ...)");
  p.GetSession().PressKey(key);
  return std::nullopt;
}

Outcome Type(Player& p, const ScriptLine& line) {
  if (line.rest.empty()) return Usage(line, "TEXT");
  // Takes the rest of the line and not its words, so that a text with spaces is typed as one.
  p.GetSession().Type(line.rest);
  return std::nullopt;
}

Outcome Choose(Player& p, const ScriptLine& line) {
  if (line.words.size() != 1) return Usage(line, "DIALOGKEY");
  return p.TapAnswer(p.Probe().Choice(p.Game(), line.words[0]), "the choice " + line.words[0]);
}

Outcome ReachMethod(Player& p, const ScriptLine& line) {
  if (line.words.size() != 1) return Usage(line, "METHOD");
  // The whole run of choices is worked out once, from the state at the start. Each choice's
  // control is looked up only when its turn comes, after the choice before it has settled.
  const auto path = p.Probe().ChoicesReaching(p.Game(), line.words[0]);
  if (!path) return Player::Unavailable("the choices that reach " + line.words[0]);
  if (path->empty()) return Failure{"a run of choices that reaches " + line.words[0], "none"};
  for (const std::string& key : *path) {
    if (auto unsettled = p.Settle("reach")) return unsettled;
    if (auto failed = p.TapAnswer(p.Probe().Choice(p.Game(), key), "the choice " + key)) return failed;
  }
  return std::nullopt;
}

// The button slides in a moment after the win or the loss that brings it, as the red panel does after the police.
Outcome Finish(Player& p, const ScriptLine&) {
  Session& s = p.GetSession();
  // Looks once per frame for up to 30 seconds and stops early when the button is there or the
  // probe cannot answer, as waiting would not help then. After the time is up, one last look goes
  // to TapAnswer, which words the outcome.
  for (const double until = s.Time() + 30; s.Time() < until; s.Frame()) {
    const Answer<engine::Object*> button = p.Probe().FinishButton(p.Game());
    if (!button || *button) return p.TapAnswer(button, "the finish button");
  }
  return p.TapAnswer(p.Probe().FinishButton(p.Game()), "the finish button");
}

Outcome Retry(Player& p, const ScriptLine&) {
  Session& s = p.GetSession();
  // The same wait as in Finish, but a panel that never comes is reported here with the time
  // waited.
  for (const double until = s.Time() + 30; s.Time() < until; s.Frame()) {
    const Answer<engine::Object*> panel = p.Probe().RetryPanel(p.Game());
    if (!panel || *panel) return p.TapAnswer(panel, "the red panel");
  }
  return Failure{"the red panel", "none after 30 seconds"};
}

Outcome Wait(Player& p, const ScriptLine& line) {
  const auto seconds = line.words.size() == 1 ? Number(line.words[0]) : std::nullopt;
  if (!seconds || *seconds < 0) return Usage(line, "SECONDS");
  p.GetSession().Wait(*seconds);
  return std::nullopt;
}

Outcome Shot(Player& p, const ScriptLine& line) {
  if (line.words.size() != 1 || !line.words[0].ends_with(".png")) return Usage(line, "FILE.png");
  // The picture goes next to the script, not into the working folder: "room.png" in plays/a.txt is
  // saved as plays/room.png.
  const std::filesystem::path file = std::filesystem::path(line.file).parent_path() / line.words[0];
  if (auto why = p.GetSession().Screenshot(file)) return Failure{"to save " + file.string(), *why};
  return std::nullopt;
}

Outcome List(Player& p, const ScriptLine&) {
  for (const Reach& r : p.Target().AllReachable()) {
    // Builds the text after the colon: a Call Open with 3, a Call Say with "hi" and an exit to
    // hall give "Open 3; Say hi -> hall". An object with neither calls nor exits is printed
    // without a colon.
    std::string binding;
    for (const engine::Call& call : r.object->attributes.click) {
      binding += binding.empty() ? "" : "; ";
      binding += call.handler;
      if (const auto* f = std::get_if<float>(&call.arg)) binding += fmt::format(" {}", *f);
      if (const auto* s = std::get_if<std::string>(&call.arg)) binding += " " + *s;
    }
    for (const auto& scene : r.object->attributes.leadsTo) binding += (binding.empty() ? "-> " : " -> ") + scene;
    p.Out() << fmt::format("  {} at {} {}{}\n", Targeting::PathOf(*r.object), r.pixel.x, r.pixel.y,
                           binding.empty() ? "" : ": " + binding);
  }
  const auto items = p.Probe().Items(p.Game());
  if (!items) {
    p.Out() << "  briefcase: not available yet\n";
  } else {
    std::string all;
    for (const auto& item : *items) all += (all.empty() ? "" : ", ") + item;
    p.Out() << "  briefcase: " << (all.empty() ? "empty" : all) << "\n";
  }
  return std::nullopt;
}

Outcome RunMonkey(Player& p, const ScriptLine& line) {
  const auto count = line.words.size() == 1 ? Number(line.words[0]) : std::nullopt;
  if (!count || *count < 0) return Usage(line, "COUNT");
  // The line's own number goes to Monkey, so the same line passes the same value at each play, and
  // moving it in the script changes that. A count with a fraction is cut: 10.7 runs as 10.
  return Monkey(p, static_cast<uint64_t>(line.number)).Run(static_cast<int>(*count));
}

}  // namespace

const std::map<std::string, Actions::Action>& Actions::Table() {
  // Built at the first call and shared from then on. The names "launch" and "start" are also
  // written out in Actions::Launches, so renaming either here means changing it there.
  static const std::map<std::string, Action> table = {
      {"launch", Launch}, {"start", Start},      {"relaunch", Relaunch}, {"tap", Tap},         {"point", Point},
      {"click", Click},   {"goto", Goto},        {"use", Use},           {"combine", Combine}, {"select", Select},
      {"view", View},     {"close", Close},      {"drag", Drag},         {"hold", Hold},       {"key", Key},
      {"type", Type},     {"choose", Choose},    {"reach", ReachMethod}, {"finish", Finish},   {"retry", Retry},
      {"wait", Wait},     {"monkey", RunMonkey}, {"shot", Shot},         {"list", List},
  };
  return table;
}

}  // namespace playtest
