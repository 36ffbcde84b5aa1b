// The hands and eyes that actions and expectations share: it lets the game settle as a player would, finds where
// to put a finger, taps there and checks beforehand that what the tap will call exists.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "GameProbe.h"
#include "Session.h"
#include "Targeting.h"

namespace playtest {

// What a failing line expected and what it found instead.
struct Failure {
  std::string expected;
  std::string found;
};
using Outcome = std::optional<Failure>;

class Player {
 public:
  static constexpr double kSettleLimit = 60;  // game seconds before settling gives up

  Player(Session& session, GameProbe& probe, std::ostream& out) : session_(session), probe_(probe), out_(out) {}

  Session& GetSession() { return session_; }
  GameProbe& Probe() { return probe_; }
  std::ostream& Out() { return out_; }
  app::Application& Game() { return session_.Game(); }
  Targeting Target() { return Targeting(session_.Game().World(), session_.View()); }

  // Waits out fades and movement and taps away speech and pages; leaves an open option menu by its way out unless
  // the command works in it. While hurried, the briefcase's steps wait for its own movement only, so that a line
  // marked "!" can also use an item while the room still moves.
  Outcome Settle(const std::string& command);
  void Hurry(bool hurried) { hurried_ = hurried; }
  // Taps what was reached; fails with the reason when it was not.
  Outcome Tap(const Reach& reach, const std::string& expected);
  Outcome TapNamed(const std::string& name);
  // A probe's answer of an object to tap, or the failure of its absence.
  Outcome TapAnswer(const Answer<engine::Object*>& answer, const std::string& what);

  // Where the current action began in the list of things said.
  void MarkSaid();
  size_t SaidMark() const { return saidMark_; }

  // The mission the script last started, which a monkey goes back into after it strays; none after a bare launch.
  void SetHome(std::string mission) { home_ = std::move(mission); }
  const std::string& Home() const { return home_; }

  static Failure Unavailable(const std::string& what);

 private:
  // A binding that calls a handler nothing answers fails the tap before it is made.
  Outcome CheckBindings(engine::Object& object);

  Session& session_;
  GameProbe& probe_;
  std::ostream& out_;
  size_t saidMark_ = 0;
  bool hurried_ = false;
  std::string home_;
};

}  // namespace playtest
