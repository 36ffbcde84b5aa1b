// The first launch on a device set to German or Japanese (or in Malaysia or the Philippines) plays in its language
// and opens the options' carousel there; once the player has chosen in the carousel, the choice wins over the device.
#include <gtest/gtest.h>

#include <filesystem>

#include "Session.h"
#include "engine/Label.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/modal/ConfigurationModal.h"
#include "game/state/Tools.h"
#include "game/text/Languages.h"
#include "game/text/Texts.h"

namespace {

TEST(FirstLaunchLanguage, TheDeviceLocaleChoosesUntilThePlayerDoes) {
  struct Case {
    const char* locale;
    const char* code;
  };
  const Case cases[]{
      {"de_DE.UTF-8", "de"},  {"ja_JP.UTF-8", "jp"}, {"en_MY.UTF-8", "ms"},
      {"fil_PH.UTF-8", "fl"}, {"es_PH.UTF-8", "es"}, {"en_GB.UTF-8", "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    playtest::SessionOptions options;
    options.content = LOOSE_ENDS_CONTENT;
    options.locale = platform::SystemLocale::Parse(c.locale);
    playtest::Session session(std::move(options));
    session.Launch(session.FreshStore());
    EXPECT_EQ(game::Texts::CurrentLanguage(), c.code);

    session.Game().World().LoadScene(std::string(game::SCENE_OPTIONS));
    session.Wait(1);
    auto* carousel = session.Game().World().FindComponent<game::ConfigurationModal>();
    ASSERT_NE(carousel, nullptr);
    const game::Language language = *game::FindLanguage(c.code);
    // Until a language's texts are in the build it plays, and the carousel shows it, as English.
    const bool written =
        std::filesystem::exists(std::filesystem::path(LOOSE_ENDS_CONTENT) / "texts" / std::string(c.code) /
                                ("localizedText_" + std::string(c.code) + ".json"));
    EXPECT_EQ(carousel->language->Text(), written ? language.name : "English");

    game::Tools::SetPrefGlobalString(game::PREFS_LANGUAGE, c.code == std::string("en") ? "de" : "en");
    session.Relaunch();
    EXPECT_EQ(game::Texts::CurrentLanguage(), c.code == std::string("en") ? "de" : "en") << "the stored choice wins";
  }
}

}  // namespace
