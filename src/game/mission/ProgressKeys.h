// Progress keys built from item names at compile time, so that a hint list or a room naming the pick-up of an item
// cannot misspell it: `PickedItemKey<LabItems::PIPET>` is "picked_item_Pipet".
#pragma once

#include <array>
#include <string_view>

namespace game {

inline constexpr std::string_view PICKED_ITEM_PREFIX = "picked_item_";

namespace detail {
template <const std::string_view& Prefix, const std::string_view& Name>
inline constexpr auto JOINED = [] {
  std::array<char, Prefix.size() + Name.size()> text{};
  auto out = text.begin();
  for (const char c : Prefix) *out++ = c;
  for (const char c : Name) *out++ = c;
  return text;
}();
}  // namespace detail

// The key earned by picking the item up.
template <const std::string_view& Item>
inline constexpr std::string_view PickedItemKey{detail::JOINED<PICKED_ITEM_PREFIX, Item>.data(),
                                                detail::JOINED<PICKED_ITEM_PREFIX, Item>.size()};

}  // namespace game
