// What the fixer carries: the names of the items in the briefcase, saved in the mission's state under "items" in
// the order they were first picked up. Rooms and reports ask it what is held; only the overlay changes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class ItemsManager {
 public:
  // The briefcase's capacity: the overlay refuses a pick-up while this many names are stored.
  static constexpr int MAX = 15;
  static constexpr std::string_view KEY = "items";

  static void SaveItem(std::string_view item);
  static void DeleteItem(std::string_view item);
  static std::vector<std::string> GetItems();
  static std::vector<std::string> GetItems(std::string_view mission);
  static bool ContainsItem(std::string_view item);
  static bool ContainsItem(std::string_view mission, std::string_view item);
  static int CountItem(std::string_view item);
  static int CountItemConaining(std::string_view item);
  static void DeleteItems();
  static void LogItems();
};

}  // namespace game
