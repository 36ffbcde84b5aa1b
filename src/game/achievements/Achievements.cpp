/*
 * Defines the achievements and the rules that grant them. Missions leave deed flags in the global
 * preferences; an Update method reads the flags it needs and, when its rule holds, calls Save,
 * which sets a flag under the achievement's own name. Earned reads that flag back. The rules only
 * ever add: a rule that does not hold leaves an earlier achievement in place, and only Delete
 * removes one.
 */
#include "game/achievements/Achievements.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include <spdlog/spdlog.h>

#include "game/Constants.h"
#include "game/Game.h"
#include "game/state/Tools.h"

namespace game {

// Both platform ids are the name: the game-services platform is a local stand-in.
#define LOOSE_ENDS_ACHIEVEMENT(name) const Achievements Achievements::name{#name, #name, #name};
// The macro turns the identifier into text, so PYROMANIACAL gets the Name "PYROMANIACAL". That
// text is also the preference key, so renaming a constant loses the achievement for existing
// saves.
LOOSE_ENDS_ACHIEVEMENT(PYROMANIACAL)
LOOSE_ENDS_ACHIEVEMENT(SERIAL_KILLER)
LOOSE_ENDS_ACHIEVEMENT(LAB_COMPLETE)
LOOSE_ENDS_ACHIEVEMENT(HOUSE_COMPLETE)
LOOSE_ENDS_ACHIEVEMENT(HOTEL_COMPLETE)
LOOSE_ENDS_ACHIEVEMENT(SNOW_COMPLETE)
LOOSE_ENDS_ACHIEVEMENT(HOSPITAL_COMPLETE)
LOOSE_ENDS_ACHIEVEMENT(TRAIN_COMPLETE)
LOOSE_ENDS_ACHIEVEMENT(PRISON_COMPLETE)
LOOSE_ENDS_ACHIEVEMENT(HANGAR_COMPLETE)
LOOSE_ENDS_ACHIEVEMENT(DISASSEMBLY_COMPLETE)
LOOSE_ENDS_ACHIEVEMENT(MUSEUM_COMPLETE)
LOOSE_ENDS_ACHIEVEMENT(CONSTRUCTION_COMPLETE)
LOOSE_ENDS_ACHIEVEMENT(ANIMAL_MONSTER)
LOOSE_ENDS_ACHIEVEMENT(CAR_COMPACTOR_FANATIC)
LOOSE_ENDS_ACHIEVEMENT(GUINEA_PIG)
LOOSE_ENDS_ACHIEVEMENT(HOTEL_PLUMBER)
LOOSE_ENDS_ACHIEVEMENT(BLOOD_LOVER)
LOOSE_ENDS_ACHIEVEMENT(GAME_FINISHED)
LOOSE_ENDS_ACHIEVEMENT(DRUNK)
LOOSE_ENDS_ACHIEVEMENT(SUICIDAL)
LOOSE_ENDS_ACHIEVEMENT(HACKER)
LOOSE_ENDS_ACHIEVEMENT(OVERDOSE)
LOOSE_ENDS_ACHIEVEMENT(MASTER)
LOOSE_ENDS_ACHIEVEMENT(EXPLORER)
LOOSE_ENDS_ACHIEVEMENT(FIREMEN)
LOOSE_ENDS_ACHIEVEMENT(COFFEE)
#undef LOOSE_ENDS_ACHIEVEMENT

namespace {

// GetAll and Find see only what is listed here. A new achievement needs its declaration, its
// definition above and an entry in this table.
constexpr const Achievements* kAll[] = {
    &Achievements::PYROMANIACAL,
    &Achievements::SERIAL_KILLER,
    &Achievements::LAB_COMPLETE,
    &Achievements::HOUSE_COMPLETE,
    &Achievements::HOTEL_COMPLETE,
    &Achievements::SNOW_COMPLETE,
    &Achievements::HOSPITAL_COMPLETE,
    &Achievements::TRAIN_COMPLETE,
    &Achievements::PRISON_COMPLETE,
    &Achievements::HANGAR_COMPLETE,
    &Achievements::DISASSEMBLY_COMPLETE,
    &Achievements::MUSEUM_COMPLETE,
    &Achievements::CONSTRUCTION_COMPLETE,
    &Achievements::ANIMAL_MONSTER,
    &Achievements::CAR_COMPACTOR_FANATIC,
    &Achievements::GUINEA_PIG,
    &Achievements::HOTEL_PLUMBER,
    &Achievements::BLOOD_LOVER,
    &Achievements::GAME_FINISHED,
    &Achievements::DRUNK,
    &Achievements::SUICIDAL,
    &Achievements::HACKER,
    &Achievements::OVERDOSE,
    &Achievements::MASTER,
    &Achievements::EXPLORER,
    &Achievements::FIREMEN,
    &Achievements::COFFEE,
};

// A flag that was never set reads as false, so one missing deed fails the whole rule. An empty
// list would give true, hence each rule names at least one flag.
bool All(std::initializer_list<std::string_view> flags) {
  return std::ranges::all_of(flags, [](std::string_view f) { return Tools::GetPrefGlobalBool(f, false); });
}

void SaveWhen(bool condition, const Achievements& a) {
  if (condition) Achievements::Save(a);
}

}  // namespace

// The span views a static array, so it stays valid for the whole program.
std::span<const Achievements* const> Achievements::GetAll() {
  return kAll;
}

// Compares exactly, including case, and returns null for an unknown name.
const Achievements* Achievements::Find(std::string_view name) {
  for (const Achievements* a : kAll)
    if (a->Name == name) return a;
  return nullptr;
}

bool Achievements::Earned(const Achievements& a) {
  return Tools::GetPrefGlobalBool(a.Name, false);
}

// Does not check whether the achievement is already earned: a repeated call logs again and writes
// the same flag again.
void Achievements::Save(const Achievements& a) {
  spdlog::info("Achievement reported at 100%: {}", a.Id);
  Tools::SetPrefGlobalBool(a.Name, true);
}

void Achievements::Delete(const Achievements& a) {
  std::string upper(a.Name);
  // The cast to unsigned char is needed because toupper is undefined for negative values. The
  // upper-case copy is for the log only; the key deleted below is the unchanged name.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  spdlog::info("Achievement Deleted: {}", upper);
  Tools::DeletePrefsGlobalKey(a.Name);
}

// The flags are global, so the eight deeds may come from different playthroughs. With seven of the
// eight set, nothing is saved.
void Achievements::UpdateSerialKiller() {
  SaveWhen(All({"achiev_labGuardDead", "achiev_snowPoliceDead", "achiev_hospitalReceptionistDead",
                "achiev_hospitalCivilDead", "achiev_hospitalSurgeonDead", "achiev_prisonGuardDead",
                "achiev_hangarWorkerDead", "achiev_MuseumWomanDead"}),
           SERIAL_KILLER);
}

void Achievements::UpdatePyromaniacal() {
  SaveWhen(All({"achiev_PyromanCabin", "achiev_PyromanStation", "achiev_PyromanBodyBurnt"}), PYROMANIACAL);
}

void Achievements::UpdateGuineaPig() {
  SaveWhen(All({"achiev_GuineaPigBottle2", "achiev_GuineaPigBottle4"}), GUINEA_PIG);
}
void Achievements::UpdatePlumber() {
  SaveWhen(All({"achiev_HotelPlumber"}), HOTEL_PLUMBER);
}
void Achievements::UpdateOverdose() {
  SaveWhen(All({"achiev_Overdose"}), OVERDOSE);
}
void Achievements::UpdateAnimalMonster() {
  SaveWhen(All({"achiev_AnimalMonster"}), ANIMAL_MONSTER);
}
void Achievements::UpdateCarCompacterFanatic() {
  SaveWhen(All({"achiev_CarCompactorFanatic"}), CAR_COMPACTOR_FANATIC);
}
void Achievements::UpdateMaster() {
  // A pager flag that was never written reads as false, which counts as not used.
  SaveWhen(!Tools::GetPrefGlobalBool(PREFS_PAGER_USED, false), MASTER);
}

// Goes from the mission's name to its achievement's name and then to the table entry. An unknown
// mission, a mission without an achievement and a name missing from the table all end quietly with
// nothing saved.
void Achievements::UpdateChapterFinished(std::string_view mission) {
  const Mission* m = Game::Current().FindMission(mission);
  if (!m || m->completeAchievement.empty()) return;
  if (const Achievements* a = Find(m->completeAchievement)) Save(*a);
}

void Achievements::UpdateGameFinished() {
  UpdateMaster();
  for (const Mission* m : Game::Current().Missions()) {
    if (m->completeAchievement.empty()) continue;  // War and Church are not required
    // The key is the common prefix followed directly by the mission's name. The first unfinished
    // mission leaves the method, so the Save below is reached only when every mission with an
    // achievement is finished.
    if (!Tools::GetPrefGlobalBool(std::string(PREFS_MISSION_FINISHED) + std::string(m->name), false)) return;
  }
  Save(GAME_FINISHED);
}

}  // namespace game
