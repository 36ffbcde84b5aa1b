/*
 * Runs the sliding pipe puzzle that locks the helicopter door. RestoreSceneState reads the moves
 * left, has Build lay the tiles from their saved cells, and lets CheckEnergy light them. A tap
 * reaches ClickBox, which slides a tile, saves the result and calls CheckEnergy again; once the
 * current gets through, OpenDoor leads to the inside of the helicopter. The board, the tile
 * objects and the preferences have to stay in step, since a later visit is rebuilt from the
 * preferences alone.
 */
#include "missions/war/WarPuzzleManager.h"

#include "engine/Label.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/GameServices.h"
#include "game/controller/GameController.h"
#include "game/cues/OnceOnlyCues.h"
#include "game/inventory/ItemPicture.h"
#include "game/scene/LoadScene.h"
#include "game/state/Tools.h"
#include "game/text/Texts.h"
#include "missions/war/WarKeys.h"
#include "missions/war/WarMission.h"
#include "missions/war/WarScenes.h"

namespace missions::war {

namespace Sound = game::Sound;
namespace Tools = game::Tools;

namespace {

// The tile's cell is saved under this key, so id "7" gives "war_7"; the mission's restart deletes
// "war_1" to "war_15" by the same pattern.
std::string TileKey(const PipeTile& tile) {
  return "war_" + tile.id;
}

}  // namespace

// ClickBox and EnterHelicopter are also named as strings, in Build and OpenDoor, so a rename has
// to reach those places too.
LOOSE_ENDS_HANDLERS(WarPuzzleManager, game::BaseManager, ClickBox, Reset, ClickExit, Exit, OpenDoor, EnterHelicopter,
                    CheckLost)

void WarPuzzleManager::OnCreate() {
  engine::Object& root = GetWorld().SceneRoot();
  bases_ = root.FindDeep("Bases");
  lockOn_ = root.FindDeep("LockOn");
  currentOnExit_ = root.FindDeep("CurrentOnExit");
  movementsText_ = root.FindDeep("Movements");
  WarRoom::OnCreate();
}

void WarPuzzleManager::RestoreSceneState() {
  // The board reaches down to the foot of the screen: the tip and every later line run along the top, clear of it.
  game::PlaceSpeechAtTop(true);
  Tools::ShoutOnlyOnce(PREFS_WAR_PUZZLE_SHOUT, "puzzle.tip");
  // Cleared before CheckEnergy runs below, which sets it again through OpenDoor if the restored
  // board already conducts.
  Set(PREFS_WAR_PUZZLE_SOLVED, false);
  movements_ = Tools::GetPrefInt(PREFS_WAR_MOVEMENTS, INIT_MOVEMENTS);
  ShowMovements();
  // The lock may be the first room of a resumed game: it makes sure the War texts and state are the ones in use.
  game::Texts::Reload(CHAPTER_WAR);
  Tools::SetPrefGlobalString(game::PREFS_CURRENT_MISSION, CHAPTER_WAR);
  Build();
  CheckEnergy();
}

// Tiles at their saved cells; a saved board that is not fifteen different cells is forgotten.
void WarPuzzleManager::OnEnd() {
  game::PlaceSpeechAtTop(false);
}

// A tile with no saved cell is passed to Place as an empty optional, not as an empty string.
void WarPuzzleManager::Build() {
  std::array<std::optional<std::string>, PipeBoard::TILES> saved;
  for (size_t n = 0; n < saved.size(); ++n) {
    const std::string key = TileKey(board_.Tiles()[n]);
    if (std::string cell = Tools::GetPrefString(key); !cell.empty()) saved[n] = std::move(cell);
  }
  if (!board_.Place(saved))
    for (const PipeTile& tile : board_.Tiles()) Tools::DeletePrefsKey(TileKey(tile));
  objects_.clear();
  for (const PipeTile& tile : board_.Tiles()) {
    engine::Object* object = GetWorld().Instantiate(TILE_TEMPLATE, bases_.Get());
    // Stored even when null, so that objects_[n] keeps belonging to tile n; CheckEnergy relies on
    // that and skips the null ones.
    objects_.emplace_back(object);
    if (!object) continue;
    object->SetActive(true);
    object->attributes.click = {{"ClickBox", tile.id}};
    object->attributes.key = "PuzzleTile";
    ShowTile(tile, *object);
  }
}

// Columns run right and rows run down in steps of DIM: cell i = 2, j = 1 lands at x = -511 + 416 =
// -95 and y = 270 - 208 = 62. A tile with current uses the sprite of the same name ending in "On".
void WarPuzzleManager::ShowTile(const PipeTile& tile, engine::Object& object) const {
  object.SetName(tile.Name());
  // Cells are placed on the canvas, wherever the parent of the tiles sits.
  object.SetWorldPosition(
      {INIT_X + DIM * static_cast<float>(tile.cell.i), INIT_Y - DIM * static_cast<float>(tile.cell.j)});
  engine::Object* pipe = object.Find("Pipe");
  game::ShowSheetPicture(pipe ? *pipe : object, ATLAS, tile.energyIn ? tile.sprite + "On" : tile.sprite, DIM);
}

void WarPuzzleManager::ShowMovements() {
  if (!movementsText_) return;
  if (auto* label = movementsText_->Get<engine::Label>()) label->SetText(std::to_string(movements_));
}

// Every tile is redrawn, not just the moved one, because one slide can light or darken others
// along the pipe.
void WarPuzzleManager::CheckEnergy() {
  const bool open = board_.Energize();
  for (size_t n = 0; n < objects_.size(); ++n)
    if (objects_[n]) ShowTile(board_.Tiles()[n], *objects_[n]);
  if (open) OpenDoor();
}

void WarPuzzleManager::ClickBox(const std::string& id) {
  if (Is(PREFS_WAR_PUZZLE_SOLVED)) return Shout("puzzle.already.solved");
  // Checked before the slide, so the move that brings the counter to 0 can still open the door;
  // the loss comes with the next tap.
  if (CheckLost()) return;
  for (PipeTile& tile : board_.Tiles()) {
    if (tile.id != id) continue;
    // A tile that cannot slide costs no move and saves nothing.
    if (!board_.Slide(tile)) return;
    --movements_;
    ShowMovements();
    Tools::SetPrefInt(PREFS_WAR_MOVEMENTS, movements_);
    Tools::SetPrefString(TileKey(tile), tile.Name());
    PlaySound(Sound::switch1);
    CheckEnergy();
    return;
  }
}

// Only the preferences are reset here; entering the same scene again, without fades, rebuilds the
// board and the counter from them.
void WarPuzzleManager::Reset() {
  if (Is(PREFS_WAR_PUZZLE_SOLVED)) return Shout("puzzle.already.solved");
  PlaySound(Sound::switch2);
  for (const PipeTile& tile : board_.Tiles()) Tools::DeletePrefsKey(TileKey(tile));
  Tools::SetPrefInt(PREFS_WAR_MOVEMENTS, INIT_MOVEMENTS);
  Walk(SCENE_WAR_PUZZLE, 0, 0);
}

void WarPuzzleManager::ClickExit() {
  PlaySound(Sound::switch2);
  Exit();
}

void WarPuzzleManager::Exit() {
  Walk(SCENE_WAR_HELICOPTER_OUTSIDE);
}

void WarPuzzleManager::OpenDoor() {
  if (currentOnExit_) currentOnExit_->SetActive(true);
  Set(PREFS_WAR_PUZZLE_SOLVED);
  if (lockOn_) lockOn_->SetActive(false);
  PlaySound(Sound::switchMove);
  // The short delay leaves the lit exit and the open lock in view before the scene changes.
  Invoke("EnterHelicopter", 0.3f);
}

void WarPuzzleManager::EnterHelicopter() {
  Walk(SCENE_WAR_HELICOPTER_INSIDE, Sound::doorCabinetOpen);
}

// Returns true when the moves have run out and the explosion scene is loading, so the caller must
// stop there.
bool WarPuzzleManager::CheckLost() {
  if (movements_ > 0) return false;
  Set(PREFS_WAR_HELICOPTER_EXPLODED);
  Tools::LoadScene(SCENE_WAR_HELICOPTER_OUTSIDE, 1, 1, Sound::explosion);
  return true;
}

}  // namespace missions::war
