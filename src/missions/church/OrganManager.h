// The close-up of the organ's console: a front panel held by four screws, with the tablature of a chord pencilled on
// it; behind it eight bellows hoses, each with a hook that the aisle's chandelier can weigh down; and eight keys
// whose sound depends on which hose is held. With the hose of the stuck pipe held, the chord of keys 3 to 6 blows
// the paper out of that pipe.
#pragma once

#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "game/room/BaseManager.h"
#include "game/sound/Clips.h"

namespace missions::church {

class OrganManager : public game::BaseManager {
 public:
  // The hose of the pipe that the paper blocks.
  static constexpr int CORRECT_TUBE = 7;

  void RestoreSceneState() override;
  void DoCombination(const game::GridItem& item, const game::Interactable& hotspot) override;
  std::string_view Sequence() const override;
  const engine::HandlerTable* Handlers() const override;

  // Bound once per hose with its number, 1 to 8.
  void ClickHose(int num);
  void PickUpChandellier();
  // Bound on each key with the key's own name, "Chord1" to "Chord8".
  void PressKey(std::string_view key);
  void Exit();

  // The clip a key gives with the chandelier on the given hose (-1: none); the stuck key 7 sounds once the paper is
  // out.
  static game::Clip GetKeySound(std::string_view name, int hose, bool paperThrown);

 private:
  void DoPressEffect(std::string_view key);
  void DoMultiPress();
  engine::Routine PressOnce(std::string key);
  void HangChandelier(int hose);
  void UnscrewPanel();

  bool leaving_ = false;
};

}  // namespace missions::church
