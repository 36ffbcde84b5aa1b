// The player's account and collectibles: the signed-in address and the items found of the maker's three other
// games, six to a collection, numbered 1 to 6 in the order they were found.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frontend/account/Persist.h"

namespace frontend {

class KestruneUser : public Persist {
 public:
  static constexpr int kItemsPerCollection = 6;

  std::string Key() const override { return "KestruneUser"; }
  Json ToJson(bool nullStrings) const override;
  // Null collections read as empty; numbers outside 1 to 6, repeats and other values are skipped.
  bool ImportFromJSON(const Json& json) override;
  using Persist::ImportFromJSON;

  static void AddItemBrevaunt(int v);
  static bool HasItemBrevaunt(int v);
  void Print() const {}

  std::optional<std::string> id;
  std::optional<std::string> email;
  std::vector<int> kathrowe;
  std::vector<int> sorvinel;
  std::vector<int> brevaunt;
};

}  // namespace frontend
