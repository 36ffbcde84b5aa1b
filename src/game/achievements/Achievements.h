// The 27 achievements: what the player earns for a deed (throwing the body off the site, a guard's coffee) or for
// finishing missions. Earning one reports it to the game-services stand-in and sets a global flag of its name;
// rules combine the deed flags ("achiev_...") that missions set over several playthroughs.
#pragma once

#include <span>
#include <string_view>

namespace game {

struct Achievements {
  std::string_view Name;
  std::string_view Id;     // the id on the game-services platform
  std::string_view IdIOS;  // the other platform's id, kept but never read

  static const Achievements PYROMANIACAL, SERIAL_KILLER, LAB_COMPLETE, HOUSE_COMPLETE, HOTEL_COMPLETE, SNOW_COMPLETE,
      HOSPITAL_COMPLETE, TRAIN_COMPLETE, PRISON_COMPLETE, HANGAR_COMPLETE, DISASSEMBLY_COMPLETE, MUSEUM_COMPLETE,
      CONSTRUCTION_COMPLETE, ANIMAL_MONSTER, CAR_COMPACTOR_FANATIC, GUINEA_PIG, HOTEL_PLUMBER, BLOOD_LOVER,
      GAME_FINISHED, DRUNK, SUICIDAL, HACKER, OVERDOSE, MASTER, EXPLORER, FIREMEN, COFFEE;

  static std::span<const Achievements* const> GetAll();
  static const Achievements* Find(std::string_view name);
  static bool Earned(const Achievements& a);

  static void Save(const Achievements& a);
  static void Delete(const Achievements& a);
  static void UpdateSerialKiller();
  static void UpdatePyromaniacal();
  static void UpdateGuineaPig();
  static void UpdatePlumber();
  static void UpdateMaster();
  static void UpdateOverdose();
  static void UpdateAnimalMonster();
  static void UpdateCarCompacterFanatic();
  // The mission's own record, for a mission solved with every extra; War and Church have none.
  static void UpdateChapterFinished(std::string_view mission);
  static void UpdateGameFinished();
};

}  // namespace game
