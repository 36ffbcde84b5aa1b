// What one mission brings to the game: its name, its rooms, the pairs it accepts, the order of its hints and how many
// points make it whole. Each mission folder offers one of these records, and the game walks the list of them instead
// of asking which mission it is in.
#pragma once

#include <span>
#include <string_view>

namespace engine {
class World;
}

#include "game/config/RemoteConfigParams.h"
#include "game/mission/MissionRules.h"
#include "game/sound/Clips.h"

namespace game {

class HUD;
class RecipeSteps;
// What a rule of the loose-ends report may ask of the saved state of the mission it judges.
class MissionFacts {
 public:
  virtual ~MissionFacts() = default;
  // The item is still in the mission's briefcase.
  virtual bool Holds(std::string_view item) const = 0;
  virtual bool Flag(std::string_view key, bool def = false) const = 0;
  virtual int Int(std::string_view key, int def) const = 0;
};

// One row of a mission's loose-ends report: the text key of its line, printed when the condition holds.
struct ReportRule {
  std::string_view line;
  bool (*holds)(const MissionFacts&);
};

struct Mission {
  // The mission's name as the store, the texts and the map know it ("Construction" ... "Train").
  std::string_view name;
  // Every room scene of the mission, the start room among them.
  std::span<const std::string_view> rooms;
  // Where a fresh game of the mission begins.
  std::string_view startRoom;
  // The item-and-hotspot pairs the mission answers, as "Item_Hotspot"; some appear twice, which changes nothing.
  std::span<const std::string_view> pairs;
  // Progress keys in the order the pager offers their hints.
  std::span<const std::string_view> hints;
  // The named keys of the mission's saved state.
  std::span<const std::string_view> stateKeys;
  // The mission's vocabulary of item and hotspot names; a name may appear under two constants.
  std::span<const std::string_view> items;
  // Points of a complete run, and the extra points for putting every borrowed thing back.
  float totalPoints = 1;
  float totalExtras = 1;
  // What the finish button, or a room's exit after the win or a loss, decides: win, or store the loss and go to the
  // lost room. And the red panel's restart: undo the losing step and return to a checkpoint room.
  FinishRule finish = nullptr;
  RestartRule restart = nullptr;
  // Winning unlocks the next mission; some wins open more, and name another as the one unlocked last.
  std::span<const std::string_view> alsoUnlocks;
  std::string_view latestUnlocked;  // empty: the next mission
  // Tells the world the manager of each of the mission's rooms.
  void (*registerRooms)(engine::World& world) = nullptr;
  // The achievement earned by solving the mission with every extra; War and Church have none.
  std::string_view completeAchievement;
  // What two items of the briefcase make together. Every pair made in the briefcase is offered to each mission's
  // recipes in turn, lowest recipeOrder first, whatever mission is being played.
  bool (*recipes)(std::string_view combination, RecipeSteps& steps) = nullptr;
  int recipeOrder = 0;
  // The loose ends a solved mission may leave, in the order the report lists them.
  std::span<const ReportRule> report;
  // Music that every room of the mission keeps going: entering a room starts it, unless it is playing already.
  Clip roomMusic{};
  float roomMusicVolume = 1;
  // A thing that refuses, with its own line, every pair naming it that the pair list does not know.
  std::string_view refusingThing;
  std::string_view refusingLine;
  // The map of the mission, if it has one: the overlay shows its icon and M opens it while the briefcase holds
  // mapItem. The opener finds the overlay's briefcase and the modals as they are and opens or closes the map.
  std::string_view mapItem;
  void (*openMap)(HUD& overlay) = nullptr;
  // A map that is a room of its own: viewing mapItem in the briefcase goes there, storing under mapReturnKey the room
  // the player came from. Viewing it in that room changes nothing.
  std::string_view mapRoom;
  std::string_view mapReturnKey;
  // The settings that time the adverts between scenes (minutes) and after a loss (seconds) in this mission.
  std::string_view adsTimeScenes = RemoteConfigParams::AdsTimeScenes;
  std::string_view adsTimeLose = RemoteConfigParams::AdsTimeLose;
  // What the mission's rooms hold still while the game is paused, and let go on after it (the falling snow).
  void (*pauseRooms)(engine::World& world, bool paused) = nullptr;
  // The mission teaches the game: on a fresh start the overlay's dark mask walks the player through its first steps.
  bool tutorial = false;
  // The mission's hints come at once, without the offer of an advert first.
  bool freeHints = false;
};

}  // namespace game
