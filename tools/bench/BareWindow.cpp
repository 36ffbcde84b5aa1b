// bench-bare-window: the least a game could do with SDL, as the baseline that bench measures the game against. It
// opens a window and a renderer as the game's window does and then, by its argument:
//   first   draws one frame and prints "ready NS" (the steady clock at that moment) and its peak memory, then exits;
//   idle    waits for events and draws nothing new, at 30 frames a second, until killed;
//   fps N   fills the window with one 1280 x 720 picture N times and prints the frames per second.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

long long SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "first";
  // Drawing in software, the window's picture is shown as the game shows it: directly, not through a second renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bench-bare-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "bench-bare-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 20, 20, 28, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  if (mode == "first") {
    std::printf("ready %lld\npeak %ld\n", SteadyNanoseconds(), PeakKilobytes());
    return 0;
  }
  if (mode == "idle") {
    const auto frame = std::chrono::microseconds(33333);
    for (;;) {
      const auto now = std::chrono::steady_clock::now();
      SDL_Event event;
      while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) return 0;
      std::this_thread::sleep_until(now + frame);
    }
  }
  if (mode == "fps" && argc > 2) {
    const int frames = std::atoi(argv[2]);
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1280, 720);
    std::vector<Uint32> pixels(1280 * 720, 0xff405060);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), 1280 * 4);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
      }
      SDL_RenderClear(renderer);
      SDL_RenderCopy(renderer, picture, nullptr, nullptr);
      SDL_RenderPresent(renderer);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("fps %.1f\n", frames / seconds);
    return 0;
  }
  std::fprintf(stderr, "usage: bench-bare-window first | idle | fps N\n");
  return 2;
}
