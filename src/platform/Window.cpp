/*
 * Opens an SDL window with a renderer and turns SDL's events into the engine's input. The
 * constructor either finishes or undoes what it started and throws, since no destructor runs for a
 * half-built window. PollEvents empties SDL's queue through Translate, which appends at most one
 * engine event for each SDL event and otherwise only updates the window's own state. Positions
 * leave in drawable pixels, whether they came as window points or as finger fractions. The
 * exposure and reset counters are meant to be compared with the values a caller last saw.
 */
#include "platform/Window.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <set>

#include "platform/SdlKeys.h"

namespace platform {

namespace {

std::string NoDisplay(std::string_view reason) {
  return fmt::format(
      "No display to open the game's window on ({}). To play without a display, run "
      "build/playtest --shots DIR, which plays a script and saves its screenshots in DIR.",
      reason);
}

std::optional<engine::PointerButton> ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return engine::PointerButton::Left;
    case SDL_BUTTON_RIGHT:
      return engine::PointerButton::Right;
    case SDL_BUTTON_MIDDLE:
      return engine::PointerButton::Middle;
    default:
      return std::nullopt;
  }
}

// Builds the event in place; GCC 12 misreads copies of the variant as reading an unset string.
template <class Event>
void Emit(std::vector<engine::InputEvent>& out, Event event) {
  out.emplace_back(std::in_place_type<Event>, std::move(event));
}

// Closes video, and all of SDL once nothing else of it is in use, so that its helpers (D-Bus, hints) are freed too.
void ReleaseVideo() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace

std::optional<engine::PixelSize> WindowOptions::ParseSize(std::string_view text) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  engine::PixelSize size;
  // "1280x720" passes; "1280x", "1280x720x2" and "0x720" fail, because each part must be used up
  // whole and lie in 1 to 16384.
  const auto number = [](std::string_view part, int& value) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return error == std::errc() && end == part.data() + part.size() && value > 0 && value <= 16384;
  };
  if (!number(text.substr(0, x), size.width) || !number(text.substr(x + 1), size.height)) return std::nullopt;
  return size;
}

Window::Window(const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // SDL must not make touch events from the mouse, or a click would arrive as a finger as well.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Drawing in software, SDL would hand each frame to the window through a texture of a second, accelerated renderer,
  // which without a graphics processor is OpenGL in software: that took longer than drawing the frame. The window's
  // own picture is shown instead.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // The text is copied first because closing SDL can change its error.
    const std::string reason = SDL_GetError();
    ReleaseVideo();
    throw WindowError(NoDisplay(reason));
  }
  // SDL's stand-ins for a screen open "windows" that nobody sees; they are no display.
  static const std::set<std::string_view> kNoScreen = {"offscreen", "dummy", "evdev"};
  const char* driver = SDL_GetCurrentVideoDriver();
  // A null driver is tested first, as it cannot become a string_view.
  if (!driver || kNoScreen.contains(driver)) {
    ReleaseVideo();
    throw WindowError(NoDisplay(fmt::format("the video driver is \"{}\"", driver ? driver : "none")));
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options.size.width, options.size.height, flags));
  if (window_) {
    SDL_SetWindowMinimumSize(window_.get(), 320, 180);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) {
      spdlog::info("No accelerated drawing ({}); drawing in software", SDL_GetError());
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
  }
  // This catches a failed window as well as two failed renderers.
  if (!renderer_) {
    const std::string reason = SDL_GetError();
    // The renderer belongs to the window, and both need video, so they go in this order.
    renderer_.reset();
    window_.reset();
    ReleaseVideo();
    throw WindowError(NoDisplay(reason));
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  spdlog::info("Drawing with SDL's {} renderer on {}", info.name ? info.name : "unknown", driver);
  // SDL_TEXTINPUT events come only while text input is on.
  SDL_StartTextInput();
}

Window::~Window() {
  // Left to the members' own destructors, both would be freed after video had closed.
  renderer_.reset();
  window_.reset();
  ReleaseVideo();
}

engine::PixelSize Window::DrawableSize() const {
  engine::PixelSize size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
  return size;
}

// A window 720 points high with 1440 drawable pixels gives 2, so a click at 100 becomes 200. A
// height of 0 gives 1.
float Window::PixelsPerPoint() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return height > 0 ? static_cast<float>(DrawableSize().height) / static_cast<float>(height) : 1.0f;
}

void Window::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    spdlog::warn("Cannot switch full screen: {}", SDL_GetError());
  }
  // A switch can change what is on screen, so the count moves even when SDL reports failure.
  ++exposures_;
}

bool Window::Fullscreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

std::vector<engine::InputEvent> Window::PollEvents() {
  std::vector<engine::InputEvent> events;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Translate(event, events);
  return events;
}

void Window::Translate(const SDL_Event& event, std::vector<engine::InputEvent>& out) {
  using engine::Notice;
  const auto notice = [&](Notice n) { Emit<engine::SystemNotice>(out, {n}); };
  // SDL gives finger positions as fractions of the window: 0.5 across 1280 pixels is 640.
  const auto finger = [&](const SDL_TouchFingerEvent& f) {
    const engine::PixelSize size = DrawableSize();
    return std::pair{f.x * static_cast<float>(size.width), f.y * static_cast<float>(size.height)};
  };
  switch (event.type) {
    case SDL_QUIT:
      return notice(Notice::Quit);
    case SDL_APP_WILLENTERBACKGROUND:
      return notice(Notice::Background);
    case SDL_APP_DIDENTERFOREGROUND:
      return notice(Notice::Foreground);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // Textures drawn into are lost here, and the picture may be too, so both counters move.
      ++targetResets_;
      ++exposures_;
      return;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          return notice(Notice::FocusGained);
        case SDL_WINDOWEVENT_FOCUS_LOST:
          return notice(Notice::FocusLost);
        case SDL_WINDOWEVENT_EXPOSED:
          ++exposures_;
          return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          ++exposures_;
          return notice(Notice::Resized);
        // Hidden and minimised are kept apart, since Visible needs both to be over.
        case SDL_WINDOWEVENT_HIDDEN:
          hidden_ = true;
          return;
        case SDL_WINDOWEVENT_SHOWN:
          hidden_ = false;
          ++exposures_;
          return;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          return notice(Notice::Background);
        case SDL_WINDOWEVENT_RESTORED:
          ++exposures_;
          // SDL also sends this when a maximised window shrinks back, which is no return from the
          // background.
          if (!minimized_) return;
          minimized_ = false;
          return notice(Notice::Foreground);
        default:
          return;
      }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto button = ButtonFromSdl(event.button.button);
      // SDL also makes mouse events from touches; those already arrive as finger events and would
      // count twice.
      if (!button || event.button.which == SDL_TOUCH_MOUSEID) return;
      const float k = PixelsPerPoint();
      const float x = static_cast<float>(event.button.x) * k, y = static_cast<float>(event.button.y) * k;
      if (event.type == SDL_MOUSEBUTTONDOWN) return Emit<engine::PointerPress>(out, {x, y, *button});
      return Emit<engine::PointerRelease>(out, {x, y, *button});
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      const float k = PixelsPerPoint();
      return Emit<engine::PointerMove>(
          out, {static_cast<float>(event.motion.x) * k, static_cast<float>(event.motion.y) * k});
    }
    case SDL_FINGERDOWN: {
      const auto [x, y] = finger(event.tfinger);
      // A finger presses as the left button and carries its id, so several touches can be told
      // apart.
      return Emit<engine::PointerPress>(
          out, {x, y, engine::PointerButton::Left, true, static_cast<int>(event.tfinger.fingerId)});
    }
    case SDL_FINGERUP: {
      const auto [x, y] = finger(event.tfinger);
      return Emit<engine::PointerRelease>(
          out, {x, y, engine::PointerButton::Left, true, static_cast<int>(event.tfinger.fingerId)});
    }
    case SDL_FINGERMOTION: {
      const auto [x, y] = finger(event.tfinger);
      return Emit<engine::PointerMove>(out, {x, y, true, static_cast<int>(event.tfinger.fingerId)});
    }
    case SDL_KEYDOWN: {
      const bool enter = event.key.keysym.scancode == SDL_SCANCODE_RETURN;
      if (enter && (event.key.keysym.mod & KMOD_ALT)) {
        // Holding the keys repeats the press, but the mode must flip only once.
        if (!event.key.repeat) SetFullscreen(!Fullscreen());
        // The game saw no press of this Enter, so its release is held back too, even if Alt was
        // let go first.
        swallowEnterRelease_ = true;
        return;
      }
      // Repeats are dropped, so a held key gives one press.
      if (event.key.repeat) return;
      return Emit<engine::KeyPress>(out, {KeyFromSdl(event.key.keysym)});
    }
    case SDL_KEYUP:
      if (swallowEnterRelease_ && event.key.keysym.scancode == SDL_SCANCODE_RETURN) {
        swallowEnterRelease_ = false;
        return;
      }
      return Emit<engine::KeyRelease>(out, {KeyFromSdl(event.key.keysym)});
    // Typed text comes apart from the keys, with the keyboard layout and input method already
    // applied.
    case SDL_TEXTINPUT:
      return Emit<engine::TextTyped>(out, {event.text.text});
    default:
      return;
  }
}

}  // namespace platform
