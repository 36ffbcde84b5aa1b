// The advert that the stand-in advert network shows: a late-night television commercial over the room, a count of
// the seconds it runs, and a stamp that puts it away at any moment. Watched to the end, a rewarded one pays.
#pragma once

#include <functional>
#include <string_view>

#include "engine/Routine.h"
#include "game/modal/FadingModal.h"

namespace engine {
class Label;
class World;
}  // namespace engine

namespace game {

class StandInAdvert : public FadingModal {
 public:
  static inline bool Showing = false;
  static constexpr std::string_view kTemplate = "Prefabs/Common/StandInAdvert";
  static constexpr int REWARDED_SECONDS = 5;
  static constexpr int INTERSTITIAL_SECONDS = 3;

  // Puts an advert up over whatever shows; `closed` runs once when it goes, with whether it ran to its end.
  static StandInAdvert* Open(engine::World& world, bool rewarded, std::function<void(bool watched)> closed);

  void OnCreate() override;
  const engine::HandlerTable* Handlers() const override;
  void Close() override;
  bool CountingDown() const { return left > 0; }

  int left = 0;
  bool rewarded = false;

 protected:
  void SetShowing(bool showing) override { Showing = showing; }

 private:
  engine::Routine Countdown();
  void ShowTime();
  std::function<void(bool watched)> closed_;
  engine::Label* timer_ = nullptr;
  engine::Label* stamp_ = nullptr;
};

}  // namespace game
