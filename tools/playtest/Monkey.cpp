#include "Monkey.h"

#include <array>

#include <fmt/format.h>

namespace playtest {

namespace {

// A long run tells how far it has gone, so that one stopped on its time still gives its figure.
constexpr int kReportEvery = 1000;

constexpr auto kKeys = std::to_array<engine::Key>({engine::Key::Escape, engine::Key::H, engine::Key::Up,
                                                   engine::Key::Down, engine::Key::Left, engine::Key::Right,
                                                   engine::Key::Enter, engine::Key::Space, engine::Key::Backspace,
                                                   engine::Key::Digit1, engine::Key::Digit7, engine::Key::Keypad3});

}  // namespace

Monkey::Monkey(Player& player, uint64_t salt) : player_(player), random_(player.GetSession().Seed() * 7919 + salt) {}

// A quit is one more careless act: the game is started again on its save and the mess goes on, so that every run
// makes all of its actions.
Outcome Monkey::Run(int count) {
  Session& session = player_.GetSession();
  for (int i = 0; i < count && session.Running(); ++i) {
    if (session.Quit()) session.Relaunch();
    // Settling can fail only on its time limit, which a monkey's mess may well reach; that is no fault of the game.
    if (std::uniform_int_distribution(0, 1)(random_) == 0) (void)player_.Settle("monkey");
    if (!GoHome()) Act();
    for (const std::string& fault : session.Watch().NewFaults())
      player_.Out() << fmt::format("monkey: at action {}, in {}: {}\n", i + 1, session.Game().World().SceneName(),
                                   fault);
    if ((i + 1) % kReportEvery == 0 && i + 1 < count) {
      player_.Out() << fmt::format("monkey: {} of {} actions, in {}\n", i + 1, count,
                                   session.Game().World().SceneName());
      player_.Out().flush();
    }
  }
  return std::nullopt;
}

void Monkey::Act() {
  using Step = void (Monkey::*)();
  static constexpr std::array<Step, 7> kSteps = {&Monkey::TapTarget, &Monkey::TapTarget,     &Monkey::TapAnywhere,
                                                 &Monkey::UseItem,   &Monkey::DragSomewhere, &Monkey::PressKey,
                                                 &Monkey::WaitAWhile};
  (this->*kSteps[std::uniform_int_distribution<size_t>(0, kSteps.size() - 1)(random_)])();
}

bool Monkey::GoHome() {
  if (player_.Home().empty() || std::uniform_int_distribution(0, 1)(random_) == 0) return false;
  const Answer<engine::Object*> step = player_.Probe().NextHomeStep(player_.Game(), player_.Home());
  if (!step || !*step) return false;
  const Reach reach = player_.Target().Locate(**step);
  if (!reach.object) return false;
  player_.GetSession().Tap(reach.pixel);
  return true;
}

engine::Vec2 Monkey::AnyPixel() {
  const engine::PixelSize size = player_.GetSession().Size();
  return {static_cast<float>(std::uniform_int_distribution(0, size.width - 1)(random_)),
          static_cast<float>(std::uniform_int_distribution(0, size.height - 1)(random_))};
}

// A hotspot whose binding calls nothing would fail the tap; the monkey taps it anyway, as a player would, and the
// engine's own complaint fails the run.
void Monkey::TapTarget() {
  const std::vector<Reach> all = player_.Target().AllReachable();
  if (all.empty()) return TapAnywhere();
  player_.GetSession().Tap(all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(random_)].pixel);
}

void Monkey::TapAnywhere() {
  player_.GetSession().Tap(AnyPixel());
}

void Monkey::UseItem() {
  GameProbe& probe = player_.Probe();
  const auto items = probe.Items(player_.Game());
  if (!items || items->empty()) return TapTarget();
  const std::string& item = (*items)[std::uniform_int_distribution<size_t>(0, items->size() - 1)(random_)];
  const auto open = probe.BriefcaseOpen(player_.Game());
  if (open && !*open) {
    if (const auto toggle = probe.BriefcaseToggle(player_.Game()); toggle && *toggle) {
      if (Reach r = player_.Target().Locate(**toggle); r.object) player_.GetSession().Tap(r.pixel);
    }
  }
  if (const auto slot = probe.ItemSlot(player_.Game(), item); slot && *slot)
    if (Reach r = player_.Target().Locate(**slot); r.object) player_.GetSession().Tap(r.pixel);
  TapTarget();
}

void Monkey::DragSomewhere() {
  player_.GetSession().Drag(AnyPixel(), AnyPixel());
}

void Monkey::PressKey() {
  player_.GetSession().PressKey(kKeys[std::uniform_int_distribution<size_t>(0, kKeys.size() - 1)(random_)]);
}

void Monkey::WaitAWhile() {
  player_.GetSession().Wait(std::uniform_real_distribution(0.1, 1.5)(random_));
}

}  // namespace playtest
