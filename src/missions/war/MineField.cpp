#include "missions/war/MineField.h"

namespace missions::war::mine_field {

namespace {

// A road's window of the sweep: open at both ends unless closedTop, which includes the end.
struct Window {
  float from, to;
  bool closedTop = false;
  bool Holds(float t) const { return t > from && (closedTop ? t <= to : t < to); }
};

struct RoadWindows {
  Window out, back;
};

constexpr Window kNone{0, 0};
constexpr float D = DETECTOR_DURATION;

// The head goes out over the roads and comes back over them: each road is passed twice, the rightmost once.
constexpr RoadWindows kTwo[] = {{{0, 1.1f}, {4.26f, D, true}}, {{1.45f, 3.9f}, kNone}};
constexpr RoadWindows kThree[] = {
    {{0, 1.0f}, {4.26f, D, true}}, {{1.1f, 1.8f}, {3.6f, 4.21f, true}}, {{1.8f, 3.5f}, kNone}};
constexpr RoadWindows kFour[] = {{{0, 0.8f}, {4.54f, D, true}},
                                 {{0.87f, 1.47f}, {3.9f, 4.39f}},
                                 {{1.4f, 1.9f}, {3.4f, 3.9f}},
                                 {{2.0f, 3.4f}, kNone}};

}  // namespace

int ValidNode(int stored) {
  return stored >= 1 && stored <= NODES ? stored : 1;
}

int Roads(int node) {
  return ROADS[static_cast<size_t>(ValidNode(node) - 1)];
}

std::optional<int> SafeRoad(int node) {
  if (node < 1 || node > NODES) return std::nullopt;
  return SAFE_ROADS[static_cast<size_t>(node - 1)];
}

std::optional<int> RoadUnderDetector(int roads, float t) {
  std::span<const RoadWindows> windows;
  if (roads == 2) windows = kTwo;
  if (roads == 3) windows = kThree;
  if (roads == 4) windows = kFour;
  for (size_t r = 0; r < windows.size(); ++r)
    if (windows[r].out.Holds(t) || windows[r].back.Holds(t)) return static_cast<int>(r) + 1;
  return std::nullopt;
}

}  // namespace missions::war::mine_field
