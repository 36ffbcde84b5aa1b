// A save that does not reach the disk is told on the screen, play goes on under the slip, and the next save that
// works keeps everything the player did meanwhile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Application.h"
#include "app/SavedGame.h"
#include "engine/Label.h"
#include "game/ui/SaveNotice.h"
#include "platform/PreferenceFile.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 30;

// The slip's words, the key of its title, and whether any of its pictures lies on the screen.
struct SlipSeen {
  bool shown = false;
  std::string titleKey, title, body;
};

SlipSeen Look(const Application& game) {
  SlipSeen seen;
  const game::SaveNotice* notice = game::SaveNotice::Existing();
  engine::Object* slip = notice ? notice->Slip() : nullptr;
  if (!slip || !slip->Active()) return seen;
  const auto text = [&](std::string_view child) {
    const engine::Label* label = slip->FindDeep(child)->GetInChildren<engine::Label>();
    return std::pair{label->Key(), label->Text()};
  };
  seen.titleKey = text("Title").first;
  seen.title = text("Title").second;
  seen.body = text("Content").second;
  for (const auto& item : game.Draw().items)
    if (const auto* picture = std::get_if<engine::PictureDraw>(&item);
        picture && picture->file.find("SaveNotice") != std::string::npos) {
      const float bottom = picture->transform.Apply({picture->box.x0, picture->box.y0}).y;
      if (bottom < 600 && bottom > -600) seen.shown = true;
    }
  return seen;
}

TEST(SaveNoticeTest, AFullDiskIsToldOnScreenAndTheNextSaveThatWorksKeepsEverything) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const fs::path folder = fs::temp_directory_path() / ("save-notice-" + std::to_string(::getpid()));
  const fs::path fresh = folder / (std::string(platform::PreferenceFile::kFileName) + ".new");
  fs::remove_all(folder);
  {
    auto saved = SavedGame::Open(folder);
    ASSERT_TRUE(saved);
    Application game(Options{LOOSE_ENDS_CONTENT, saved->store, 1, {}, {}, ""});
    // As the window plays a frame: what it changed reaches the disk together at its end.
    const auto play = [&](double seconds, const std::function<void()>& during = {}) {
      for (double t = 0; t < seconds; t += kFrame) {
        saved->BeginFrame();
        game.Frame(kFrame, {});
        if (during) during();
        saved->EndFrame();
      }
    };
    play(0.5);
    EXPECT_FALSE(Look(game).shown) << "a save that works says nothing";

    // Every write of the fresh copy lands on a device that is always full.
    fs::create_symlink("/dev/full", fresh);
    bool once = true;
    play(1, [&] {
      if (!std::exchange(once, false)) return;
      saved->store->Set("keys", "in the briefcase");
      saved->store->Save();
    });
    SlipSeen failed = Look(game);
    EXPECT_TRUE(failed.shown);
    EXPECT_EQ(failed.titleKey, "save_failed_title");
    EXPECT_NE(failed.title, failed.titleKey) << "the player reads words, not a key";
    EXPECT_FALSE(failed.body.empty());

    // Play goes on, and the slip goes up again while the disk still refuses.
    once = true;
    play(game::SaveNotice::STAY + 1, [&] {
      if (!std::exchange(once, false)) return;
      saved->store->Set("car", "crushed");
      saved->store->Save();
    });
    EXPECT_FALSE(Look(game).shown);
    EXPECT_EQ(saved->store->Get("car"), "crushed");
    play(game::SaveNotice::REMIND - game::SaveNotice::STAY);
    EXPECT_EQ(Look(game).titleKey, "save_failed_title") << "a disk that goes on refusing is told again";

    fs::remove(fresh);
    once = true;
    play(1, [&] {
      if (std::exchange(once, false)) saved->store->Save();
    });
    const SlipSeen again = Look(game);
    EXPECT_TRUE(again.shown);
    EXPECT_EQ(again.titleKey, "save_again_title");
  }
  auto reopened = SavedGame::Open(folder);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->store->Get("keys"), "in the briefcase");
  EXPECT_EQ(reopened->store->Get("car"), "crushed");
  reopened.reset();
  fs::remove_all(folder);
}

}  // namespace
}  // namespace app
