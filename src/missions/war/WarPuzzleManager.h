// The lock of the helicopter's door: the pipe board on screen, each tile a button of its own that slides it into
// the hole, a counter of the moves left, and the charge that blows the helicopter up when they run out.
#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "missions/war/PipeBoard.h"
#include "missions/war/WarRoom.h"

namespace missions::war {

class WarPuzzleManager : public WarRoom {
 public:
  static constexpr float DIM = 208;
  static constexpr float INIT_X = -511;
  static constexpr float INIT_Y = 270;
  static constexpr int INIT_MOVEMENTS = 99;
  static constexpr std::string_view TILE_TEMPLATE = "Prefabs/War/PuzzleTile";
  static constexpr std::string_view ATLAS = "Sprites/War/PuzzleElements";

  void OnCreate() override;
  void RestoreSceneState() override;
  void OnEnd() override;
  const engine::HandlerTable* Handlers() const override;

  // A tap on the tile with that id.
  void ClickBox(const std::string& id);
  void Reset();
  void ClickExit();
  void Exit();
  void OpenDoor();
  void EnterHelicopter();
  bool CheckLost();

 private:
  void Build();
  void ShowTile(const PipeTile& tile, engine::Object& object) const;
  void ShowMovements();
  void CheckEnergy();

  PipeBoard board_;
  std::vector<engine::Handle<engine::Object>> objects_;  // each tile's object, in the order of the tiles
  engine::Handle<engine::Object> bases_, lockOn_, currentOnExit_, movementsText_;
  int movements_ = INIT_MOVEMENTS;
};

}  // namespace missions::war
