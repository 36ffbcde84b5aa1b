// The modals as the game makes them, from their baked templates, over a headless room with the back button, and a
// kept listener that records the Escape presses that reach the game controller's place in the frame.
#pragma once

#include <filesystem>
#include <fstream>

#include "../modal/ServicesFixture.h"
#include "engine/Object.h"

namespace game::testing {

// Sits where the game controller sits: kept, so it runs after the scene's modals in each frame.
class EscapeListener final : public engine::Component {
 public:
  void OnFrame() override {
    if (GetWorld().Input().Down(engine::Key::Escape)) ++downs;
    if (GetWorld().Input().Released(engine::Key::Escape)) ++releases;
  }
  int downs = 0, releases = 0;
};

// A content folder with the baked templates and text tables for English and a few other languages.
inline std::filesystem::path ContentWith(std::initializer_list<const char*> languages) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("modal-content-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "texts");
  fs::create_directory_symlink(fs::path(LOOSE_ENDS_CONTENT) / "templates", dir / "templates");
  for (const char* code : languages) {
    fs::create_directories(dir / "texts" / code);
    std::ofstream(dir / "texts" / code / (std::string("localizedText_") + code + ".json")) << R"({"items": []})";
  }
  return dir;
}

struct TemplateFixture : ServicesFixture {
  explicit TemplateFixture(std::initializer_list<const char*> languages = {"en"})
      : ServicesFixture(engine::WorldSetup{.content = ContentWith(languages)}) {
    engine::Object& kept = world.SceneRoot().AddChild("Listener");
    listener = &kept.Add<EscapeListener>();
    world.Keep(kept);
    backButton = &world.SceneRoot().AddChild("ButtonBack").AddChild("BtnBack");
    Frames();
  }
  ~TemplateFixture() override { std::filesystem::remove_all(world.Content()); }

  template <class T>
  T& Open(std::string_view path) {
    engine::Object* made = world.Instantiate(path);
    EXPECT_TRUE(made) << path;
    T* modal = made ? made->Get<T>() : nullptr;
    EXPECT_TRUE(modal) << path;
    return *modal;
  }
  bool Exists(std::string_view name) const { return world.Find(name) != nullptr; }

  EscapeListener* listener = nullptr;
  engine::Object* backButton = nullptr;
};

}  // namespace game::testing
