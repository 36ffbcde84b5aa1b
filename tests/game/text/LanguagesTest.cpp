/*
 * Checks which language a device's language and region lead to, and that unknown language codes
 * and mission names find nothing.
 */
#include "game/text/Languages.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Languages, DeviceLanguageComesBeforeItsRegion) {
  struct Case {
    const char* systemLanguage;
    const char* region;
    const char* code;
  };
  // English gives way to a region with its own language, as Malaysia gives "ms", but Spanish in
  // the Philippines stays "es". Arabic in Egypt matches neither way and ends at "en".
  const Case cases[]{
      {"German", "Germany", "de"},      {"English", "Malaysia", "ms"},          {"English", "Philippines", "fl"},
      {"Spanish", "Philippines", "es"}, {"ChineseTraditional", "Taiwan", "ch"}, {"English", "United Kingdom", "en"},
      {"Arabic", "Egypt", "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.systemLanguage + std::string(" in ") + c.region);
    EXPECT_EQ(DefaultLanguage(c.systemLanguage, c.region), c.code);
  }
}

TEST(Languages, OnlyTheThirteenCodesAndMissionsAreKnown) {
  EXPECT_EQ(FindLanguage("ru")->index, 5);
  EXPECT_EQ(FindLanguage("fl")->name, "Pilipinas");
  // Codes must match exactly, case included, while "HOSPITAL" above is still found.
  for (const char* code : {"ar", "EN", "", "en/", "../en"}) EXPECT_FALSE(FindLanguage(code)) << code;
  EXPECT_EQ(MissionFileName("Disassembly"), "disassembly");
  EXPECT_EQ(MissionFileName("HOSPITAL"), "hospital");
  for (const char* mission : {"Construction/..", "Atlantis", ""}) EXPECT_FALSE(MissionFileName(mission)) << mission;
}

}  // namespace
}  // namespace game
