#include "missions/church/BoxDrag.h"

#include <charconv>
#include <cmath>

#include "engine/Object.h"
#include "engine/World.h"
#include "game/room/BaseManager.h"
#include "game/sound/Clips.h"
#include "game/state/Tools.h"
#include "missions/church/ChurchSteps.h"

namespace missions::church {

namespace {

constexpr std::string_view kPrefix = "Box_";

std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

float FieldOr(const engine::Object& object, std::string_view name, float otherwise) {
  const std::string_view text = object.attributes.Field(name);
  float value = otherwise;
  if (!text.empty()) std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::optional<BoxDrag::Cell> BoxDrag::ParseCell(std::string_view text) {
  const size_t cut = text.find('_');
  if (cut == std::string_view::npos) return std::nullopt;
  const std::optional<int> x = Number(text.substr(0, cut));
  const std::optional<int> y = Number(text.substr(cut + 1));
  if (!x || !y || *x < 0 || *x >= GRIDS || *y < 0 || *y >= GRIDS) return std::nullopt;
  return Cell{*x, *y};
}

int BoxDrag::Snap(float ratio) {
  // The default rounding mode sends a tie to the even neighbour.
  return static_cast<int>(std::nearbyint(ratio));
}

std::pair<float, float> BoxDrag::Limits(const Rect& self, std::span<const Rect> others, bool horizontal, float size) {
  // Along: where a block starts on the axis it moves along, and how long it is; across: the other axis.
  const auto along = [horizontal](const Rect& r) { return horizontal ? r.left : r.top; };
  const auto alongSize = [horizontal](const Rect& r) { return horizontal ? r.width : r.height; };
  const auto across = [horizontal](const Rect& r) { return horizontal ? r.top : r.left; };
  const auto acrossSize = [horizontal](const Rect& r) { return horizontal ? r.height : r.width; };
  float low = 0, high = size;
  for (const Rect& o : others) {
    if (across(self) < across(o) || across(self) + acrossSize(self) > across(o) + acrossSize(o)) continue;
    const float otherEnd = along(o) + alongSize(o);
    if (low <= otherEnd && otherEnd <= along(self)) low = otherEnd;
    if (along(o) >= along(self) + alongSize(self) && along(o) <= high) high = along(o);
  }
  return {low, high};
}

std::string BoxDrag::DefaultText() const {
  const std::string& name = GetObject().Name();
  return name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : name;
}

// The board is the block's parent, drawn `width` canvas units wide with its pivot at its top-left corner; each
// block has its pivot at its own top-left corner. The set-up waits for the first frame, since a red block stored
// at the opening tells the room at once, and the room must stand by then.
void BoxDrag::OnFirstFrame() {
  const engine::Object& self = GetObject();
  if (const engine::Object* board = self.Parent()) scale_ = FieldOr(*board, "width", BOARD_UNITS) / BOARD_UNITS;
  gridSizeX = BOARD_UNITS / GRIDS;
  gridSizeY = BOARD_UNITS / GRIDS;
  const std::string_view axisText = self.attributes.Field("axis");
  axis = axisText == "Vertical" || axisText == "1" ? BoxAxis::Vertical : BoxAxis::Horizontal;
  length = static_cast<int>(FieldOr(self, "length", 2));
  solveAction = std::string(self.attributes.Field("solveAction"));
  // A stored cell that names no cell of the board counts as none: the block starts where its name says.
  const std::string defaultText = DefaultText();
  const Cell start = ParseCell(defaultText).value_or(Cell{});
  const Cell cell = ParseCell(game::Tools::GetPrefString(self.Name(), defaultText)).value_or(start);
  placed_ = true;
  Init(cell.x, cell.y);
}

void BoxDrag::Init(int x, int y) {
  Place({static_cast<float>(x) * gridSizeX, -static_cast<float>(y) * gridSizeY});
  UpdateDropPosition();
}

void BoxDrag::Place(engine::Vec2 anchored) {
  anchored_ = anchored;
  GetObject().position = {anchored.x * scale_, anchored.y * scale_};
}

void BoxDrag::SetPrefToDefault() {
  restored = true;
  game::Tools::SetPrefString(GetObject().Name(), DefaultText());
}

// The blocks' cells are saved as the desk closes, unless the reset has just written their start cells.
void BoxDrag::OnEnd() {
  if (restored || !placed_) return;
  game::Tools::SetPrefString(GetObject().Name(), std::to_string(dropPosition.x) + "_" + std::to_string(dropPosition.y));
}

BoxDrag::Rect BoxDrag::GetRect() const {
  const float cellsWide = axis == BoxAxis::Horizontal ? static_cast<float>(length) : 1;
  const float cellsHigh = axis == BoxAxis::Vertical ? static_cast<float>(length) : 1;
  return {anchored_.x, -anchored_.y, cellsWide * gridSizeX, cellsHigh * gridSizeY};
}

std::vector<BoxDrag::Rect> BoxDrag::OtherRects() const {
  std::vector<Rect> rects;
  const engine::Object* board = GetObject().Parent();
  if (!board) return rects;
  for (const auto& child : board->Children()) {
    if (child.get() == &GetObject()) continue;
    if (const BoxDrag* other = child->Get<BoxDrag>()) rects.push_back(other->GetRect());
  }
  return rects;
}

std::pair<float, float> BoxDrag::GetHorizontalLimits() const {
  return Limits(GetRect(), OtherRects(), true, gridSizeX * GRIDS);
}

std::pair<float, float> BoxDrag::GetVerticalLimits() const {
  return Limits(GetRect(), OtherRects(), false, gridSizeY * GRIDS);
}

void BoxDrag::OnPointer(const engine::PointerEvent& event) {
  // Once out through the slot the red block stays in the lock.
  if (Out()) return;
  switch (event.kind) {
    case engine::PointerKind::DragBegin:
      return OnBeginDrag(event);
    case engine::PointerKind::Drag:
      return OnDrag(event);
    case engine::PointerKind::DragEnd:
      return OnEndDrag(event);
    default:
      return;
  }
}

// A drag is told only once the pointer has moved a little; the block follows from where the finger went down, so
// that it stays under it.
void BoxDrag::OnBeginDrag(const engine::PointerEvent& event) {
  vLastPosition = event.pressPosition;
  OnDrag(event);
}

void BoxDrag::OnDrag(const engine::PointerEvent& event) {
  const engine::Affine inverse = GetObject().WorldTransform().Inverse();
  const engine::Vec2 local = inverse.Apply(event.position) - inverse.Apply(vLastPosition);
  const engine::Vec2 move{local.x / scale_, local.y / scale_};
  const bool horizontal = axis == BoxAxis::Horizontal;
  std::pair<float, float> across{0, gridSizeX * GRIDS};
  std::pair<float, float> down{0, gridSizeY * GRIDS};
  if (horizontal)
    across = GetHorizontalLimits();
  else
    down = GetVerticalLimits();
  const float cellsWide = horizontal ? static_cast<float>(length) : 1;
  const float cellsHigh = horizontal ? 1 : static_cast<float>(length);
  float x = anchored_.x + (horizontal ? move.x : 0);
  if (x < across.first) x = across.first;
  if (x > across.second - cellsWide * gridSizeX) x = across.second - cellsWide * gridSizeX;
  float y = anchored_.y + (horizontal ? 0 : move.y);
  if (y > -down.first) y = -down.first;
  if (y < cellsHigh * gridSizeY - down.second) y = cellsHigh * gridSizeY - down.second;
  Place({x, y});
  vLastPosition = event.position;
}

void BoxDrag::OnEndDrag(const engine::PointerEvent&) {
  Play(game::Sound::woodGentle2);
  UpdateDropPosition();
}

void BoxDrag::UpdateDropPosition() {
  const int rx = Snap(anchored_.x / gridSizeX);
  const int ry = Snap(anchored_.y / gridSizeY);
  dropPosition = {rx, -ry};
  Place({gridSizeX * static_cast<float>(rx), gridSizeY * static_cast<float>(ry)});
  PuzzleSolved();
}

bool BoxDrag::Out() const {
  return GetObject().Name() == RED_BLOCK && dropPosition == RED_GOAL;
}

void BoxDrag::PuzzleSolved() {
  if (!Out()) return;
  Place(RED_OUT);
  if (solveAction.empty()) return;
  if (game::BaseManager* room = GetWorld().SceneRoot().GetInChildren<game::BaseManager>())
    room->CallHandler(solveAction);
}

}  // namespace missions::church
