#include "platform/StillLayers.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Built in place; GCC 12 misreads copies of the variant as reading an unset string.
template <class Item>
void Add(engine::DrawList& list, Item item) {
  list.items.emplace_back(std::in_place_type<Item>, std::move(item));
}

engine::DrawList Frame(float lastX, engine::Color clear = {0.04f, 0.05f, 0.07f, 1}) {
  engine::DrawList list;
  list.clear = clear;
  Add(list, engine::PictureDraw{"pictures/Room/Back-0.webp", {-1000, -600, 1000, 600}, {}, {}, 1});
  Add(list, engine::RectDraw{{-10, -10, 10, 10}, {}, {1, 0, 0, 1}});
  Add(list, engine::PictureDraw{
                "pictures/Room/Rain-0.webp", {-5, -5, 5, 5}, engine::Affine::Make({lastX, 0}, 0, {1, 1}), {}, 1});
  return list;
}

// The kept picture must hold exactly the run of items that stayed the same: drawn again when that run grows or
// shrinks, and never kept across a change of size or of the canvas's ground.
TEST(StillLayersTest, KeepsTheRunOfUnchangedItemsAndRedrawsItWhenItChanges) {
  using Plan = StillLayers::Plan;
  struct Step {
    engine::DrawList list;
    engine::PixelSize size;
    Plan plan;
    const char* what;
  };
  engine::DrawList middleMoved = Frame(5);
  std::get<engine::RectDraw>(middleMoved.items[1]).color.g = 1;
  const engine::PixelSize window{1280, 720};
  const std::vector<Step> steps = {
      {Frame(0), window, {0, false}, "the first frame keeps nothing"},
      {Frame(0), window, {3, true}, "an unchanged frame keeps everything, drawn once"},
      {Frame(0), window, {3, false}, "and then only copied"},
      {Frame(5), window, {2, true}, "the last item moved: the kept picture loses it"},
      {Frame(9), window, {2, false}, "it goes on moving over the same kept picture"},
      {middleMoved, window, {1, true}, "an item further down changed"},
      {middleMoved, {1000, 720}, {0, false}, "a new size keeps nothing"},
      {middleMoved, {1000, 720}, {3, true}, ""},
      {Frame(5, {1, 1, 1, 1}), {1000, 720}, {0, false}, "nor does a new ground"},
  };
  StillLayers still;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    EXPECT_EQ(still.Next(step.list, step.size), step.plan);
  }
  still.Next(Frame(0), window);
  still.Next(Frame(0), window);
  still.Forget();
  EXPECT_EQ(still.Next(Frame(0), window), (Plan{3, true})) << "a lost picture is drawn again";
}

}  // namespace
}  // namespace platform
