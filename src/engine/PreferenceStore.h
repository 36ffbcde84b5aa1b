// The saved game as the engine keeps it: texts by name, written to disk on an explicit save. The engine brackets
// every frame with BeginFrame and EndFrame; saves inside a frame reach the disk together at its end, so a quit
// between two saves of one click never leaves half of what the click changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual bool Has(std::string_view name) const = 0;
  virtual std::optional<std::string> Get(std::string_view name) const = 0;
  virtual void Set(std::string_view name, std::string_view value) = 0;
  virtual void Delete(std::string_view name) = 0;
  virtual void DeleteAll() = 0;
  // Outside a frame the changes are on disk when this returns; inside one, at the frame's end. A save that fails is
  // reported by the store and tried again at the next one; it never interrupts play.
  virtual void Save() = 0;
  // True while the last write failed: the player is told, and the next save tries again with every entry.
  virtual bool SaveFailed() const { return false; }

  virtual void BeginFrame() = 0;
  virtual void EndFrame() = 0;
};

// Brackets one frame for the lifetime of the object.
class PreferenceFrame {
 public:
  explicit PreferenceFrame(PreferenceStore& store) : store_(store) { store_.BeginFrame(); }
  ~PreferenceFrame() { store_.EndFrame(); }
  PreferenceFrame(const PreferenceFrame&) = delete;
  PreferenceFrame& operator=(const PreferenceFrame&) = delete;

 private:
  PreferenceStore& store_;
};

}  // namespace engine
