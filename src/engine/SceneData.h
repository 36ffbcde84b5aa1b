// A scene or template as bake wrote it: its objects in the source file's order, each with its parent.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/TextStyle.h"

namespace engine {

struct LabelData {
  std::string key;
  TextStyle style;
  Box box;
};

struct ObjectData {
  std::string name;
  int parent = -1;
  int line = 0;
  Vec2 position;
  std::vector<Picture> pictures;
  std::optional<Box> hit;
  std::optional<Box> bounds;  // the drawn extent, for components that take the pointer without a hit area
  bool hitNone = false;
  std::vector<std::string> components;
  ObjectAttributes attributes;
  bool inactive = false;
  float alpha = 1;
  std::optional<int> order;
  std::vector<std::string> tags;
  std::optional<LabelData> label;
  nlohmann::json skeleton;  // read by the skeleton component
};

struct SceneData {
  std::string name;
  std::string kind = "room";  // room, screen or template
  std::string source;         // the source file, for messages
  std::vector<ObjectData> objects;

  // Throws std::runtime_error naming the file and the object when the data is malformed.
  static SceneData Parse(const nlohmann::json& json, const std::string& file);
  static SceneData Load(const std::filesystem::path& file);
};

// The scenes and templates of the content folder, read once and kept.
class SceneLibrary {
 public:
  explicit SceneLibrary(std::filesystem::path content) : content_(std::move(content)) {}
  const SceneData* Scene(std::string_view name);
  const SceneData* Template(std::string_view path);
  bool SceneExists(std::string_view name) const;

 private:
  const SceneData* Read(const std::filesystem::path& file);
  std::filesystem::path content_;
  std::map<std::filesystem::path, std::unique_ptr<SceneData>> cache_;
};

}  // namespace engine
