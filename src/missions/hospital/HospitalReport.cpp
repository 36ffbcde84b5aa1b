// The loose ends a solved Hospital mission can leave: what the briefing and the fax list, row by row.
#include "missions/hospital/HospitalMission.h"

#include <array>

namespace missions::hospital {

// The rows live in a function-local static constexpr array, so the returned span stays valid for
// the whole run and calling this again gives the same rows in the same order. Each row pairs a
// text key with a test that captures nothing and reads only the facts passed in: Flag asks about
// saved state, Holds about the briefcase.
std::span<const game::ReportRule> HospitalReport() {
  // The size is written out, so a new row needs the 20 raised with it: too many rows do not
  // compile, too few leave empty ones at the end. Flags are spelt as plain text here, so a renamed
  // key must be changed here by hand. Two rows differ from the rest: the saw counts under either
  // of its two item names, and the certificate row applies while its flag is not set.
  static constexpr std::array<game::ReportRule, 20> rules{{
      {"balance_hospital_grille", [](const game::MissionFacts& f) { return f.Flag("hospitalGrillOpened"); }},
      {"balance_hospital_sign_tape", [](const game::MissionFacts& f) { return f.Flag("hospitalTapeUsed"); }},
      {"balance_hospital_sign", [](const game::MissionFacts& f) { return f.Flag("hospitalSignTurned"); }},
      {"balance_hospital_surgery_door_opened",
       [](const game::MissionFacts& f) { return f.Flag("hospitalSurgeryOpened"); }},
      {"balance_hospital_donation_lid", [](const game::MissionFacts& f) { return f.Flag("hospitalDrinkerCapUsed"); }},
      {"balance_hospital_drinker_lid", [](const game::MissionFacts& f) { return f.Holds("DrinkerCap"); }},
      {"balance_hospital_cert_red", [](const game::MissionFacts& f) { return f.Holds("CertRed"); }},
      {"balance_hospital_cert_green", [](const game::MissionFacts& f) { return f.Holds("CertGreen"); }},
      {"balance_hospital_saw",
       [](const game::MissionFacts& f) { return f.Holds("OperatingSaw") || f.Holds("OperatingSawOn"); }},
      {"balance_hospital_cards", [](const game::MissionFacts& f) { return f.Holds("Cards"); }},
      {"balance_hospital_opener", [](const game::MissionFacts& f) { return f.Holds("DeskOpener"); }},
      {"balance_hospital_uv_lamp", [](const game::MissionFacts& f) { return f.Holds("UVLamp"); }},
      {"balance_hospital_desk_key", [](const game::MissionFacts& f) { return f.Holds("Key"); }},
      {"balance_hospital_spanner", [](const game::MissionFacts& f) { return f.Holds("Spanner"); }},
      {"balance_hospital_bandage", [](const game::MissionFacts& f) { return f.Holds("Bandage"); }},
      {"balance_hospital_tape", [](const game::MissionFacts& f) { return f.Holds("DuctTape"); }},
      {"balance_hospital_screwdriver", [](const game::MissionFacts& f) { return f.Holds("Phillips"); }},
      {"balance_hospital_intranet", [](const game::MissionFacts& f) { return f.Flag("hospitalSystemLoggedIn"); }},
      {"balance_hospital_certificate",
       [](const game::MissionFacts& f) { return !f.Flag("hospitalReturnCertGreen101Used"); }},
      {"balance_hospital_office_door", [](const game::MissionFacts& f) { return f.Flag("hospitalDeskDoorOpened"); }},
  }};
  return rules;
}

}  // namespace missions::hospital
