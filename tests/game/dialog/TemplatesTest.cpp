// The baked pager and number pad: the code finds every part it drives, and every button names one of its handlers.
#include <gtest/gtest.h>

#include <functional>

#include "engine/World.h"
#include "game/dialog/ModalInput.h"
#include "game/hint/Pager.h"

namespace game {
namespace {

class BakedTemplates : public ::testing::Test {
 protected:
  BakedTemplates() : world_(engine::WorldSetup{LOOSE_ENDS_CONTENT}) {
    world_.RegisterComponent("Pager", [] { return std::make_unique<Pager>(); });
    world_.RegisterComponent("ModalInput", [] { return std::make_unique<ModalInput>(); });
    // The kit's buttons are not part of this test: a stand-in keeps their bindings.
    world_.RegisterComponent("Button", [] { return std::make_unique<engine::Component>(); });
  }

  // Every click binding below root names a handler of `owner`.
  static void ExpectBindingsAnswered(const engine::Object& root, const engine::Component& owner) {
    std::function<void(const engine::Object&)> visit = [&](const engine::Object& o) {
      for (const engine::Call& call : o.attributes.click)
        EXPECT_TRUE(owner.Handlers() && owner.Handlers()->Find(call.handler)) << o.Name() << ": " << call.handler;
      for (const auto& child : o.Children()) visit(*child);
    };
    visit(root);
  }

  engine::World world_;
};

TEST_F(BakedTemplates, ThePagerHasItsScreenBackdropAndDevice) {
  engine::Object* made = world_.Instantiate(Pager::TEMPLATE);
  ASSERT_TRUE(made);
  Pager* pager = made->Get<Pager>();
  ASSERT_TRUE(pager);
  EXPECT_EQ(made->Name(), "Pager");
  EXPECT_TRUE(pager->body);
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
  for (const auto* label :
       {&modal->title, &modal->inputField1, &modal->inputField2, &modal->inputText1, &modal->inputText2})
    EXPECT_TRUE(*label);
  EXPECT_TRUE(modal->cursor1 && modal->cursor2);
  int keys = 0;
  std::function<void(const engine::Object&)> count = [&](const engine::Object& o) {
    for (const engine::Call& call : o.attributes.click) keys += call.handler == "ClickButton";
    for (const auto& child : o.Children()) count(*child);
  };
  count(*made);
  EXPECT_EQ(keys, 12);
  ExpectBindingsAnswered(*made, *modal);
}

}  // namespace
}  // namespace game
