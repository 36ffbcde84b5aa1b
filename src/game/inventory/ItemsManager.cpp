/*
 * Keeps the item list as one string array under a single key of the saved state. Each change reads
 * the whole array, edits that copy and writes it back, and each query reads the store anew, so no
 * list is held here between calls.
 */
#include "game/inventory/ItemsManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "game/state/Tools.h"

namespace game {

// A name already stored is not added again, and the array is written back as it was. MAX is not
// checked here, so a caller that must respect the limit counts first.
void ItemsManager::SaveItem(std::string_view item) {
  std::vector<std::string> items = GetItems();
  if (std::ranges::find(items, item) == items.end()) items.emplace_back(item);
  Tools::SetPrefStringArray(KEY, items);
}

void ItemsManager::DeleteItem(std::string_view item) {
  std::vector<std::string> items = GetItems();
  if (const auto it = std::ranges::find(items, item); it != items.end()) items.erase(it);
  Tools::SetPrefStringArray(KEY, items);
}

std::vector<std::string> ItemsManager::GetItems() {
  return Tools::GetPrefStringArray(KEY);
}

std::vector<std::string> ItemsManager::GetItems(std::string_view mission) {
  return Tools::GetPrefStringArray(mission, KEY);
}

bool ItemsManager::ContainsItem(std::string_view item) {
  const std::vector<std::string> items = GetItems();
  return std::ranges::find(items, item) != items.end();
}

bool ItemsManager::ContainsItem(std::string_view mission, std::string_view item) {
  const std::vector<std::string> items = GetItems(mission);
  return std::ranges::find(items, item) != items.end();
}

int ItemsManager::CountItem(std::string_view item) {
  return static_cast<int>(std::ranges::count(GetItems(), item));
}

// Matches by substring, case for case: with "Key" and "RedKey" stored, asking for "Key" gives 2,
// where CountItem gives 1.
int ItemsManager::CountItemConaining(std::string_view item) {
  return static_cast<int>(
      std::ranges::count_if(GetItems(), [&](const std::string& name) { return name.find(item) != std::string::npos; }));
}

void ItemsManager::DeleteItems() {
  Tools::DeletePrefsKey(KEY);
}

void ItemsManager::LogItems() {
  std::string line;
  for (const std::string& item : GetItems()) line += item + ",";
  spdlog::info("{}", line);
}

}  // namespace game
