// The close-up of the office desk: its lid holds a sliding-block puzzle on a six by six board, and sliding the red
// block out through the opening at the right end of its row releases the cover of the key box beside it, under
// which lies the church's master key.
#pragma once

#include <string_view>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "game/room/BaseManager.h"

namespace missions::church {

class PuzzleDeskManager : public game::BaseManager {
 public:
  // The cover's height once slid open, in its box's own units.
  static constexpr float COVER_OPEN_Y = 484;
  static constexpr float COVER_SECONDS = 1;
  static constexpr float COVER_DELAY = 0.5f;
  static constexpr float KEY_FADE_SECONDS = 0.5f;

  void OnCreate() override;
  void RestoreSceneState() override;
  std::string_view Sequence() const override;
  // The desk has no pairs of its own; once the job is done an item still gets the answer it got before.
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  const engine::HandlerTable* Handlers() const override;

  void PuzzleSolved();
  void MoveCover();
  void PickUpMasterKey();
  void Reset();
  void ClickSwitch();
  void RedChipClicked();
  void ClickExit();
  void Exit();

 private:
  void PlaceCover(float y, float seconds);
  void CoverOpen();
  void KeyFaded();

  engine::Handle<engine::Object> status, background, masterKey;
  bool fadingKey = false;
  bool sliding_ = false;
};

}  // namespace missions::church
