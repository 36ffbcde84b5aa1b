// The baked pager and number pad: the code finds every part it drives, and every button names one of its handlers.
#include <gtest/gtest.h>

#include <functional>

#include "engine/World.h"
#include "game/Game.h"
#include "game/dialog/DialogController.h"
#include "game/dialog/DialogOption.h"
#include "game/dialog/ModalInput.h"
#include "game/hint/Pager.h"
#include "game/hud/FrameworkComponents.h"
#include "game/state/Store.h"
#include "game/text/Script.h"
#include "game/text/TextFile.h"

namespace game {
namespace {

// Runs over the game's real content folder, so the tests read the baked templates themselves, with
// progress kept in memory only. The component names used in the templates are registered in the
// constructor, before a test instantiates anything, since a template refers to its components by
// name.
class BakedTemplates : public ::testing::Test {
 protected:
  BakedTemplates()
      : world_(engine::WorldSetup{LOOSE_ENDS_CONTENT}), game_({world_, std::make_shared<MemoryStore>(), {}}) {
    RegisterFrameworkComponents(world_);
    world_.RegisterComponent("Pager", [] { return std::make_unique<Pager>(); });
    world_.RegisterComponent("ModalInput", [] { return std::make_unique<ModalInput>(); });
    world_.RegisterComponent("DialogController", [] { return std::make_unique<DialogController>(); });
    world_.RegisterComponent("DialogOption", [] { return std::make_unique<DialogOption>(); });
  }

  // Every click binding below root names a handler of `owner`.
  static void ExpectBindingsAnswered(const engine::Object& root, const engine::Component& owner) {
    // A std::function lets the lambda call itself for the children; it captures itself by
    // reference, which holds because it is only used within this call.
    std::function<void(const engine::Object&)> visit = [&](const engine::Object& o) {
      for (const engine::Call& call : o.attributes.click)
        EXPECT_TRUE(owner.Handlers() && owner.Handlers()->Find(call.handler)) << o.Name() << ": " << call.handler;
      for (const auto& child : o.Children()) visit(*child);
    };
    visit(root);
  }

  // Declared before game_, which is built from it and is therefore also destroyed before it.
  engine::World world_;
  Game game_;
};

TEST_F(BakedTemplates, ThePagerHasItsScreenBackdropAndDevice) {
  engine::Object* made = world_.Instantiate(Pager::TEMPLATE);
  ASSERT_TRUE(made);
  Pager* pager = made->Get<Pager>();
  ASSERT_TRUE(pager);
  EXPECT_EQ(made->Name(), "Pager");
  EXPECT_TRUE(pager->body);
  // The backdrop starts fully transparent but must already have its hit area.
  EXPECT_TRUE(pager->panel && pager->panel->hit);
  EXPECT_FLOAT_EQ(pager->panel->alpha, 0);
  EXPECT_TRUE(pager->content);
  EXPECT_EQ(pager->body->style.font, engine::Font::Paper);
}

TEST_F(BakedTemplates, TheNumberPadHasItsFieldsCursorsAndTwelveKeys) {
  engine::Object* made = world_.Instantiate(ModalInput::TEMPLATE);
  ASSERT_TRUE(made);
  ModalInput* modal = made->Get<ModalInput>();
  ASSERT_TRUE(modal);
  // The list holds the addresses of the members, so the check below looks at the modal's own
  // references and names none of them twice.
  for (const auto* label :
       {&modal->title, &modal->inputField1, &modal->inputField2, &modal->inputText1, &modal->inputText2})
    EXPECT_TRUE(*label);
  EXPECT_TRUE(modal->cursor1 && modal->cursor2);
  int keys = 0;
  std::function<void(const engine::Object&)> count = [&](const engine::Object& o) {
    // Each matching binding adds one, so an object bound to ClickButton twice would count as two
    // keys.
    for (const engine::Call& call : o.attributes.click) keys += call.handler == "ClickButton";
    for (const auto& child : o.Children()) count(*child);
  };
  count(*made);
  EXPECT_EQ(keys, 12);
  ExpectBindingsAnswered(*made, *modal);
}

TEST_F(BakedTemplates, TheOverlaysSpeechHasItsPartsAndASlotForEveryChoiceOfTheLongestMenu) {
  engine::Object* made = world_.Instantiate("Prefabs/HUD");
  ASSERT_TRUE(made);
  engine::Object* holder = made->FindDeep("DialogController");
  ASSERT_TRUE(holder);
  auto* presenter = holder->Get<DialogController>();
  ASSERT_TRUE(presenter);
  EXPECT_TRUE(presenter->dialogText && presenter->actorText);
  EXPECT_TRUE(presenter->panelEmpty && presenter->panelEmpty->hit);
  // An assertion that stops the test, because the next line dereferences the panel.
  ASSERT_TRUE(presenter->panelOptions);
  EXPECT_FALSE(presenter->panelOptions->ActiveSelf());

  // Finds the longest menu in all the English dialog files and remembers its file and key, so that
  // a failure names the menu that lacks slots. With menus of 3, 5 and 5 choices, longest ends at
  // 5, where names the first of the two fives, and the overlay needs at least 5 slots.
  size_t longest = 0;
  std::string where = "no menu";
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(LOOSE_ENDS_CONTENT) / "texts/en")) {
    const std::string name = entry.path().filename().string();
    // Lets construction_dialogs_en.json through and leaves out localizedText_en.json, which holds
    // no dialogs.
    if (!name.ends_with("_dialogs_en.json")) continue;
    const Script script = ParseScript(*ReadTextFile(entry.path(), name), name);
    for (const OptionDialog& menu : script.optionDialogs) {
      if (menu.optionLines.size() <= longest) continue;
      longest = menu.optionLines.size();
      where = name + " " + menu.key.value_or("");
    }
  }
  EXPECT_GE(presenter->options.size(), longest) << where;
}

}  // namespace
}  // namespace game
