/*
 * Restores the side chapel from the saved flags, then handles its clicks and the items dropped in
 * it. The paper's flight is a chain that begins in OrganManager, which sets
 * PREFS_CHURCH_DO_PAPER_EFFECT and loads this room: RestoreSceneState sees the flag and locks the
 * room, DoPaperEffect plays the flight, PaperLanded lays the paper down, and OpenOrgan unlocks a
 * second later. The panel and hose flags are shared with the organ's close view, so a change made
 * in one room shows in the other. With PREFS_CHURCH_LOST set, entering plays the arrival of the
 * police.
 */
#include "missions/church/ConfessionaryManager.h"

#include <string>

#include "engine/Skeleton.h"
#include "game/inventory/GridItem.h"
#include "game/room/Interactable.h"
#include "game/scene/LoadScene.h"
#include "missions/church/ChurchSteps.h"

namespace missions::church {

namespace Sound = game::Sound;
namespace Tools = game::Tools;
using Items = ChurchItems;

namespace {

constexpr std::string_view kDark = "bkg";
constexpr std::string_view kLit = "bkgLight";
constexpr std::string_view kPanelOff = "PanelOff";
constexpr std::string_view kPanelOpen = "PanelOpen";
constexpr std::string_view kPanelOpenChandelier = "PanelOpenChandellier";
constexpr std::string_view kPaperAnimation = "PaperAnimation";
constexpr std::string_view kPolice = "Police";
// The pictures CheckLost brings in, for both lightings. One added to a beat belongs here too, or
// it would not be hidden before its turn.
constexpr std::string_view kPolicePictures[] = {
    "PoliceEvidence1",  "PoliceEvidence2", "PoliceEvidence3", "PoliceLight", "PoliceTape1", "PoliceOneLight",
    "PoliceTape2Light", "PoliceTwoLight",  "PoliceOne",       "PoliceTape2", "PoliceTwo",
};

bool Dark() {
  return Is(PREFS_CHURCH_CONFESSIONARY_LIGHTS_OFF);
}

// The organ stores the number of the hose that holds the chandelier, 1 to 8, or -1 for none; a
// save without the entry reads as -1 too.
bool ChandelierHung() {
  return Tools::GetPrefInt(PREFS_CHURCH_ORGAN_HOSE_CONNECTION, -1) != -1;
}

bool PanelOff() {
  return Is(PREFS_CHURCH_ORGAN_PANEL_OFF);
}

}  // namespace

LOOSE_ENDS_HANDLERS(ConfessionaryManager, game::BaseManager, PickUpDeadBody, PickUpRosary, PickUpPaper, ClickLight,
                    ChangeLight, ClickOrgan, ClickAngel, ClickPanelOff, ToAisle, ToRight, PutPanelBack, ReturnRosary,
                    ReturnPaper, CheckLost, DoPaperEffect, OpenOrgan)

void ConfessionaryManager::RestoreSceneState() {
  if (Is(PREFS_CHURCH_ROSARY_GREEN_USED) || Holds(Items::ROSARY_GREEN)) HideWithSpot(Items::ROSARY_GREEN);
  // The paper lies here only between its landing and its next use: until PaperLanded sets the
  // thrown flag it is not in this room, and afterwards it may be held, used or burnt.
  if (Is(PREFS_CHURCH_PAPER_BURNT) || Is(PREFS_CHURCH_PAPER_USED) || Holds(Items::PAPER) ||
      !Is(PREFS_CHURCH_PAPER_THROWN))
    HideWithSpot(Items::PAPER);
  if (Is(PREFS_CHURCH_DEAD_BODY_USED) || Holds(Items::DEAD_BODY)) HideWithSpot(Items::DEAD_BODY);
  ShowWhen(kDark, Dark());
  ShowWhen(kLit, !Dark());
  // With the panel on, all three pictures go. With it off and no chandelier hung, only the
  // chandelier's picture goes; with one hung, nothing is hidden.
  if (!PanelOff()) {
    Hide(kPanelOff);
    Hide(kPanelOpenChandelier);
    Hide(kPanelOpen);
    SpotOff(kPanelOff);
  } else if (!ChandelierHung()) {
    Hide(kPanelOpenChandelier);
  }
  if (engine::Object* found = GetWorld().SceneRoot().FindDeep(kPaperAnimation)) {
    paperAnimation = found->Get<engine::Skeleton>();
    if (engine::Skeleton* skeleton = paperAnimation.Get())
      skeleton->OnComplete([room = engine::Handle<ConfessionaryManager>(this)](const std::string& animation) {
        // The callback holds a handle instead of a bare pointer, so an animation that completes
        // after the room is gone finds null and does nothing.
        if (ConfessionaryManager* manager = room.Get()) manager->PaperLanded(animation);
      });
  }
  if (Is(PREFS_CHURCH_DO_PAPER_EFFECT)) {
    Overlay().pauseDisabled = true;
    throwingPaper = true;
    Invoke("DoPaperEffect", 0.5f);
  } else {
    ShowWhen(kPaperAnimation, false);
  }
  CheckLost();
}

std::string_view ConfessionaryManager::Sequence() const {
  return throwingPaper ? "the paper flying" : "";
}

// The lost screen: the loss in the police colour, then the blue light, an officer, a second with the evidence bags,
// and the tape across the chapel, lit by the lamp or only by the torches when the bulb is out.
void ConfessionaryManager::CheckLost() {
  for (const std::string_view name : kPolicePictures) Hide(name);
  if (!Is(PREFS_CHURCH_LOST)) return;
  showingLost = true;
  // Lose plays one of two stings without recording which, so both are stopped.
  StopSound(Sound::thriller1);
  StopSound(Sound::thriller2);
  StopSound(Sound::success);
  ShoutLoss(Tools::GetPrefString(PREFS_CHURCH_LOST_KEY));
  const bool dark = Dark();
  std::vector<PoliceBeat> beats = {
      {0, {"PoliceLight"}},
      {1, {dark ? "PoliceOne" : "PoliceOneLight"}},
      {1, {dark ? "PoliceTwo" : "PoliceTwoLight", "PoliceEvidence1", "PoliceEvidence2", "PoliceEvidence3"}, true},
      {2, {"PoliceTape1", dark ? "PoliceTape2" : "PoliceTape2Light"}},
      {1.5f, {}},
  };
  Start(PoliceArrive(std::move(beats), std::string(kPolice)));
}

// Without a skeleton the landing is called at once, because no completed animation would end the
// flight and the room would stay locked.
void ConfessionaryManager::DoPaperEffect() {
  Play(Sound::whoosh);
  // The flag that replays the flight stays until the paper has landed: a game quit in mid-air flies it again.
  if (engine::Skeleton* skeleton = paperAnimation.Get())
    skeleton->Play(0, "shoot", false);
  else
    PaperLanded("shoot");
}

// Called for whichever animation completes; a name without "shoot" in it is ignored.
void ConfessionaryManager::PaperLanded(std::string_view animation) {
  if (animation.find("shoot") == std::string_view::npos) return;
  Show(Items::PAPER, game::ITEMS);
  SpotOn(Items::PAPER);
  // These two flags turn the flight into a saved result: the next entry shows the paper lying here
  // and plays no flight.
  Set(PREFS_CHURCH_PAPER_THROWN);
  Set(PREFS_CHURCH_DO_PAPER_EFFECT, false);
  ShowWhen(kPaperAnimation, false);
  Invoke("OpenOrgan", 1);
}

// Ends the lock that RestoreSceneState set: clicks and the pause work again, and Sequence goes
// back to empty.
void ConfessionaryManager::OpenOrgan() {
  throwingPaper = false;
  Overlay().pauseDisabled = false;
}

void ConfessionaryManager::PickUpDeadBody() {
  if (throwingPaper) return;
  Overlay().AddItem(std::string(Items::DEAD_BODY));
  SpotOff(Items::DEAD_BODY);
}

void ConfessionaryManager::PickUpRosary() {
  if (throwingPaper) return;
  Overlay().AddItem(std::string(Items::ROSARY_GREEN));
  SpotOff(Items::ROSARY_GREEN);
  Tools::RemoveReturnProgressPref(Items::ROSARY_GREEN);
}

void ConfessionaryManager::PickUpPaper() {
  if (throwingPaper) return;
  Overlay().AddItem(std::string(Items::PAPER));
  SpotOff(Items::PAPER);
  Tools::RemoveReturnProgressPref(Items::PAPER);
}

void ConfessionaryManager::ClickLight() {
  if (throwingPaper) return;
  if (Dark()) return Shout("confessionary.lights.off");
  Overlay().AddItem(std::string(Items::LIGHT_BULB));
  Tools::RemoveReturnProgressPref(Items::LIGHT_BULB);
  ChangeLight();
}

// Flips the lamp either way, so callers must come in the right state: ClickLight only gets here
// when lit, and a bulb dropped on the lamp counts on the dark. From lit, Dark() is false, so the
// flag becomes true, kDark shows and kLit hides.
void ConfessionaryManager::ChangeLight() {
  if (throwingPaper) return;
  const bool dark = !Dark();
  Set(PREFS_CHURCH_CONFESSIONARY_LIGHTS_OFF, dark);
  ShowWhen(kDark, dark);
  ShowWhen(kLit, !dark);
}

void ConfessionaryManager::ClickOrgan() {
  if (throwingPaper) return;
  Tools::LoadScene(SCENE_CHURCH_ORGAN);
}

void ConfessionaryManager::ClickAngel() {
  Shout(Holds(Items::ENVELOPE) ? "confessionary.hit.statue.with.envelope" : "confessionary.hit.statue");
}

void ConfessionaryManager::ClickPanelOff() {
  if (throwingPaper) return;
  Shout("confessionary.hit.panel.off");
}

void ConfessionaryManager::ToAisle() {
  if (throwingPaper) return;
  Tools::LoadScene(SCENE_CHURCH_AISLE, Sound::doorWoodOpen);
}

void ConfessionaryManager::ToRight() {
  if (throwingPaper) return;
  Tools::LoadScene(SCENE_CHURCH_STATUE, Sound::footsteps);
}

// Refused while the chandelier hangs inside, which is also why only kPanelOpen is faded out here
// and not the picture with the chandelier.
void ConfessionaryManager::PutPanelBack() {
  if (ChandelierHung()) return Shout("pick.up.chandelier");
  Play(Sound::metalShelf2);
  Set(PREFS_CHURCH_ORGAN_PANEL_OFF, false);
  Tools::AddReturnProgressPref(PREFS_CHURCH_ORGAN_PANEL_OFF);
  FadeOut(kPanelOff);
  FadeOut(kPanelOpen);
  SpotOff(kPanelOff);
}

// Writes the same flag and progress as OrganManager::UnscrewPanel, since the panel can come off in
// either room; the two must stay in step.
void ConfessionaryManager::UnscrewPanel() {
  Tools::AddProgressPref(PREFS_CHURCH_ORGAN_PANEL_OFF, 1);
  FadeIn(ChandelierHung() ? kPanelOpenChandelier : kPanelOpen);
  Play(Sound::metalShelf1);
  FadeIn(kPanelOff);
  SpotOn(kPanelOff);
  Set(PREFS_CHURCH_ORGAN_PANEL_OFF);
  Tools::RemoveReturnProgressPref(PREFS_CHURCH_ORGAN_PANEL_OFF);
}

void ConfessionaryManager::ReturnRosary() {
  if (throwingPaper) return;
  PutBack(Items::ROSARY_GREEN, Sound::textile2);
}

// The paper goes back up the pipe it came from, so that the chord can blow it out again.
void ConfessionaryManager::ReturnPaper() {
  if (throwingPaper) return;
  // Clearing this keeps the paper hidden on the next entry and lets the organ take the chandelier
  // again. Clearing PREFS_CHURCH_PAPER_OFF_ORGAN below brings the stuck sheet back and rearms the
  // chord.
  Set(PREFS_CHURCH_PAPER_THROWN, false);
  Play(Sound::whoosh);
  Take(Items::PAPER);
  Tools::AddReturnProgressPref(Items::PAPER);
  Shout("paper.put.back");
  Set(PREFS_CHURCH_PAPER_OFF_ORGAN, false);
}

void ConfessionaryManager::DoCombination(const game::GridItem& item, const game::Interactable& hotspot) {
  if (throwingPaper) return;
  // After the win these two go back wherever they are dropped, so they are tested before the
  // pairs, which ask for a particular hotspot.
  if (Won() && item.itemName == Items::ROSARY_GREEN) return ReturnRosary();
  if (Won() && item.itemName == Items::PAPER) return ReturnPaper();
  const game::CombinationKey pair = GetCombination(item, hotspot);
  if (pair.Is(Items::ALLEN_WRENCH, Items::ORGAN)) return PanelOff() ? PutPanelBack() : UnscrewPanel();
  if (pair.Is(Items::ALLEN_WRENCH, kPanelOff)) return PutPanelBack();
  if (pair.Is(Items::ALLEN_WRENCH, Items::PANEL)) return Shout("paper.already.thrown");
  if (pair.Is(Items::PANEL, Items::CHANDELIER)) return Tools::LoadScene(SCENE_CHURCH_ORGAN);
  if (pair.Is(Items::ORGAN, Items::PAPER)) return ReturnPaper();
  if (pair.Is(Items::ROSARY_GREEN, Items::CONFESSIONAL)) return ReturnRosary();
  if (pair.Is(Items::ROSARY_RED, Items::CONFESSIONAL)) return Shout("rosary.red.incorrect");
  if (pair.Is(Items::DEAD_BODY, Items::CONFESSIONAL)) {
    // No flag is written for the body: once it is out of the inventory, RestoreSceneState leaves
    // it showing unless PREFS_CHURCH_DEAD_BODY_USED is set.
    Play(Sound::textile1);
    Take(Items::DEAD_BODY);
    FadeIn(Items::DEAD_BODY, game::ITEMS);
    return SpotOn(Items::DEAD_BODY);
  }
  if (pair.Is(Items::LIGHT_BULB, Items::LAMP)) {
    Take(Items::LIGHT_BULB);
    Tools::AddReturnProgressPref(Items::LIGHT_BULB);
    Show(Items::LIGHT_BULB, game::ITEMS);
    Play(Sound::switch1);
    return ChangeLight();
  }
  if (pair.Is(Items::LIGHT_BULB, Items::BROKEN_LAMP)) return Shout("confessionary.hit.lamp.broken");
  if (pair.Is(Items::CHANDELIER, Items::ORGAN)) return Tools::LoadScene(SCENE_CHURCH_ORGAN);
  Shout("does.not.work");
}

}  // namespace missions::church
