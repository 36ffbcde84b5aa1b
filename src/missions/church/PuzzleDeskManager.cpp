/*
 * PuzzleSolved stores the solved flag, lights the lamp and schedules MoveCover, which slides the
 * cover through PlaceCover; CoverOpen then makes the key tappable. On a later visit
 * RestoreSceneState reaches the same CoverOpen from the stored flag, without the slide. The lamp,
 * cover and key are looked up once in OnCreate and tested before use, so a step whose object is
 * absent is skipped.
 */
#include "missions/church/PuzzleDeskManager.h"

#include "engine/Tween.h"
#include "engine/World.h"
#include "game/scene/LoadScene.h"
#include "missions/church/BoxDrag.h"
#include "missions/church/ChurchSteps.h"

namespace missions::church {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = ChurchItems;

namespace {

constexpr std::string_view kStatus = "Status";
constexpr std::string_view kCover = "Cover";
constexpr std::string_view kBoard = "Board";

bool Solved() {
  return Is(PREFS_CHURCH_PUZZLE_DESK_SOLVED);
}

}  // namespace

LOOSE_ENDS_HANDLERS(PuzzleDeskManager, game::BaseManager, PuzzleSolved, MoveCover, PickUpMasterKey, Reset, ClickSwitch,
                    RedChipClicked, ClickExit, Exit)

void PuzzleDeskManager::OnCreate() {
  engine::Object& root = GetWorld().SceneRoot();
  status = root.FindDeep(kStatus);
  background = root.FindDeep(kCover);
  masterKey = root.FindDeep(Items::MASTER_KEY);
  BaseManager::OnCreate();
}

void PuzzleDeskManager::RestoreSceneState() {
  if (engine::Object* lamp = status.Get()) lamp->SetActive(Solved());
  // The key's mark shows only once the cover has let it be seen.
  SpotOff(Items::MASTER_KEY);
  // This has to follow the SpotOff above: with 0 seconds PlaceCover calls CoverOpen before it
  // returns, and that turns the key's spot on again unless the key is already held.
  if (Solved()) PlaceCover(COVER_OPEN_Y, 0);
  if (Holds(Items::MASTER_KEY))
    if (engine::Object* key = masterKey.Get()) key->SetActive(false);
}

std::string_view PuzzleDeskManager::Sequence() const {
  // The pending call covers the half second between the solve and the slide, and sliding_ the
  // one-second tween that follows.
  if (IsInvoking("MoveCover") || sliding_) return "the desk's cover sliding open";
  if (fadingKey) return "the master key lifted from its box";
  return {};
}

// The cover keeps the key from a tap until it has slid away; open, it lies under the desk's frame and takes none.
void PuzzleDeskManager::PlaceCover(float y, float seconds) {
  engine::Object* cover = background.Get();
  if (!cover) return;
  // A duration of zero or less sets the height and finishes within the call, so sliding_ is not
  // raised and no tween is started.
  if (seconds <= 0) {
    cover->position.y = y;
    return CoverOpen();
  }
  sliding_ = true;
  GetWorld()
      .GetTweens()
      .Play(engine::MoveTo(*cover, {cover->position.x, y}, seconds))
      .OnComplete(Then(this, &PuzzleDeskManager::CoverOpen));
}

void PuzzleDeskManager::CoverOpen() {
  sliding_ = false;
  if (engine::Object* cover = background.Get()) cover->hit.reset();
  // A key that is held or still fading gets no spot back, so it cannot be offered a second time.
  if (!Holds(Items::MASTER_KEY) && !fadingKey) SpotOn(Items::MASTER_KEY);
}

void PuzzleDeskManager::DoCombination(const game::GridItem&, const game::Interactable&) {
  CombinationFailed();
}

void PuzzleDeskManager::PuzzleSolved() {
  Play(Sound::switch1);
  if (engine::Object* lamp = status.Get()) lamp->SetActive(true);
  Set(PREFS_CHURCH_PUZZLE_DESK_SOLVED);
  Invoke("MoveCover", COVER_DELAY);
}

void PuzzleDeskManager::MoveCover() {
  PlaceCover(COVER_OPEN_Y, COVER_SECONDS);
  Play(Sound::woodenMove2);
}

void PuzzleDeskManager::PickUpMasterKey() {
  if (fadingKey) return;
  // The flag turns away further taps while the picture fades. KeyFaded clears it at the end of the
  // fade; with no key object there is no fade to wait for, so it is cleared at once below.
  fadingKey = true;
  Overlay().AddItem(std::string(Items::MASTER_KEY), true, true, false);
  SpotOff(Items::MASTER_KEY);
  if (engine::Object* key = masterKey.Get())
    Tools::FadeOutSprite(*key, KEY_FADE_SECONDS, Then(this, &PuzzleDeskManager::KeyFaded));
  else
    fadingKey = false;
  Tools::RemoveReturnProgressPref(Items::MASTER_KEY);
}

void PuzzleDeskManager::KeyFaded() {
  if (engine::Object* key = masterKey.Get()) key->SetActive(false);
  fadingKey = false;
}

// Every block back to the cell its name gives, and the desk opened afresh.
void PuzzleDeskManager::Reset() {
  // A solved desk is refused here, before any block's stored place is touched.
  if (Solved()) return Shout("puzzle.already.solved");
  Play(Sound::switch2);
  if (engine::Object* board = GetWorld().SceneRoot().FindDeep(kBoard))
    for (const auto& child : board->Children())
      if (BoxDrag* block = child->Get<BoxDrag>()) block->SetPrefToDefault();
  Tools::LoadScene(SCENE_CHURCH_PUZZLE_DESK, 0.f, 0.f);
}

void PuzzleDeskManager::ClickSwitch() {
  Shout(Solved() ? "puzzle.swith.hit.solved" : "puzzle.swith.hit.not.solved");
}

void PuzzleDeskManager::RedChipClicked() {
  Shout(Solved() ? "puzzle.hit.piece.red.solved" : "puzzle.hit.piece.red");
}

void PuzzleDeskManager::ClickExit() {
  Play(Sound::switch2);
  Exit();
}

void PuzzleDeskManager::Exit() {
  Tools::LoadScene(SCENE_CHURCH_OFFICE);
}

}  // namespace missions::church
