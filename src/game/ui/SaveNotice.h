// The slip that tells the player a save did not reach the disk (a full disk, a folder that cannot be written, a file
// over its size limit), and then that one did again. It watches the saved game from a kept object, so it hangs from
// the top edge over the menus as over the rooms, in the paper of the achievement bar, and takes no clicks: play goes
// on under it, and the store writes everything at the next save that works.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Tween.h"

namespace engine {
class World;
}

namespace game {

class SaveNotice final : public engine::Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Common/SaveNotice";
  static constexpr float SLIDE = 0.35f, STAY = 6;
  // A disk that goes on refusing is told again this often.
  static constexpr double REMIND = 120;

  // The kept watcher; made on a new object "SaveNotice" when none lives.
  static SaveNotice& Instance(engine::World& world);
  static SaveNotice* Existing();
  ~SaveNotice() override;

  void OnCreate() override;
  void OnFrame() override;

  // The slip, once it has been shown; it is active while it shows.
  engine::Object* Slip() const { return slip_.Get(); }

 private:
  void Show(bool failed);

  bool failing_ = false;
  double shownAt_ = 0;
  engine::Handle<engine::Object> slip_;
  engine::Handle<engine::Tween> motion_;
};

}  // namespace game
