// The prompts that no screen opens yet, each shown over the wardrobe in the real game with its real words: none may
// show a text key for want of its text or a label that overflows. With LOOSE_ENDS_SHOTS set to a folder, each is
// saved there as a screenshot to look at.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "FailureWatch.h"
#include "Session.h"
#include "engine/World.h"
#include "frontend/account/EmailConfirmationModal.h"
#include "game/modal/CoinsModal.h"
#include "game/modal/CollectableModal.h"
#include "game/modal/InterRewardedModal.h"
#include "game/modal/RateModal.h"
#include "game/text/Texts.h"
#include "platform/OffscreenDisplay.h"
#include "platform/SdlTextEngine.h"

namespace {

namespace Tools = game::Tools;

// The name serves twice, as the trace label of a failure and as the file name of the screenshot,
// so no two prompts may share one.
struct Prompt {
  const char* name;
  std::function<void(engine::World&)> open;
};

// Gives null when the path yields no object. The world keeps what is made here and the caller gets
// a plain pointer, so the test later finds the object by name to destroy it.
template <class T>
T* Make(engine::World& world, std::string_view path) {
  engine::Object* made = world.Instantiate(path);
  return made ? made->Get<T>() : nullptr;
}

TEST(PromptShots, EveryPromptShowsItsWordsWithinItsBoxes) {
  const std::filesystem::path content = LOOSE_ENDS_CONTENT;
  // One text engine serves both session and display. The display is handed a reference, and this
  // pointer, declared before the session, keeps the engine alive until the session is gone.
  auto text = std::make_shared<platform::SdlTextEngine>(content / "fonts");
  playtest::SessionOptions options;
  options.content = content;
  options.text = text;
  options.display = std::make_unique<platform::OffscreenDisplay>(engine::PixelSize{1280, 720}, content, *text);
  playtest::Session session(std::move(options));
  session.Launch(session.FreshStore());
  for (int i = 0; i < 60; ++i) session.Frame();
  engine::World& world = session.Game().World();
  world.LoadScene("Dummy");
  for (int i = 0; i < 30; ++i) session.Frame();
  // On a fresh store the wardrobe opens its own help, which would otherwise lie among the prompts
  // under test.
  if (engine::Object* help = world.Find("GenericUIModal")) help->Destroy();
  for (int i = 0; i < 30; ++i) session.Frame();
  // Drops whatever the watch gathered during launch and help, so that the first prompt answers
  // only for itself.
  session.Watch().TakeFaults();

  const Prompt prompts[] = {
      {"code",
       [](engine::World& w) {
         Make<frontend::EmailConfirmationModal>(w, frontend::EmailConfirmationModal::kTemplate)
             ->Show("fixer@night.example", {}, {});
       }},
      {"rate", [](engine::World& w) { Make<game::RateModal>(w, game::RateModal::kTemplate)->Show([] {}); }},
      {"coins",
       [](engine::World& w) {
         Make<game::CoinsModal>(w, game::CoinsModal::kTemplate)
             ->Show(Tools::GetString("modal_rate_title"), Tools::GetString("modal_rate_body"), {});
       }},
      {"collectable",
       [](engine::World& w) {
         Make<game::CollectableModal>(w, game::CollectableModal::kTemplate)->Show("collectable_sorvinel_4");
       }},
      {"countdown",
       [](engine::World& w) { Make<game::InterRewardedModal>(w, game::InterRewardedModal::kTemplate)->Show({}, {}); }},
  };
  const char* shots = std::getenv("LOOSE_ENDS_SHOTS");
  for (const Prompt& prompt : prompts) {
    SCOPED_TRACE(prompt.name);
    prompt.open(world);
    for (int i = 0; i < 20; ++i) session.Frame();
    const std::vector<std::string> faults = session.Watch().TakeFaults();
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    if (shots) session.Screenshot(std::filesystem::path(shots) / (std::string(prompt.name) + ".png"));
    // A Prompt doesn't hold its object's name ("code" opens EmailConfirmationModal), so all five
    // names are tried.
    for (const char* name :
         {"EmailConfirmationModal", "RateModal", "CoinsModal", "CollectableModal", "InterRewardedModal"})
      if (engine::Object* open = world.Find(name)) open->Destroy();
    // Lets the destroyed prompt go before the next opens. Faults raised in these frames count
    // towards the next prompt.
    for (int i = 0; i < 5; ++i) session.Frame();
  }
}

}  // namespace
