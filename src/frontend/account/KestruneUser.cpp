/*
 * Turns the account record into JSON and back, and offers two static calls on the brevaunt
 * collection. Those calls hold no shared record: each loads a fresh one from the store, and adding
 * writes the whole record back.
 */
#include "frontend/account/KestruneUser.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace frontend {

namespace {

std::vector<int> ReadItems(const Json& value) {
  std::vector<int> items;
  if (!value.is_array()) return items;
  for (const Json& element : value) {
    if (!element.is_number()) continue;
    const double n = element.get<double>();
    // The range is tested before the cast, which would be undefined for a huge number. [2, 2.0, 7,
    // "3", 2.5, 5] reads as 2 and 5.
    if (n != std::floor(n) || n < 1 || n > KestruneUser::kItemsPerCollection) continue;
    const int item = static_cast<int>(n);
    if (std::ranges::find(items, item) == items.end()) items.push_back(item);
  }
  return items;
}

// A missing name keeps the field, null clears it, a string replaces it, and any other kind is
// ignored.
void ReadText(const Json& json, const char* name, std::optional<std::string>& field) {
  const auto it = json.find(name);
  if (it == json.end()) return;
  if (it->is_null())
    field.reset();
  else if (it->is_string())
    field = it->get<std::string>();
}

}  // namespace

// Collections are written even when empty. With nullStrings an unset id becomes null, which clears
// the field on import; without it the name is left out and the importing record keeps its own.
Json KestruneUser::ToJson(bool nullStrings) const {
  Json json = Json::object();
  const auto text = [&](const char* name, const std::optional<std::string>& field) {
    if (field)
      json[name] = *field;
    else if (nullStrings)
      json[name] = nullptr;
  };
  text("id", id);
  text("email", email);
  json["kathrowe"] = kathrowe;
  json["sorvinel"] = sorvinel;
  json["brevaunt"] = brevaunt;
  json["loggedIn"] = loggedIn;
  return json;
}

bool KestruneUser::ImportFromJSON(const Json& json) {
  if (!json.is_object()) return false;
  ReadText(json, "id", id);
  ReadText(json, "email", email);
  // A collection that is present but is not an array empties the field; an absent one leaves it
  // alone.
  for (auto [name, field] : {std::pair{"kathrowe", &kathrowe}, {"sorvinel", &sorvinel}, {"brevaunt", &brevaunt}})
    if (const auto it = json.find(name); it != json.end()) *field = ReadItems(*it);
  if (const auto it = json.find("loggedIn"); it != json.end() && it->is_boolean()) loggedIn = it->get<bool>();
  return true;
}

void KestruneUser::AddItemBrevaunt(int v) {
  // Shared ownership is required, because Save may reach shared_from_this. Loading comes first
  // since Save writes every field, and a blank record would wipe the others.
  const auto user = std::make_shared<KestruneUser>();
  user->LoadFromPrefs();
  if (std::ranges::find(user->brevaunt, v) == user->brevaunt.end()) user->brevaunt.push_back(v);
  user->Save();
}

bool KestruneUser::HasItemBrevaunt(int v) {
  const auto user = std::make_shared<KestruneUser>();
  user->LoadFromPrefs();
  return std::ranges::find(user->brevaunt, v) != user->brevaunt.end();
}

}  // namespace frontend
