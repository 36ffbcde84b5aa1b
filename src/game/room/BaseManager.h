// The base of every room's manager. Entering a room does the same bookkeeping everywhere, then rebuilds the scene
// from the mission's state (RestoreSceneState), so that loading a game and walking in are one path. Using an item
// on a hotspot comes to DoCombination once the mission's pair list knows the pair. The rest is the rooms' shared
// vocabulary, so that a room reads like its walkthrough:
//
//   void BoatShedManager::RestoreSceneState() {
//     HideTaken(DockItems::OAR, PREFS_DOCK_OAR_FITTED);
//     ShowWhen("Tarpaulin", !Tools::GetPrefBool(PREFS_DOCK_TARPAULIN_CUT));
//   }
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/Constants.h"
#include "game/mission/CombinationKey.h"
#include "game/sound/Clips.h"

namespace game {

class GridItem;
class GridManager;
class Interactable;

class BaseManager : public engine::Component {
 public:
  void OnCreate() override;
  void OnFirstFrame() override;

  // The room's own steps: put the scene into the state the mission's keys describe, and do the item-on-hotspot
  // pairs of this room.
  virtual void RestoreSceneState() {}
  virtual void DoCombination(const GridItem& item, const Interactable& hotspot);
  // What a player waits out before the next click while one of the room's own timed sequences plays (a thrown
  // paper in flight, a bookcase sliding aside), or empty. Fades and tweens of a few seconds are waited out anyway;
  // this names the sequences timed by the room itself, and never an endless one.
  virtual std::string_view Sequence() const { return {}; }

  void CombineItems(GridItem* item, Interactable* hotspot);
  static CombinationKey GetCombination(const GridItem& item, const Interactable& hotspot);
  void CombinationFailed();
  void ShowInterstitialAndLoadScene(std::string_view scene);
  void ShowInterstitialAndLoadScene(std::string_view scene, Clip sound);
  // For a room whose way out fades slower or faster than the others.
  void ShowInterstitialAndLoadScene(std::string_view scene, float fadeOutTime, float fadeInTime);

  // The rooms' vocabulary.
  // The item's sprite stays hidden once the item is in the briefcase or, with usedKey set, has been used.
  void HideTaken(std::string_view item, std::string_view usedKey = {});
  // The scene object of that name is shown exactly when condition holds.
  void ShowWhen(std::string_view name, bool condition);
  // Puts the item into the briefcase with its banner and flight, and switches off the spotlight mark of the spot.
  // False when the briefcase is full.
  bool PickUp(std::string_view item, std::string_view spot = {});
  // Several items taken with one click, each as PickUp takes it but on one banner, which reads the caption's name.
  void PickUpTogether(std::initializer_list<std::string_view> items, std::string_view caption);
  // Quietly into or out of the briefcase, as recipes and restarts do: no banner, sound or point.
  void Give(std::string_view item);
  void Take(std::string_view item);
  static bool Holds(std::string_view item);
  // A borrowed thing back where it lay, for the medal: out of the briefcase with its sound, and the room's sprite
  // (by default of the same name) faded in under "Items" with its spotlight mark and its return points.
  void PutBack(std::string_view item, Clip sound, std::string_view sprite = {});
  void Shout(std::string_view key);
  // The loss's words in the police colour, staying up while the police scene plays.
  void ShoutLoss(std::string_view key);
  // Safe in a routine that outlives the controller, as the police scene does when the player leaves for the menu.
  void PlaySound(Clip clip);
  void PlaySound(std::span<const Clip> oneOf);
  // The room still plays: the controller is there, not gone on the way to the menu. A routine that waited checks
  // it before it puts up anything of the overlay's, which would otherwise come back over the menu.
  static bool Playing();
  void LoadRoom(std::string_view scene);

  // One beat of a loss's police scene: after the wait, these figures and tapes fade in; with radio, the police radio
  // crackles as they come.
  struct PoliceBeat {
    float wait = 1;
    std::vector<std::string> arrive;
    bool radio = false;
  };
  // The police scene of a loss: the loss's sting and the red panel at once, then the beats, and after the last the
  // red panel's choices. The figures lie under parent, faded out until their beat.
  engine::Routine PoliceArrive(std::vector<PoliceBeat> beats, std::string parent = std::string(PEOPLE));

  engine::Handle<GridManager> gridManager;
  // Raised by a room while its loss plays; nothing reads it.
  static inline bool showingLost = false;
  static inline int sceneCounter = 0;
};

}  // namespace game
