// An item used on a hotspot, or dragged onto another item: the two names joined by "_", the way the pair lists write
// them. A room's combination handler asks the key which pair it is, in either order.
#pragma once

#include <string>
#include <string_view>

namespace game {

class CombinationKey {
 public:
  CombinationKey(std::string_view item, std::string_view target);

  // The key as the pair lists and the speech lines know it, "Item_Target".
  const std::string& Text() const { return text_; }

  // Whether this is the pair of `one` and `two`, in either order.
  bool Is(std::string_view one, std::string_view two) const;

 private:
  std::string text_;
};

}  // namespace game
