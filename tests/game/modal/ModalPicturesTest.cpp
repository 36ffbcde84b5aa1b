// Each modal drawn as the player sees it, over the Construction site at two window sizes, with the English texts:
// every caption fits its box. With LOOSE_ENDS_SHOTS set to a folder, the frames are saved there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../modal/ServicesFixture.h"
#include "engine/Label.h"
#include "game/modal/CoinsModal.h"
#include "game/modal/GenericUIModal.h"
#include "game/modal/RateModal.h"
#include "game/text/LocalizationManager.h"
#include "platform/OffscreenDisplay.h"
#include "platform/SdlTextEngine.h"

namespace game {
namespace {

// Fonts, texts and scenes are all read from this one folder, which is passed in as a macro.
const std::filesystem::path kContent = LOOSE_ENDS_CONTENT;

// One picture to take: the name becomes part of the image's file name, the path selects the
// template, and show opens the modal on the object made from it. The callback is needed because
// each modal type has its own Show arguments.
struct Shot {
  const char* name;
  std::string_view path;
  std::function<void(engine::Object&)> show;
};

// The parameter is the window size, so the whole series of modals runs once for each size.
struct ModalPicturesTest : ::testing::TestWithParam<engine::PixelSize> {};

TEST_P(ModalPicturesTest, EveryModalsWordsFitOverARoom) {
  const engine::PixelSize size = GetParam();
  auto text = std::make_shared<platform::SdlTextEngine>(kContent / "fonts");
  // Modal flags are static and outlive a world, so what earlier tests left is cleared before
  // anything is built.
  testing::ResetShared();
  engine::World world(engine::WorldSetup{.content = kContent, .text = text});
  RegisterModalComponents(world);
  world.GetViewport() = engine::Viewport::For(size);
  Game game{{world, std::make_shared<MemoryStore>(), app::Missions()}};
  LocalizationManager words(kContent);
  words.LoadLocalizedText("en");
  // Label keeps this lookup beyond the current statement, and it refers to the local words, so it
  // must be replaced before the body ends.
  engine::Label::SetLookup([&](const std::string& key) { return words.GetLocalizedValue(key); });
  std::vector<std::string> overflows;
  // Overflows are collected as "object name: text" and checked once at the end, so a single run
  // lists all the captions that do not fit.
  engine::Label::SetOverflowReport(
      [&](const engine::Label& l) { overflows.push_back(l.GetObject().Name() + ": " + l.Text()); });
  platform::OffscreenDisplay display(size, kContent, *text);
  world.LoadScene("ConstructionSite");
  world.Frame(0.02, {});

  const Shot shots[] = {
      {"pause", PauseModal::kTemplate,
       [&](engine::Object& o) {
         o.Get<PauseModal>()->Show();
         // The pointer rests on Options: its stamp comes down.
         const engine::Vec2 at = world.GetViewport().ToPixels(o.FindDeep("BtnOptions")->WorldPosition());
         const std::vector<engine::InputEvent> move{engine::PointerMove{at.x, at.y}};
         // The pointer event takes effect in this frame; the tint can be checked only after it.
         world.Frame(0.02, move);
         EXPECT_EQ(o.FindDeep("BtnOptions")->Find("Stamp")->tint, engine::Color::FromHex("#AE0103"));
       }},
      {"question", GenericUIModal::kTemplate,
       [&](engine::Object& o) {
         o.Get<GenericUIModal>()->Show(words.GetLocalizedValue("watch_ad"), words.GetLocalizedValue("watch_ad_content"),
                                       [] {});
       }},
      {"notice", GenericUIModal::kTemplate,
       [&](engine::Object& o) {
         // Without callbacks the modal takes its one-button form, so this shot covers another
         // layout than the question before it.
         o.Get<GenericUIModal>()->Show("", words.GetLocalizedValue("watch_ad_error"), "OK", "", {}, {});
       }},
      {"coins", CoinsModal::kTemplate,
       [&](engine::Object& o) {
         o.Get<CoinsModal>()->Show(words.GetLocalizedValue("watch_ad"), words.GetLocalizedValue("watch_ad_content"),
                                   [] {});
       }},
      {"rate", RateModal::kTemplate, [](engine::Object& o) { o.Get<RateModal>()->Show([] {}); }},
      {"coming-soon", GenericModal::kComingSoonTemplate, [](engine::Object& o) { o.Get<GenericModal>()->Show(); }},
      {"options", ConfigurationModal::kTemplate, [](engine::Object& o) { o.Get<ConfigurationModal>()->Show(0, true); }},
      {"room-options", ConfigurationModal::kSimpleTemplate,
       [](engine::Object& o) { o.Get<ConfigurationModal>()->Show(0, ConfigurationModal::Action{}); }},
      {"controls", ControlsUIModal::kTemplate, [](engine::Object& o) { o.Get<ControlsUIModal>()->Show(); }},
  };
  const char* folder = std::getenv("LOOSE_ENDS_SHOTS");
  for (const Shot& shot : shots) {
    engine::Object* made = world.Instantiate(shot.path);
    ASSERT_TRUE(made) << shot.path;
    shot.show(*made);
    // 40 frames of 0.02 s give 0.8 s for the modal to finish opening before it is drawn.
    for (int i = 0; i < 40; ++i) world.Frame(0.02, {});
    display.Present(world.BuildDrawList());
    // File names join the shot and the window's width, such as "pause-1280.png", so the two sizes
    // do not overwrite each other. Without the variable the modals are still drawn and checked.
    if (folder)
      display.SaveScreenshot(std::filesystem::path(folder) /
                             (std::string(shot.name) + "-" + std::to_string(size.width) + ".png"));
    // The modal is destroyed, the shared flags are cleared and one frame runs, so that the next
    // shot starts without the previous modal.
    made->Destroy();
    testing::ResetShared();
    world.Frame(0.02, {});
  }
  EXPECT_TRUE(overflows.empty()) << ::testing::PrintToString(overflows);
  // Both functions hold references to locals of this body. Replacing them here keeps a label in a
  // later test from calling into destroyed objects; the new lookup simply returns the key as the
  // text.
  engine::Label::SetOverflowReport({});
  engine::Label::SetLookup([](const std::string& key) { return key; });
}

// The width alone names each instance, and GoogleTest needs unique names, so a further size with
// one of these widths would need another naming scheme.
INSTANTIATE_TEST_SUITE_P(Sizes, ModalPicturesTest,
                         ::testing::Values(engine::PixelSize{1280, 720}, engine::PixelSize{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace game
