// The window's screen as the engine sees it. A frame equal to the last one is not drawn again, unless the system
// lost the window's picture or its size changed.
#pragma once

#include <chrono>
#include <filesystem>

#include "engine/Display.h"
#include "platform/Painter.h"
#include "platform/SdlTextEngine.h"
#include "platform/Window.h"

namespace platform {

class SdlDisplay final : public engine::Display {
 public:
  SdlDisplay(Window& window, const std::filesystem::path& contentFolder, SdlTextEngine& text);

  engine::PixelSize Size() const override { return window_.DrawableSize(); }
  void Present(const engine::DrawList& list) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  void Preload(const std::vector<std::string>& files) override { painter_.Preload(files); }
  void Release(const std::vector<std::string>& files) override { painter_.Release(files); }
  bool Ready(const std::vector<std::string>& files) override { return painter_.Ready(files); }

 private:
  // The time a frame may spend making textures of pictures decoded in advance; the rest waits for the next frame.
  static constexpr std::chrono::microseconds kUploadBudget{6000};

  Window& window_;
  Painter painter_;
  engine::DrawList last_;
  engine::PixelSize lastSize_;
  uint32_t lastExposures_ = 0;
  uint32_t lastTargetResets_ = 0;
  bool drawn_ = false;
};

}  // namespace platform
