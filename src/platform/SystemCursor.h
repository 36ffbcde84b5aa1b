// The mouse cursor over the game's window, drawn from the game's own cursor pictures. Each picture becomes a colour
// cursor the first time it shows at a size, as large as the window shows the canvas (never larger than drawn), with
// its hot spot at the top-left corner. A picture that cannot be read or made into a cursor leaves the cursor as it
// was and is logged once.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/SdlHandles.h"

namespace platform {

class SystemCursor {
 public:
  explicit SystemCursor(std::filesystem::path contentFolder);
  ~SystemCursor();
  SystemCursor(const SystemCursor&) = delete;
  SystemCursor& operator=(const SystemCursor&) = delete;

  // Shows the picture, a file under the content folder, at pixelsPerUnit of its drawn size. False when it cannot.
  bool Show(std::string_view picture, float pixelsPerUnit);
  // Shows the last picture again when the window's scale has changed since.
  void Rescale(float pixelsPerUnit);
  // The picture read for a cursor: its drawn size times pixelsPerUnit, at most its drawn size; null when unreadable.
  SurfacePtr Picture(std::string_view picture, float pixelsPerUnit) const;

 private:
  struct CursorDeleter {
    void operator()(SDL_Cursor* p) const { SDL_FreeCursor(p); }
  };
  using CursorPtr = std::unique_ptr<SDL_Cursor, CursorDeleter>;

  const std::filesystem::path contentFolder_;
  std::map<std::pair<std::string, float>, CursorPtr> made_;
  std::set<std::string> failed_;
  std::string shown_;
  float scale_ = 0;
};

}  // namespace platform
