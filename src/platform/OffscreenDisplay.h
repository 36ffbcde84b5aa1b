// A screen in memory: the same drawing as the window's, into a picture of a given size, with no window and no video
// driver. Tests and play scripts take their screenshots from it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/Display.h"
#include "platform/Painter.h"
#include "platform/SdlHandles.h"
#include "platform/SdlTextEngine.h"

namespace platform {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba, Rgba) = default;
};

class OffscreenDisplay final : public engine::Display {
 public:
  // Throws std::runtime_error when SDL cannot make the picture or its renderer.
  OffscreenDisplay(engine::PixelSize size, const std::filesystem::path& contentFolder, SdlTextEngine& text);

  engine::PixelSize Size() const override { return size_; }
  void Present(const engine::DrawList& list) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  void Preload(const std::vector<std::string>& files) override { painter_->Preload(files); }
  void Release(const std::vector<std::string>& files) override { painter_->Release(files); }

  // A pixel of the last frame; outside the picture, transparent black.
  Rgba PixelAt(int x, int y) const;

 private:
  engine::PixelSize size_;
  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<Painter> painter_;
  engine::DrawList last_;
  bool drawn_ = false;
};

}  // namespace platform
