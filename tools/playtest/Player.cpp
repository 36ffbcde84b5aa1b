/*
 * Turns a wish to touch something into taps, refusing those that cannot land or whose handlers are
 * missing. The tap helpers end in Tap, which checks the reach, then the bindings, and only then
 * gives the pixel to the session. Settle taps the same way, so clearing a page can itself fail a
 * line.
 */
#include "Player.h"

#include <fmt/format.h>

namespace playtest {

namespace {

bool WorksInOptionMenu(const std::string& command) {
  return command == "choose" || command == "reach" || command == "expect";
}

}  // namespace

Failure Player::Unavailable(const std::string& what) {
  return {what, "nothing: not available yet, the game cannot tell playtest this"};
}

Outcome Player::Settle(const std::string& command) {
  const double until = session_.Time() + kSettleLimit;
  if (hurried_ && command == "use") {
    while (session_.Running() && !session_.Quit() && probe_.BriefcaseBusy(Game())) {
      if (session_.Time() > until) return Failure{"the briefcase to settle", "it still moves after a minute"};
      session_.Frame();
    }
    return std::nullopt;
  }
  // Each pass makes one tap or one frame, then looks again, since either may change what is
  // showing. Both move the session's clock on, so the limit holds; a quit ends the wait without a
  // failure.
  while (session_.Running() && !session_.Quit()) {
    if (session_.Time() > until)
      return Failure{"the game to settle", "it still busy after a minute: " + probe_.Busy(Game())};
    if (engine::Object* away = probe_.ToTapAway(Game())) {
      const Reach reach = Target().Locate(*away);
      // A page may still lie under the modal that brought it, while that modal fades away.
      if (!reach.object && !probe_.Busy(Game()).empty()) {
        session_.Frame();
        continue;
      }
      if (auto failed = Tap(reach, "to tap away " + away->Name())) return failed;
      continue;
    }
    if (!WorksInOptionMenu(command)) {
      if (engine::Object* out = probe_.MenuWayOut(Game())) {
        if (auto failed = Tap(Target().Locate(*out), "to leave the option menu by " + out->Name())) return failed;
        continue;
      }
    }
    if (probe_.Busy(Game()).empty()) break;
    session_.Frame();
  }
  return std::nullopt;
}

Outcome Player::CheckBindings(engine::Object& object) {
  engine::World& world = Game().World();
  // Climbs to the nearest object with click calls and checks each of them, so a label without
  // calls inside a button is checked by the button's; ancestors above that are not looked at.
  for (engine::Object* o = &object; o; o = o->Parent()) {
    for (const engine::Call& call : o->attributes.click)
      if (!world.FindHandler(call.handler, o))
        return Failure{fmt::format("the binding of {} to call {}", Targeting::PathOf(*o), call.handler),
                       "nothing that answers it"};
    if (!o->attributes.click.empty()) break;
  }
  return std::nullopt;
}

Outcome Player::Tap(const Reach& reach, const std::string& expected) {
  if (!reach.object) return Failure{expected, reach.why};
  if (auto unbound = CheckBindings(*reach.object)) return unbound;
  session_.Tap(reach.pixel);
  return std::nullopt;
}

Outcome Player::TapNamed(const std::string& name) {
  return Tap(Target().Named(name), "to tap " + name);
}

Outcome Player::TapAnswer(const Answer<engine::Object*>& answer, const std::string& what) {
  // An empty answer means the probe cannot tell; a null object inside it means that nothing is
  // showing.
  if (!answer) return Unavailable(what);
  if (!*answer) return Failure{what, "none showing"};
  return Tap(Target().Locate(**answer), "to tap " + what);
}

void Player::MarkSaid() {
  if (!session_.Running()) return;
  const auto said = probe_.Said(Game());
  // Without an answer from the probe the mark is 0, the start of the list.
  saidMark_ = said ? said->size() : 0;
}

}  // namespace playtest
