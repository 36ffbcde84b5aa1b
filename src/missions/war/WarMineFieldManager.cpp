#include "missions/war/WarMineFieldManager.h"

#include <charconv>

#include "engine/Object.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/controller/GameController.h"
#include "game/cues/OnceOnlyCues.h"
#include "game/room/Fades.h"
#include "game/state/Tools.h"
#include "game/text/Texts.h"
#include "missions/war/MineField.h"
#include "missions/war/WarItems.h"
#include "missions/war/WarKeys.h"
#include "missions/war/WarMission.h"
#include "missions/war/WarScenes.h"

namespace missions::war {

namespace Sound = game::Sound;
namespace Tools = game::Tools;

namespace {

constexpr const char* kSweep = "idle";
constexpr const char* kBlink = "on-blink";
constexpr int kBlinkTrack = 1;

int Number(std::string_view text) {
  int n = -1;
  std::from_chars(text.data(), text.data() + text.size(), n);
  return n;
}

}  // namespace

LOOSE_ENDS_HANDLERS(WarMineFieldManager, game::BaseManager, ClickRoad, ToHelocipter, Reload)

void WarMineFieldManager::OnFirstFrame() {
  hapticFeedback_ = {};
  if (engine::Object* detector = GetWorld().SceneRoot().FindDeep(WarItems::METAL_DETECTOR)) {
    metalDetector_ = detector->Get<engine::Skeleton>();
    if (metalDetector_) metalDetector_->Play(0, kSweep, true);
  }
  // The field may be the first room of a resumed game: it makes sure the War texts and state are the ones in use.
  game::Texts::Reload(CHAPTER_WAR);
  Tools::SetPrefGlobalString(game::PREFS_CURRENT_MISSION, CHAPTER_WAR);
  WarRoom::OnFirstFrame();
  if (!Controller().IsAudioPlaying(Sound::loopWind1)) Controller().PlaySound(Sound::loopWind1, true);
}

void WarMineFieldManager::RestoreSceneState() {
  currentNode_ = mine_field::ValidNode(Tools::GetPrefInt(PREFS_WAR_MINES_NODE, 1));
  engine::Object& root = GetWorld().SceneRoot();
  for (int n = 1; n <= mine_field::NODES; ++n)
    if (engine::Object* node = root.FindDeep("Node" + std::to_string(n))) node->SetActive(n == currentNode_);
  roads_ = mine_field::Roads(currentNode_);
  for (int count = 2; count <= 4; ++count)
    if (engine::Object* spots = root.FindDeep("Roads" + std::to_string(count))) spots->SetActive(count == roads_);
}

void WarMineFieldManager::OnFrame() {
  // Once a safe road is taken the fixer walks on: the detector swings, but nothing under it counts any more.
  if (!metalDetector_ || walkingOn_) return;
  // The road windows are measured on twice the sweep's clock: 0 to 5.33 over one 2.67 s sweep.
  const float t = 2 * metalDetector_->Time(0);
  const std::optional<int> road = mine_field::RoadUnderDetector(roads_, t);
  if (!road || *road == currentRoad_) return;
  currentRoad_ = *road;
  const std::optional<int> safe = mine_field::SafeRoad(currentNode_);
  if (!safe) return;
  if (currentRoad_ == *safe) return StopBlink();
  Blink();
  hapticFeedback_.Execute();
}

void WarMineFieldManager::Blink() {
  if (metalDetector_->Playing(kBlinkTrack)) return;
  metalDetector_->Play(kBlinkTrack, kBlink, true);
  Controller().PlaySound(Sound::tap, 0.7f, true);
  // The first light says what it means, since nothing else in the field does.
  Tools::ShoutOnlyOnce(PREFS_WAR_DETECTOR_SHOUT, "detector.blinks");
}

void WarMineFieldManager::StopBlink() {
  if (metalDetector_) metalDetector_->Clear(kBlinkTrack);
  Controller().DestroyAudioSource(Sound::tap);
}

void WarMineFieldManager::OnEnd() {
  StopSound(Sound::tap);
}

// "i_r": road r of the node at index i. Only the node's safe road leads on.
void WarMineFieldManager::ClickRoad(const std::string& value) {
  const size_t split = value.find('_');
  const int index = split == std::string::npos ? -1 : Number(std::string_view(value).substr(0, split));
  const int road = split == std::string::npos ? -1 : Number(std::string_view(value).substr(split + 1));
  if (index >= 0 && index < mine_field::NODES && mine_field::SAFE_ROADS[static_cast<size_t>(index)] == road) {
    const int node = mine_field::ValidNode(Tools::GetPrefInt(PREFS_WAR_MINES_NODE, 1));
    currentNode_ = node + 1;
    walkingOn_ = true;
    StopBlink();
    if (node == mine_field::NODES) {
      Set(PREFS_WAR_MINES_SOLVED);
      return ToHelocipter();
    }
    Tools::SetPrefInt(PREFS_WAR_MINES_NODE, node + 1);
    return Reload();
  }
  Tools::SetPrefString(PREFS_WAR_LOST_KEY, "mission.lost.1");
  PlaySound(Sound::explosion);
  Controller().FinishMission();
}

void WarMineFieldManager::ToHelocipter() {
  Walk(SCENE_WAR_HELICOPTER_OUTSIDE, Sound::footstepsSnow);
}

void WarMineFieldManager::Reload() {
  Walk(SCENE_WAR_MINE_FIELD, Sound::footstepsSnow);
}

}  // namespace missions::war
