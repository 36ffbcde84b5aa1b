// The game's window: resizable, sharp on high-density screens (it draws at the drawable size, in pixels), full screen
// with Alt+Enter. It turns the system's events into the engine's input, with positions in drawable pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Display.h"
#include "engine/Input.h"
#include "platform/SdlHandles.h"

namespace platform {

struct WindowOptions {
  std::string title = "Loose Ends";
  engine::PixelSize size{1280, 720};
  bool fullscreen = false;
  // "1280x720" to a size; nothing for anything else.
  static std::optional<engine::PixelSize> ParseSize(std::string_view text);
};

// No window can be opened; the message says why and what to do instead.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  explicit Window(const WindowOptions& options);  // throws WindowError
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  engine::PixelSize DrawableSize() const;
  // Everything that happened since the last call. Alt+Enter is handled here and not reported.
  std::vector<engine::InputEvent> PollEvents();
  void SetFullscreen(bool fullscreen);
  bool Fullscreen() const;

  SDL_Renderer& Renderer() { return *renderer_; }
  // Changes whenever the system may have lost what the window showed, so that it must be drawn again.
  uint32_t Exposures() const { return exposures_; }
  // Changes whenever the renderer lost the textures it drew into.
  uint32_t TargetResets() const { return targetResets_; }
  // False while the window is minimised or hidden: nobody sees what would be drawn.
  bool Visible() const { return !minimized_ && !hidden_; }

 private:
  void Translate(const SDL_Event& event, std::vector<engine::InputEvent>& out);
  float PixelsPerPoint() const;

  WindowPtr window_;
  RendererPtr renderer_;
  uint32_t exposures_ = 0;
  uint32_t targetResets_ = 0;
  bool minimized_ = false;
  bool hidden_ = false;
  bool swallowEnterRelease_ = false;
};

}  // namespace platform
