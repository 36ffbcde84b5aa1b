// The game's configuration: advert and loader timings, the idle cue's delay, the first run's start scene and the
// coming-soon link. Every setting answers from the built-in defaults below; nothing is fetched from anywhere.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Component.h"

namespace engine {
class World;
}

namespace game {

class RemoteConfigManager : public engine::Component {
 public:
  using Value = std::variant<int, bool, std::string>;

  ~RemoteConfigManager() override;
  // The kept instance; made on a new object "RemoteConfigManager" when there is none.
  static RemoteConfigManager& Instance(engine::World& world);
  static RemoteConfigManager& Instance();
  static RemoteConfigManager* Existing();

  void OnCreate() override;
  void Run() {}

  // An unknown setting reads 0, "" or false.
  int GetIntRemoteConfigParameter(std::string_view name) const;
  std::string GetStringRemoteConfigParameter(std::string_view name) const;
  bool GetBoolRemoteConfigParameter(std::string_view name) const;

  // In the order they were added.
  std::vector<std::pair<std::string, Value>> defaults;

 private:
  const Value* Find(std::string_view name) const;
};

}  // namespace game
