#include "Session.h"

#include "app/SavedGame.h"

#include <cmath>

#include "RecordingSound.h"

namespace playtest {

namespace {

constexpr double kDragSeconds = 0.3;

}  // namespace

Session::Session(SessionOptions options)
    : options_(std::move(options)), watch_(options_.content), viewport_(engine::Viewport::For(options_.size)) {}

// The game goes before the watch, whose log sink sees its last words.
Session::~Session() {
  game_.reset();
}

void Session::Make() {
  app::Options options;
  options.content = options_.content;
  options.store = store_;
  options.seed = options_.seed;
  options.firstScene = options_.firstScene;
  options.locale = options_.locale;
  options.text = options_.text;
  options.backend = options_.backend;
  options.dataFolder = options_.storeDir;
  options.sound =
      std::make_shared<RecordingSound>(options_.content, [this](const std::string& file) { watch_.ClipPlayed(file); });
  game_ = std::make_unique<app::Application>(std::move(options));
  game_->World().GetViewport() = viewport_;
  if (options_.prepare) options_.prepare(*game_);
  watch_.Relaunched();
  Frame();
}

std::shared_ptr<game::Store> Session::OpenStoreDir() {
  auto saved = app::SavedGame::Open(options_.storeDir);
  if (!saved) throw std::runtime_error("the save folder " + options_.storeDir.string() + " cannot be used");
  saved_ = saved->store;
  return saved_;
}

std::shared_ptr<game::Store> Session::FreshStore() {
  if (options_.storeDir.empty()) return std::make_shared<game::MemoryStore>();
  game_.reset();
  store_.reset();
  saved_.reset();
  auto store = OpenStoreDir();
  saved_->File().DeleteAll();
  saved_->Save();
  return store;
}

void Session::Launch(std::shared_ptr<game::Store> store) {
  game_.reset();
  store_ = std::move(store);
  if (auto* memory = dynamic_cast<game::MemoryStore*>(store_.get())) savesSeen_ = memory->saves;
  Make();
}

// The process's state goes; a save folder is closed and read again, as a new program would.
void Session::Relaunch() {
  game_.reset();
  if (!options_.storeDir.empty()) {
    store_.reset();
    saved_.reset();
    store_ = OpenStoreDir();
  }
  Make();
}

void Session::Frame(std::vector<engine::InputEvent> input) {
  // The writes of one frame reach the save folder together, as in the game's window.
  const auto start = std::chrono::steady_clock::now();
  if (saved_) saved_->File().BeginFrame();
  game_->Frame(kFrame, input);
  // A screen that narrows its camera (the menus on a wide window) is fitted as the window would fit it.
  viewport_ = engine::Viewport::For(options_.size, game_->World().GetCamera().rect);
  game_->World().GetViewport() = viewport_;
  if (saved_) saved_->File().EndFrame();
  const auto took = std::chrono::steady_clock::now() - start;
  bool savedNow = false;
  if (auto* memory = dynamic_cast<game::MemoryStore*>(store_.get())) {
    savedNow = memory->saves != savesSeen_;
    if (savedNow && options_.keepSaves) saves_.push_back(std::make_shared<game::MemoryStore>(*memory));
    savesSeen_ = memory->saves;
  }
  if (options_.frameTimed) options_.frameTimed(took, savedNow);
  time_ += kFrame;
  watch_.AfterFrame(*game_);
}

void Session::Wait(double seconds) {
  for (double waited = 0; waited < seconds - 1e-9; waited += kFrame) Frame();
}

void Session::Tap(engine::Vec2 p) {
  Frame({engine::PointerPress{p.x, p.y}});
  Frame({engine::PointerRelease{p.x, p.y}});
}

// The finger moves in even steps over a few frames, as a hand does, so that the game sees a drag begin and go on.
void Session::Drag(engine::Vec2 from, engine::Vec2 to) {
  Frame({engine::PointerPress{from.x, from.y}});
  const int steps = static_cast<int>(std::ceil(kDragSeconds / kFrame));
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    Frame({engine::PointerMove{engine::Lerp(from.x, to.x, t), engine::Lerp(from.y, to.y, t)}});
  }
  Frame({engine::PointerRelease{to.x, to.y}});
}

void Session::Hold(engine::Vec2 p, double seconds) {
  Frame({engine::PointerPress{p.x, p.y}});
  Wait(seconds);
  Frame({engine::PointerRelease{p.x, p.y}});
}

void Session::PressKey(engine::Key key) {
  Frame({engine::KeyPress{key}});
  Frame({engine::KeyRelease{key}});
}

void Session::Type(const std::string& text) {
  Frame({engine::TextTyped{text}});
}

std::optional<std::string> Session::Screenshot(const std::filesystem::path& file) {
  if (!options_.display) return "there is no display to draw the screen with";
  if (!game_) return "the game is not running";
  options_.display->Present(game_->Draw());
  if (!options_.display->SaveScreenshot(file)) return "the display could not save " + file.string();
  return std::nullopt;
}

}  // namespace playtest
