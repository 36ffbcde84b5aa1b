/*
 * Runs the close view of the organ, where the chandelier weighs down one hose and the hose held
 * decides what each key sounds. RestoreSceneState rebuilds the view from the saved panel flag,
 * hose number and paper flag. DoCombination changes the first two by taking off the panel or
 * hanging the chandelier. A key goes through PressKey to DoPressEffect, which plays it alone or,
 * with the right hose held and the paper still stuck, sounds the four-key chord that frees the
 * paper and leaves for the chapel.
 */
#include "missions/church/OrganManager.h"

#include <array>
#include <string>

#include "game/dialog/DialogController.h"
#include "game/inventory/GridItem.h"
#include "game/room/Interactable.h"
#include "game/scene/LoadScene.h"
#include "missions/church/ChurchSteps.h"

namespace missions::church {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = ChurchItems;
using game::Clip;

namespace {

constexpr int kHoses = 8;
constexpr std::string_view kHoseNormal = "HoseNormal";
constexpr std::string_view kInterior = "Interior";
// The sheet's corner in pipe 7, until the chord blows it out.
constexpr std::string_view kPaperStuck = "PaperStuck";
constexpr std::string_view kChord[] = {"Chord3", "Chord4", "Chord5", "Chord6"};

int Hose() {
  return Tools::GetPrefInt(PREFS_CHURCH_ORGAN_HOSE_CONNECTION, -1);
}

std::string Numbered(std::string_view name, int n) {
  return std::string(name) + std::to_string(n);
}

void HoseSpots(bool on) {
  for (int n = 1; n <= kHoses; ++n) {
    if (on)
      Tools::SetObjectActive(Numbered("HoseSpot", n), game::SPOTLIGHTS);
    else
      Tools::SetObjectInactive(Numbered("HoseSpot", n));
  }
}

// The digit a key's name carries, 0 when it has none.
int KeyNumber(std::string_view name) {
  // The first digit wins: "Chord3" gives 3. A 9 passes here and is turned away by GetKeySound.
  for (const char c : name)
    if (c >= '1' && c <= '9') return c - '0';
  return 0;
}

}  // namespace

LOOSE_ENDS_HANDLERS(OrganManager, game::BaseManager, ClickHose, PickUpChandellier, PressKey, Exit)

void OrganManager::RestoreSceneState() {
  if (Is(PREFS_CHURCH_PAPER_OFF_ORGAN)) Hide(kPaperStuck);
  if (Is(PREFS_CHURCH_ORGAN_PANEL_OFF)) {
    Hide(Items::PANEL);
    SpotOff(Items::PANEL);
    SpotOff(Items::TABLATURE);
    for (int n = 1; n <= 4; ++n) Tools::SetObjectInactive(Numbered("ScrewSpot", n));
  } else {
    // Behind the panel the hoses are out of reach; UnscrewPanel turns their spots on.
    HoseSpots(false);
  }
  const int hose = Hose();
  if (hose == -1) SpotOff(Items::CHANDELIER);
  // With hose 3 held, HosePos3 stays while HoseNormal and the other seven HosePos pictures go;
  // with -1 all eight go and HoseNormal stays. A held hose also turns off every hose spot.
  for (int n = 1; n <= kHoses; ++n) {
    if (hose != -1) Tools::SetObjectInactive(Numbered("HoseSpot", n));
    if (hose == n)
      Hide(kHoseNormal);
    else
      Hide(Numbered("HosePos", n));
  }
}

std::string_view OrganManager::Sequence() const {
  return leaving_ ? "the chord" : "";
}

// The hose sags without a weight on its hook; the line stays up as many seconds as the hose's number.
void OrganManager::ClickHose(int num) {
  Play(Sound::rubber);
  if (game::HUD* hud = game::HUD::Instance())
    if (game::DialogController* speech = hud->GetObject().GetInChildren<game::DialogController>())
      speech->Shout("hit.hose", num, {});
}

void OrganManager::PickUpChandellier() {
  Overlay().AddItem(std::string(Items::CHANDELIER));
  Play(Sound::toolClip);
  // Hose() reads the saved number, so this must run before the number is reset to -1, or the name
  // would come out as "HosePos-1".
  FadeOut(Numbered("HosePos", Hose()));
  FadeIn(kHoseNormal, kInterior);
  Tools::SetPrefInt(PREFS_CHURCH_ORGAN_HOSE_CONNECTION, -1);
  HoseSpots(true);
  SpotOff(Items::CHANDELIER);
  Tools::AddReturnProgressPref(PREFS_CHURCH_ORGAN_HOSE_CONNECTION);
}

void OrganManager::HangChandelier(int hose) {
  Play(Sound::toolClip);
  Take(Items::CHANDELIER);
  FadeIn(Numbered("HosePos", hose), kInterior);
  FadeOut(kHoseNormal);
  Tools::SetPrefInt(PREFS_CHURCH_ORGAN_HOSE_CONNECTION, hose);
  HoseSpots(false);
  SpotOn(Items::CHANDELIER);
  Tools::RemoveReturnProgressPref(PREFS_CHURCH_ORGAN_HOSE_CONNECTION);
}

void OrganManager::UnscrewPanel() {
  Tools::AddProgressPref(PREFS_CHURCH_ORGAN_PANEL_OFF, 1);
  Set(PREFS_CHURCH_ORGAN_PANEL_OFF);
  FadeOut(Items::PANEL);
  SpotOff(Items::PANEL);
  SpotOff(Items::TABLATURE);
  for (int n = 1; n <= 4; ++n) Tools::SetObjectInactive(Numbered("ScrewSpot", n));
  HoseSpots(true);
  Tools::RemoveReturnProgressPref(PREFS_CHURCH_ORGAN_PANEL_OFF);
  Play(Sound::metalShelf1);
}

void OrganManager::PressKey(std::string_view key) {
  DoPressEffect(key);
}

void OrganManager::DoPressEffect(std::string_view key) {
  const bool chordKey = KeyNumber(key) >= 3 && KeyNumber(key) <= 6;
  // Once the paper is out, keys 3 to 6 play one at a time again, whichever hose is held.
  if (!Is(PREFS_CHURCH_PAPER_OFF_ORGAN) && Hose() == CORRECT_TUBE && chordKey) return DoMultiPress();
  Start(PressOnce(std::string(key)));
}

// Keys 3 to 6 at once with the stuck pipe's hose held: the air has nowhere to go but up pipe 7, and takes the paper
// with it. The fixer steps back into the chapel to see where it lands.
void OrganManager::DoMultiPress() {
  for (const std::string_view key : kChord) Start(PressOnce(std::string(key)));
  Set(PREFS_CHURCH_DO_PAPER_DISCOVERED);
  // The chapel looks for this flag as it restores itself, so it has to be set before Exit loads
  // that room.
  Set(PREFS_CHURCH_DO_PAPER_EFFECT);
  Earn(PREFS_CHURCH_PAPER_OFF_ORGAN, 3);
  Tools::RemoveReturnProgressPref(Items::PAPER);
  leaving_ = true;
  // PressOnce holds each key down for 0.2 seconds, so 0.3 lets the four come up before the room
  // changes.
  Invoke("Exit", 0.3f);
}

// The key is taken by value because a coroutine keeps its own copy of its parameters, while a view
// could outlast the caller's text.
engine::Routine OrganManager::PressOnce(std::string key) {
  // The same case in which GetKeySound answers woodDry for key 7 with no hose held, so the spoken
  // line goes with the dull sound.
  const bool stuck = KeyNumber(key) == 7 && Hose() == -1 && !Is(PREFS_CHURCH_PAPER_THROWN);
  PlaySound(GetKeySound(key, Hose(), Is(PREFS_CHURCH_PAPER_THROWN)));
  if (stuck && !Is(PREFS_CHURCH_DO_PAPER_DISCOVERED)) Shout("organ.hit.key.stuck");
  engine::Object* pressed = nullptr;
  if (engine::Object* found = GetWorld().SceneRoot().FindDeep(key)) pressed = Tools::FindDeepChild(*found, "Pressed");
  // The key's object may be gone by the end of the wait, so it is looked up again through a
  // handle.
  engine::Handle<engine::Object> down(pressed);
  if (pressed) pressed->SetActive(true);
  co_await engine::Seconds(0.2);
  if (engine::Object* object = down.Get()) object->SetActive(false);
}

// Hose 2 held and key 5 pressed reads kRows[1][4], which is chord2. Whether the paper was thrown
// matters only for key 7 with no hose held.
Clip OrganManager::GetKeySound(std::string_view name, int hose, bool paperThrown) {
  using namespace Sound;
  // One row a hose, one column a key: the held hose starves its own pipe and feeds the note of its row's keys.
  static const std::array<std::array<Clip, 8>, kHoses> kRows = {{
      {woodDry, chord1, chord1, chord1, chord1, chord6, chord7, chord8},
      {chord1, woodDry, chord2, chord2, chord2, chord2, chord7, chord8},
      {chord1, chord2, woodDry, chord3, chord3, chord3, chord3, chord8},
      {chord1, chord2, chord3, woodDry, chord4, chord4, chord4, chord4},
      {chord5, chord5, chord5, chord5, woodDry, chord6, woodDry, chord8},
      {chord1, chord6, chord6, chord6, chord6, woodDry, woodDry, chord8},
      {chord1, chord2, chord7, chord7, chord7, chord7, woodDry, chord8},
      {chord1, chord2, chord3, chord8, chord8, chord8, chord8, woodDry},
  }};
  static const std::array<Clip, 8> kFree = {chord1, chord2, chord3, chord4, chord5, chord6, chord7, chord8};
  const int key = KeyNumber(name);
  // KeyNumber gives 0 for a name without a digit, which would index before the start of a row.
  if (key < 1 || key > 8) return chord1;
  // Tested before the range check below, which would otherwise answer chord1 for every key while
  // the hoses are free.
  if (hose == -1) {
    if (key == 7) return paperThrown ? chord7 : woodDry;
    return kFree[key - 1];
  }
  if (hose < 1 || hose > kHoses) return chord1;
  return kRows[hose - 1][key - 1];
}

void OrganManager::Exit() {
  Tools::LoadScene(SCENE_CHURCH_CONFESSIONARY);
}

void OrganManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  const game::CombinationKey pair = GetCombination(item, hotspot);
  for (int n = 1; n <= kHoses; ++n) {
    if (!pair.Is(Items::CHANDELIER, Numbered(Items::HOSE, n))) continue;
    // The hoses refuse the chandelier once the paper has landed; ReturnPaper in the chapel clears
    // the flag and opens them again.
    if (Is(PREFS_CHURCH_PAPER_THROWN)) return Shout("paper.already.thrown");
    return HangChandelier(n);
  }
  if (pair.Is(Items::ALLEN_WRENCH, Items::SCREW)) {
    if (Is(PREFS_CHURCH_ORGAN_PANEL_OFF)) return Shout("panel.already.off");
    return UnscrewPanel();
  }
  Shout("does.not.work");
}

}  // namespace missions::church
