#include "app/WindowGame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <future>
#include <thread>

#include <spdlog/spdlog.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/SceneData.h"
#include "game/Constants.h"
#include "game/hint/Pager.h"
#include "game/hud/HUD.h"
#include "game/scene/ServiceHooks.h"
#include "platform/OpenAlSoundDevice.h"
#include "platform/SystemBrowser.h"

namespace app {

std::unique_ptr<WindowGame> WindowGame::Open(const WindowGameOptions& options) {
#if defined(__GLIBC__)
  // A room's pictures come and go in blocks of a megabyte or more. With the threshold fixed, the C library maps each
  // block on its own and gives it back when the room is left; left to itself it raises the threshold after the first
  // frees, and the blocks stay in the heap, in use or not.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  platform::Folders folders = platform::Folders::ForUser();
  if (folders.content.empty() || !std::filesystem::exists(folders.content / "scenes")) {
    std::fprintf(stderr, "loose-ends: the game's content is missing; build it with ./play\n");
    return nullptr;
  }
  auto saved = SavedGame::Open(options.dataDir.empty() ? folders.data : options.dataDir);
  if (!saved) return nullptr;
  // The options' full-screen setting, once the player has set it; the command line's --fullscreen wins.
  const std::optional<game::Json> stored = saved->store->Get(game::PREFS_FULLSCREEN);
  const bool fullscreen = options.fullscreen || (stored && stored->is_boolean() && stored->get<bool>());
  // The sound device opens while the window does: neither waits for the other.
  auto sound = std::async(std::launch::async, [content = folders.content]() -> std::shared_ptr<engine::SoundDevice> {
    return platform::OpenAlSoundDevice::Open(content);
  });
  std::unique_ptr<platform::Window> window;
  try {
    window = std::make_unique<platform::Window>(platform::WindowOptions{"Loose Ends", options.size, fullscreen});
  } catch (const platform::WindowError& e) {
    std::fprintf(stderr, "loose-ends: %s\n", e.what());
    return nullptr;
  }
  std::unique_ptr<WindowGame> made(new WindowGame(std::move(folders), std::move(*saved), std::move(window)));
  made->game_ = std::make_unique<Application>(
      Options{made->folders_.content, made->saved_.store, static_cast<uint64_t>(std::time(nullptr)), made->text_,
              sound.get(), options.firstScene, std::nullopt, made->saved_.Backend(), made->saved_.folder,
              [](std::string_view address) { platform::SystemBrowser::Open(address); }});
  // A room that would come in before its pictures are in waits behind the faded screen, so that no frame stalls. A
  // hidden window makes no textures, so it does not wait.
  WindowGame* game = made.get();
  made->game_->World().HoldSceneLoads([game](const std::string& scene) {
    if (scene != game->preloaded_ || !game->window_->Visible() || game->display_->Ready(game->preloadedFiles_))
      return true;
    return ++game->held_ > kLongestHold;
  });
  game::Services().setFullscreen = [game](bool on) { game->window_->SetFullscreen(on); };
  game::Services().setCursor = [game](std::string_view picture) {
    game->cursor_->Show(picture, game->game_->World().GetViewport().scale);
  };
  made->opening_ = made->game_->StartScene();
  made->display_->Preload(made->OpeningPictures(made->opening_));
  // The empty canvas in its ground colour, the colour every scene is drawn on, until the first scene is ready.
  made->display_->Present(engine::DrawList{});
  made->firstPicture_ = std::chrono::steady_clock::now();
  return made;
}

WindowGame::WindowGame(platform::Folders folders, SavedGame saved, std::unique_ptr<platform::Window> window)
    : folders_(std::move(folders)),
      saved_(std::move(saved)),
      window_(std::move(window)),
      cursor_(std::make_unique<platform::SystemCursor>(folders_.content)),
      text_(std::make_shared<platform::SdlTextEngine>(folders_.content / "fonts")),
      display_(std::make_unique<platform::SdlDisplay>(*window_, folders_.content, *text_)) {}

// The game goes before the display and the window it draws on.
WindowGame::~WindowGame() {
  game::Services().setFullscreen = nullptr;
  game::Services().setCursor = nullptr;
  game_.reset();
  display_.reset();
}

void WindowGame::Step(double seconds) {
  const auto input = window_->PollEvents();
  game_->World().GetViewport() = engine::Viewport::For(window_->DrawableSize(), game_->World().GetCamera().rect);
  cursor_->Rescale(game_->World().GetViewport().scale);
  saved_.BeginFrame();
  game_->Frame(seconds, input);
  saved_.EndFrame();
  FollowSceneChanges();
  if (window_->Visible()) display_->Present(game_->Draw());
}

// A scene's pictures are decoded beside the game while the overlay fades the screen out and made into textures a few
// each frame, so that the frame that brings the scene in does not wait for them; the last scene's go once it has
// left, so that memory stays level over many rooms.
void WindowGame::FollowSceneChanges() {
  engine::World& world = game_->World();
  const game::HUD* hud = game::HUD::Exists() ? game::HUD::Instance() : nullptr;
  if (hud && hud->syncSceneLoad && hud->syncSceneLoad->scene != preloaded_) {
    preloaded_ = hud->syncSceneLoad->scene;
    preloadedFiles_ = PicturesOf(preloaded_);
    held_ = 0;
    display_->Preload(preloadedFiles_);
  }
  if (world.SceneName() == shown_) return;
  // The scene left; before the first frame, the one whose pictures were read at the start, if another came first.
  const std::string& left = shown_.empty() ? opening_ : shown_;
  if (!left.empty() && left != world.SceneName()) display_->Release(PicturesOf(left));
  shown_ = world.SceneName();
  preloaded_.clear();
  preloadedFiles_.clear();
  spdlog::info("Scene: {}", shown_);  // for the log of a game that went wrong, and for the real-window tests
}

std::vector<std::string> WindowGame::PicturesOf(const std::string& scene) const {
  std::vector<std::string> files;
  std::error_code error;
  const std::filesystem::path folder = folders_.content / "pictures" / scene;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file()) files.push_back("pictures/" + scene + "/" + entry.path().filename().string());
  return files;
}

// The pictures of the scene's folder that it shows as it opens come first, the largest first, so that the decoding
// threads begin with what its first frame would wait for longest; the others follow.
std::vector<std::string> WindowGame::OpeningPictures(const std::string& scene) const {
  std::vector<std::string> files = PicturesOf(scene);
  const engine::SceneData* data = nullptr;
  try {
    data = game_->World().Library().Scene(scene);
  } catch (const std::exception&) {
    return files;  // the scene's own load reports the fault
  }
  std::vector<bool> shown(data->objects.size());
  std::vector<std::pair<float, std::string>> opening;
  for (size_t i = 0; i < data->objects.size(); ++i) {
    const engine::ObjectData& object = data->objects[i];
    shown[i] = !object.inactive && (object.parent < 0 || shown[static_cast<size_t>(object.parent)]);
    if (!shown[i]) continue;
    for (const engine::Picture& picture : object.pictures)
      opening.emplace_back(picture.box.Width() * picture.box.Height(), picture.file);
  }
  std::stable_sort(opening.begin(), opening.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> ordered;
  for (auto& [area, file] : opening)
    if (std::find(files.begin(), files.end(), file) != files.end() &&
        std::find(ordered.begin(), ordered.end(), file) == ordered.end())
      ordered.push_back(std::move(file));
  for (std::string& file : files)
    if (std::find(ordered.begin(), ordered.end(), file) == ordered.end()) ordered.push_back(std::move(file));
  // The overlay and the pager lie over every room and stay; their pictures come last, so that the first fade and the
  // first page do not stop to decode them.
  for (const std::string_view overlay : {game::HUD::TEMPLATE, game::Pager::TEMPLATE})
    for (std::string& file : PicturesOf(std::string(overlay))) ordered.push_back(std::move(file));
  return ordered;
}

void WindowGame::Run() {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
  auto last = Clock::now();
  while (!game_->QuitRequested()) {
    const auto now = Clock::now();
    Step(std::min(std::chrono::duration<double>(now - last).count(), kLongestStep));
    last = now;
    std::this_thread::sleep_until(now + (window_->Visible() ? frame : kHiddenFrame));
  }
}

}  // namespace app
