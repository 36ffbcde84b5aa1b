/*
 * Checks a script's expect lines against the running game, waiting for a while when one does not
 * hold yet. Makers leads from the expectation's name to a maker, which reads the line once, fills
 * in the text of what is expected and returns a probe. Check then calls that probe again and
 * again, with frames run in between, until a look holds, the time is up or the game quits. An
 * empty probe from a maker means a badly written line; an empty answer from a probe means that the
 * game cannot tell.
 */
#include "Expectations.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "game/Constants.h"
#include "game/Game.h"
#include "game/state/Tools.h"

namespace playtest {

namespace {

// One look at the game: whether the expectation holds and what was found; nothing when the game cannot tell yet.
struct Look {
  bool holds = false;
  // Becomes the found half of the Failure when time runs out, so it describes the last look and
  // not the first.
  std::string found;
};
using Probe = std::function<Answer<Look>()>;
using Maker = std::function<std::optional<Probe>(Player&, const ScriptLine&, std::string& expected)>;

std::string Dump(const game::Json& v) {
  return v.dump();
}

// Numbers are compared by value, so 3 in the script matches a stored 3.0. Everything else has to
// agree in type and content: true does not match 1.
bool SameValue(const game::Json& a, const game::Json& b) {
  if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
  return a == b;
}

// `expect key` and `expect global` compare JSON values; an absent key equals false.
std::optional<Probe> Value(Player&, const ScriptLine& line, std::string& expected, bool global) {
  if (line.words.size() < 2) return std::nullopt;
  const std::string key = line.words[0];
  const std::string text = line.After(1);
  // With exceptions turned off, text that is not JSON comes back as a discarded value and the line
  // is refused. Strings therefore need their quotes: "open" is accepted with them and refused
  // without.
  const game::Json wanted = game::Json::parse(text, nullptr, false);
  if (wanted.is_discarded()) return std::nullopt;
  expected = fmt::format("{} {} to be {}", global ? "global" : "key", key, Dump(wanted));
  // Captures by copy, because the probe is called after this function and its locals are gone.
  return [=]() -> Answer<Look> {
    game::Json value = false;
    if (global) {
      // The store or the mission's state is read afresh at every look, so a change made while
      // Check waits is seen.
      if (const auto v = game::Game::Current().GetStore().Get(key)) value = *v;
    } else {
      // The current mission is asked for at each look as well, so the check follows a change of
      // mission during the wait.
      const game::Json state = game::Tools::GetMissionState(game::Tools::GetCurrentMission());
      if (const auto it = state.find(key); it != state.end()) value = *it;
    }
    return Look{SameValue(value, wanted), Dump(value)};
  };
}

// True if at least one object of that name is not being destroyed and has an alpha above 0. No
// object at all gives false, so "hidden" also holds for a name that is not in the scene.
bool Visible(engine::World& world, const std::string& name) {
  const auto all = world.FindAll(name);
  return std::ranges::any_of(all, [](const engine::Object* o) { return !o->Destroying() && o->alpha > 0; });
}

// Each maker gets the whole line, with the expectation's own name at words[0]; that is why a
// single value means two words. The probes keep the Player by reference and copy the rest, so they
// may be used only while the Player lives.
const std::map<std::string, Maker>& Makers() {
  static const std::map<std::string, Maker> makers = {
      {"scene",
       [](Player& p, const ScriptLine& line, std::string& expected) -> std::optional<Probe> {
         if (line.words.size() != 2) return std::nullopt;
         const std::string name = line.words[1];
         expected = "scene " + name;
         return [&p, name]() -> Answer<Look> {
           const std::string& now = p.Game().World().SceneName();
           return Look{now == name, "scene " + now};
         };
       }},
      {"item",
       [](Player& p, const ScriptLine& line, std::string& expected) -> std::optional<Probe> {
         if (line.words.size() != 2) return std::nullopt;
         const std::string item = line.words[1];
         expected = "the briefcase to hold " + item;
         return [&p, item]() -> Answer<Look> {
           const auto items = p.Probe().Items(p.Game());
           // An unreadable list is not the same as an empty one: it ends the check as unavailable
           // instead of waiting.
           if (!items) return std::nullopt;
           return Look{std::ranges::find(*items, item) != items->end(), fmt::format("{}", fmt::join(*items, ", "))};
         };
       }},
      {"no-item",
       [](Player& p, const ScriptLine& line, std::string& expected) -> std::optional<Probe> {
         if (line.words.size() != 2) return std::nullopt;
         const std::string item = line.words[1];
         expected = "the briefcase without " + item;
         return [&p, item]() -> Answer<Look> {
           const auto items = p.Probe().Items(p.Game());
           // Without this, a list that cannot be read could pass for a briefcase without the item.
           if (!items) return std::nullopt;
           return Look{std::ranges::find(*items, item) == items->end(), fmt::format("{}", fmt::join(*items, ", "))};
         };
       }},
      {"key",
       [](Player& p, const ScriptLine& line, std::string& expected) {
         // Drops the word "key" from a copy of the line, from words and rest alike, because Value
         // expects the key's name first and takes the JSON from the text after it. A line with
         // nothing behind "key" then has too few words and is refused there.
         ScriptLine inner = line;
         inner.words.erase(inner.words.begin());
         inner.rest = line.After(1);
         return Value(p, inner, expected, false);
       }},
      {"global",
       [](Player& p, const ScriptLine& line, std::string& expected) {
         ScriptLine inner = line;
         inner.words.erase(inner.words.begin());
         inner.rest = line.After(1);
         return Value(p, inner, expected, true);
       }},
      {"said",
       [](Player& p, const ScriptLine& line, std::string& expected) -> std::optional<Probe> {
         if (line.words.size() != 2) return std::nullopt;
         const std::string key = line.words[1];
         expected = "to have said " + key;
         return [&p, key]() -> Answer<Look> {
           const auto said = p.Probe().Said(p.Game());
           if (!said) return std::nullopt;
           // Only what was said after the mark counts, so an earlier saying of the same key does
           // not satisfy the line. The mark is held to the list's size, as a list shorter than the
           // mark would otherwise put the start past its end: mark 12 with 5 entries gives an
           // empty range.
           const auto since = said->begin() + static_cast<long>(std::min(p.SaidMark(), said->size()));
           return Look{std::find(since, said->end(), key) != said->end(),
                       fmt::format("{}", fmt::join(since, said->end(), ", "))};
         };
       }},
      {"visible",
       [](Player& p, const ScriptLine& line, std::string& expected) -> std::optional<Probe> {
         if (line.words.size() != 2) return std::nullopt;
         const std::string name = line.words[1];
         expected = name + " visible";
         return [&p, name]() -> Answer<Look> {
           const bool v = Visible(p.Game().World(), name);
           return Look{v, name + (v ? " visible" : " hidden")};
         };
       }},
      {"hidden",
       [](Player& p, const ScriptLine& line, std::string& expected) -> std::optional<Probe> {
         if (line.words.size() != 2) return std::nullopt;
         const std::string name = line.words[1];
         expected = name + " hidden";
         return [&p, name]() -> Answer<Look> {
           const bool v = Visible(p.Game().World(), name);
           // The exact opposite of "visible", built on the same test, so at one look just one of
           // the two holds.
           return Look{!v, name + (v ? " visible" : " hidden")};
         };
       }},
      // `expect turned OBJECT DEGREES`: its own rotation, to half a degree, for a wheel or a lever that shows a state.
      {"turned",
       [](Player& p, const ScriptLine& line, std::string& expected) -> std::optional<Probe> {
         if (line.words.size() != 3) return std::nullopt;
         const std::string name = line.words[1];
         const float degrees = std::strtof(line.words[2].c_str(), nullptr);
         expected = fmt::format("{} turned to {} degrees", name, degrees);
         return [&p, name, degrees]() -> Answer<Look> {
           const auto all = p.Game().World().FindAll(name);
           // Takes the first object of that name that is not being destroyed. An absent object is
           // an ordinary miss, so Check keeps waiting in case it appears.
           const auto live = std::ranges::find_if(all, [](const engine::Object* o) { return !o->Destroying(); });
           if (live == all.end()) return Look{false, name + " absent"};
           const float now = (*live)->rotation;
           // For 90 degrees, 89.5 to 90.5 holds. The angles are compared as they stand, without
           // wrapping, so 360 does not match 0.
           return Look{std::abs(now - degrees) <= 0.5f, fmt::format("{} turned to {} degrees", name, now)};
         };
       }},
      {"percent",
       [](Player&, const ScriptLine& line, std::string& expected) -> std::optional<Probe> {
         if (line.words.size() != 2) return std::nullopt;
         const int n = std::atoi(line.words[1].c_str());
         expected = fmt::format("{} percent", n);
         return [n]() -> Answer<Look> {
           const int now = game::Tools::GetMissionPercentage(game::Tools::GetCurrentMission());
           // The percentage must be exactly n; a higher one does not hold.
           return Look{now == n, fmt::format("{} percent", now)};
         };
       }},
      {"extras",
       [](Player&, const ScriptLine& line, std::string& expected) -> std::optional<Probe> {
         if (line.words.size() != 2) return std::nullopt;
         const int n = std::atoi(line.words[1].c_str());
         expected = fmt::format("{} percent of the put-back extras", n);
         return [n]() -> Answer<Look> {
           const int now = game::Tools::GetMissionExtrasPercentage(game::Tools::GetCurrentMission());
           return Look{now == n, fmt::format("{} percent of the extras", now)};
         };
       }},
      {"lost",
       [](Player& p, const ScriptLine& line, std::string& expected) -> std::optional<Probe> {
         if (line.words.size() != 2) return std::nullopt;
         const int n = std::atoi(line.words[1].c_str());
         expected = fmt::format("the police scene of mission.lost.{}", n);
         return [&p, n]() -> Answer<Look> {
           const auto lost = p.Probe().LostShowing(p.Game());
           if (!lost) return std::nullopt;
           // Any other police scene is a miss too, and the text found names it, so that a script
           // which lost in the wrong way shows how.
           return Look{*lost == n, *lost ? fmt::format("mission.lost.{}", *lost) : "no police scene"};
         };
       }},
      {"finished",
       [](Player& p, const ScriptLine& line, std::string& expected) -> std::optional<Probe> {
         if (line.words.size() != 2) return std::nullopt;
         const std::string mission = line.words[1];
         // The mission is looked up while the line is read, so an unknown name is refused at once
         // instead of after the whole wait.
         const game::Mission* m = game::Game::Current().FindMission(mission);
         if (!m) return std::nullopt;
         expected = mission + " finished and its rooms left";
         return [&p, m, mission]() -> Answer<Look> {
           const bool stored = game::Tools::GetPrefGlobalBool(std::string(game::PREFS_MISSION_FINISHED) + mission);
           const std::string& scene = p.Game().World().SceneName();
           // The stored flag alone is not enough: the current scene must also be none of the
           // mission's own rooms. The text found gives both, which shows the half that is still
           // missing.
           const bool inRooms = std::ranges::find(m->rooms, scene) != m->rooms.end();
           return Look{stored && !inRooms,
                       fmt::format("{} {}, scene {}", mission, stored ? "stored as finished" : "not stored as finished",
                                   scene)};
         };
       }},
  };
  return makers;
}

}  // namespace

Outcome Expectations::Check(Player& p, const ScriptLine& line) {
  const std::string what = line.words.empty() ? "" : line.words[0];
  const auto maker = Makers().find(what);
  std::string expected;
  // The maker also fills expected, which every failure below uses. The unknown name and the badly
  // written line both end as an empty probe and share one message.
  const std::optional<Probe> probe = maker == Makers().end() ? std::nullopt : maker->second(p, line, expected);
  if (!probe)
    return Failure{
        "an expectation: scene, item, no-item, key, global, said, visible, hidden, turned, percent, extras, lost or "
        "finished "
        "with its value",
        "\"expect " + line.rest + "\""};
  Session& s = p.GetSession();
  const double until = s.Time() + kPatience;
  for (;;) {
    // The first look comes before any frame, so an expectation that already holds costs no time.
    // One look that holds is enough: "no-item" or "hidden" passes at once if it is true now, even
    // if it would stop being true later.
    const Answer<Look> look = (*probe)();
    if (!look) return Player::Unavailable(expected);
    if (look->holds) return std::nullopt;
    // Tested after the look, so the state at the deadline itself still counts. A game that has
    // quit cannot change any more, so the wait ends early.
    if (s.Time() >= until || s.Quit()) return Failure{expected, look->found};
    // Lines marked to settle do so between looks, and a failure to settle is reported in place of
    // the expectation. Other lines only go on frame by frame, which lets them catch a state that
    // passes quickly.
    if (line.settle)
      if (auto unsettled = p.Settle("expect")) return unsettled;
    s.Frame();
  }
}

}  // namespace playtest
