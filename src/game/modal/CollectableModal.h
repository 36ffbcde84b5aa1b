// Announces a collectible of the maker's other games that the player has found: its picture in a turning glow and
// its name, with a way to the collectibles screen.
#pragma once

#include <string>
#include <string_view>

#include "game/modal/ModalBase.h"

namespace engine {
class Skeleton;
}

namespace game {

class CollectableModal : public ModalBase {
 public:
  static inline bool Showing = false;
  static constexpr std::string_view kTemplate = "Prefabs/Common/CollectableModal";
  static constexpr std::string_view kAtlas = "Sprites/Items/Collectables";

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::HandlerTable* Handlers() const override;

  // pName is the collectible's picture in the atlas and its text key.
  void Show(std::string_view pName);
  void OnClickViewMore();
  void Close();
  void Destroy();

  engine::Skeleton* glow = nullptr;
  engine::Object* itemImage = nullptr;
  engine::Label* itemName = nullptr;

 private:
  bool closing_ = false;
};

}  // namespace game
