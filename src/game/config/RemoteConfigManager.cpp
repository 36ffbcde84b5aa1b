/*
 * Fills a list of named settings when the kept instance is created and answers typed questions
 * from it. The three getters share Find, which scans the list by name, and then ask the variant
 * for their own type. An absent name and a value of another type therefore end the same way, in
 * the getter's empty value.
 */
#include "game/config/RemoteConfigManager.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/KeptInstance.h"
#include "game/config/RemoteConfigParams.h"

namespace game {

namespace {

using Kept = KeptInstance<RemoteConfigManager>;

}  // namespace

RemoteConfigManager::~RemoteConfigManager() {
  // Passes itself along, since a copy whose claim was refused is destroyed through here too.
  Kept::Release(*this);
}

RemoteConfigManager& RemoteConfigManager::Instance(engine::World& world) {
  return Kept::Ensure(world, "RemoteConfigManager");
}

RemoteConfigManager& RemoteConfigManager::Instance() {
  return Instance(Game::Current().World());
}

RemoteConfigManager* RemoteConfigManager::Existing() {
  return Kept::Get();
}

void RemoteConfigManager::OnCreate() {
  // A refused copy leaves with `defaults` unfilled, so its getters find nothing.
  if (!Kept::Claim(*this)) return;
  namespace P = RemoteConfigParams;
  // The store pages of the coming-soon link stay empty until there is a page to open.
  defaults = {
      {std::string(P::AdsTimeScenes), 4},
      {std::string(P::AdsTimeLose), 40},
      {std::string(P::AdsTimeLoseLab), 90},
      {std::string(P::AdsTimeScenesLab), 7},
      {std::string(P::MonkeyTime), 60},
      {std::string(P::SceneLoaderTimeTrigger), 60},
      {std::string(P::SceneLoaderWait), 3},
      {std::string(P::RewardViewUsers), true},
      {std::string(P::ComingSoonUrlAndroid), std::string()},
      {std::string(P::ComingSoonUrlIOS), std::string()},
      {std::string(P::ComingSoonText), std::string("pre_register")},
      {std::string(P::StarterScene), 0},
      {std::string(P::RateUrl), std::string()},
      {std::string(P::CommunityUrl), std::string()},
  };
}

// The result points into `defaults`, which is public: use it before anything changes that list.
const RemoteConfigManager::Value* RemoteConfigManager::Find(std::string_view name) const {
  const auto it = std::ranges::find(defaults, name, [](const auto& entry) { return std::string_view(entry.first); });
  return it == defaults.end() ? nullptr : &it->second;
}

int RemoteConfigManager::GetIntRemoteConfigParameter(std::string_view name) const {
  const Value* v = Find(name);
  // The type must match exactly. RewardViewUsers is stored as a bool, so reading it as an int
  // gives 0, not 1.
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : 0;
}

std::string RemoteConfigManager::GetStringRemoteConfigParameter(std::string_view name) const {
  const Value* v = Find(name);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string();
}

bool RemoteConfigManager::GetBoolRemoteConfigParameter(std::string_view name) const {
  const Value* v = Find(name);
  const bool* b = v ? std::get_if<bool>(v) : nullptr;
  return b && *b;
}

}  // namespace game
