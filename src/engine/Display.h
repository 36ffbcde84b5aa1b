// The screen as the engine sees it: something that draws a frame's list and can save it as a picture.
#pragma once

#include <filesystem>

#include "engine/DrawList.h"

namespace engine {

struct PixelSize {
  int width = 0, height = 0;
  friend bool operator==(PixelSize, PixelSize) = default;
};

class Display {
 public:
  virtual ~Display() = default;
  virtual PixelSize Size() const = 0;
  // Draws the list. The platform may skip drawing when the list equals the last one.
  virtual void Present(const DrawList& list) = 0;
  // Saves what the last Present showed as a PNG; false with a logged reason on failure.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
  // Pictures that a scene will need, so the platform can decode them off the main thread while the screen fades.
  virtual void Preload(const std::vector<std::string>& files) { (void)files; }
  // Pictures no longer needed by any scene.
  virtual void Release(const std::vector<std::string>& files) { (void)files; }
  // Whether pictures named by Preload can be drawn without reading or uploading anything.
  virtual bool Ready(const std::vector<std::string>& files) {
    (void)files;
    return true;
  }
};

}  // namespace engine
