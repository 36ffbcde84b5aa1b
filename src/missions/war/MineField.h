// The mine field's rules, with no scene in them: six nodes one behind the other, each with its roads counted from
// the left and one safe road, and the sweep of the detector's head, which says from its clock which road it is over.
#pragma once

#include <array>
#include <optional>
#include <span>

namespace missions::war::mine_field {

inline constexpr int NODES = 6;
// The safe road of each node, node 1 first.
inline constexpr std::array<int, NODES> SAFE_ROADS = {2, 4, 1, 3, 1, 3};
inline constexpr std::array<int, NODES> ROADS = {2, 4, 3, 3, 2, 4};
// One sweep there and back, in the game's seconds.
inline constexpr float DETECTOR_DURATION = 5.3333335f;

// A stored node outside the field reads as its first node.
int ValidNode(int stored);
int Roads(int node);
// The safe road of a node; none past the last node, where the fixer is already on his way to the landing site.
std::optional<int> SafeRoad(int node);
// The road under the head at sweep time t (0 to DETECTOR_DURATION) over a node of that many roads; none in the gaps
// between roads.
std::optional<int> RoadUnderDetector(int roads, float t);

}  // namespace missions::war::mine_field
