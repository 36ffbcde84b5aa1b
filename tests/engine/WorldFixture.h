// A world with no content folder and no devices, and a component that records what happens to it.
#pragma once

#include <string>
#include <vector>

#include "engine/World.h"

namespace engine::testing {

inline World MakeWorld() {
  return World(WorldSetup{});
}

// Shared by reference between recorders, so the lines of several components stand in the order in
// which they were called.
struct Journal {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

// Writes its name and a short word for each callback, for example "a frame". The journal is held
// by reference and must outlive the component.
class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void OnCreate() override { journal_.Add(name_ + " create"); }
  void OnFirstFrame() override { journal_.Add(name_ + " first"); }
  void OnFrame() override { journal_.Add(name_ + " frame"); }
  void OnFixedStep() override { journal_.Add(name_ + " fixed"); }
  void OnLateFrame() override { journal_.Add(name_ + " late"); }
  void OnActivate() override { journal_.Add(name_ + " on"); }
  void OnDeactivate() override { journal_.Add(name_ + " off"); }
  void OnEnd() override { journal_.Add(name_ + " end"); }
  uint32_t PointerKinds() const override { return kinds; }
  void OnPointer(const PointerEvent& e) override {
    // Indexed by the numeric value of the event kind, so the words must keep the order of that
    // enumeration.
    static const char* names[] = {"enter", "exit", "down", "up", "click", "dragbegin", "drag", "dragend"};
    journal_.Add(name_ + " " + names[static_cast<int>(e.kind)]);
  }
  // The mask that PointerKinds reports, zero until a test sets it.
  uint32_t kinds = 0;

 private:
  Journal& journal_;
  std::string name_;
};

}  // namespace engine::testing
