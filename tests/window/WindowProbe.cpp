// A tiny program for the real-window test: it shows a known frame and reports, one line each on its output, where
// presses land on the canvas, when the window's size changes, and that it closed cleanly. S saves a screenshot.
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/Viewport.h"
#include "platform/SdlDisplay.h"
#include "platform/SdlTextEngine.h"
#include "platform/Window.h"

namespace {

// The target the test clicks: a square round (400, 200) on the canvas.
constexpr engine::Box kTarget{300, 100, 500, 300};

// A small white disc on transparent black, drawn large and turned over a light panel: its edge must stay clean, with
// no dark fringe from the transparent pixels' colour.
void WriteDisc(const std::filesystem::path& file) {
  constexpr int kSize = 32;
  std::vector<uint32_t> pixels(kSize * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Measured from the middle of the pixel to the middle of the picture, which keeps the disc
      // symmetric.
      const float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f);
      // The edge fades over one pixel: up to 13 pixels from the centre is opaque, 14 and beyond is
      // clear, and 13.5 gives 0.5 * 255, cut to 127.
      const auto alpha = static_cast<uint32_t>(std::clamp(kSize / 2.0f - 2 - d, 0.0f, 1.0f) * 255);
      // Clear pixels are black, not white, on purpose: scaling that blends colour without regard
      // to alpha would show as a dark rim.
      pixels[static_cast<size_t>(y * kSize + x)] = alpha ? (alpha << 24) | 0xFFFFFF : 0;
    }
  }
  // The surface uses the vector's memory without copying it, so the vector must outlive it. The
  // pitch is 32 pixels of 4 bytes, 128 bytes a row.
  platform::SurfacePtr disc(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSize, kSize, 32, kSize * 4, SDL_PIXELFORMAT_ARGB8888));
  IMG_SavePNG(disc.get(), file.c_str());
}

engine::DrawList Frame() {
  engine::DrawList list;
  list.items.push_back(engine::RectDraw{{-1000, 150, -300, 550}, {}, {0.85f, 0.8f, 0.7f, 1}});
  // Centred on the panel above, whose middle is (-650, 350). The 300-unit box is scaled to 360 by
  // 240, so the 32 pixels of the picture are stretched far enough to make its edge visible.
  list.items.push_back(engine::PictureDraw{
      "disc.png", {-150, -150, 150, 150}, engine::Affine::Make({-650, 350}, 30, {1.2f, 0.8f}), {}, 1});
  list.items.push_back(engine::RectDraw{kTarget, {}, {0.8f, 0.1f, 0.1f, 1}});
  engine::TextStyle style;
  style.size = 60;
  style.align = engine::Align::Center;
  style.legibility = engine::Legibility::Outline;
  list.items.push_back(engine::TextDraw{"Click the square", style, {-800, -100, 800, 0}, 60, {}, 1});
  // The box reaches 100 units beyond the target on each side, so both share the centre (400, 200).
  list.items.push_back(engine::MaskDraw{{0, 0, 0, 0.5f}, {200, 0, 600, 400}, true});
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  platform::WindowOptions options;
  std::filesystem::path shots = ".";
  options.title = "Window probe";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // The value is consumed together with its option. An option that comes last without a value
    // matches no branch and is ignored, as unknown arguments are.
    if (arg == "--size" && i + 1 < argc) {
      const auto size = platform::WindowOptions::ParseSize(argv[++i]);
      if (!size) return 2;
      options.size = *size;
    } else if (arg == "--shots" && i + 1 < argc) {
      shots = argv[++i];
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    }
  }
  try {
    platform::Window window(options);
    platform::SdlTextEngine text(std::filesystem::path(LOOSE_ENDS_CONTENT) / "fonts");
    // Written before the first frame is presented, into the folder handed to the display, since
    // the frame refers to the picture by its bare name.
    WriteDisc(shots / "disc.png");
    platform::SdlDisplay display(window, shots, text);
    const engine::DrawList frame = Frame();
    display.Present(frame);
    std::printf("ready %d %d\n", display.Size().width, display.Size().height);
    // Output to a pipe is held back in blocks, so without the flush a waiting test would not see
    // the line.
    std::fflush(stdout);
    for (;;) {
      for (const engine::InputEvent& event : window.PollEvents()) {
        if (const auto* press = std::get_if<engine::PointerPress>(&event)) {
          // Worked out from the current size for each press, so clicks still land correctly after
          // a resize.
          const engine::Vec2 at = engine::Viewport::For(display.Size()).ToCanvas(press->x, press->y);
          std::printf("press %.1f %.1f %s\n", at.x, at.y, kTarget.Contains(at) ? "hit" : "miss");
        } else if (const auto* key = std::get_if<engine::KeyPress>(&event); key && key->key == engine::Key::S) {
          const engine::PixelSize size = display.Size();
          const std::filesystem::path file =
              shots / ("window-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
          std::printf("shot %s %s\n", display.SaveScreenshot(file) ? "saved" : "failed", file.c_str());
        } else if (const auto* notice = std::get_if<engine::SystemNotice>(&event)) {
          if (notice->notice == engine::Notice::Quit) {
            std::printf("quit\n");
            // Returning from main flushes the last line and destroys the display before the window
            // it draws to.
            return 0;
          }
          if (notice->notice == engine::Notice::Resized) {
            // Drawn before the size is reported, so whoever reads the line can expect a frame at
            // the new size.
            display.Present(frame);
            std::printf("size %d %d\n", display.Size().width, display.Size().height);
          }
        }
        std::fflush(stdout);
      }
      display.Present(frame);
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
  } catch (const platform::WindowError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
