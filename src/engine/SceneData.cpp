/*
 * Turns baked JSON files into scene data and keeps each parsed file in memory. The library builds
 * a path and, on the first request, Load parses the text and Parse reads the objects in file
 * order. Most attributes are optional and fall back to defaults, while an unreadable file, damaged
 * JSON or a bad object ends the load with an exception naming the file.
 */
#include "engine/SceneData.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

namespace {

using nlohmann::json;

Box ReadBox(const json& j) {
  // The four numbers are two corners, not a corner and a size; fewer than four throw.
  return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.at(3).get<float>()};
}

Font ReadFont(const std::string& name) {
  if (name == "heading") return Font::Heading;
  if (name == "paper") return Font::Paper;
  // An unknown name gives the default without an error, as in the three readers below.
  return Font::Speech;
}

Align ReadAlign(const std::string& name) {
  if (name == "center") return Align::Center;
  if (name == "right") return Align::Right;
  return Align::Left;
}

VAlign ReadVAlign(const std::string& name) {
  if (name == "middle") return VAlign::Middle;
  if (name == "bottom") return VAlign::Bottom;
  return VAlign::Top;
}

Legibility ReadLegibility(const std::string& name) {
  if (name == "outline") return Legibility::Outline;
  if (name == "band") return Legibility::Band;
  return Legibility::None;
}

HandlerArg ReadArg(const json& j) {
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) return j.get<std::string>();
  return {};
}

LabelData ReadLabel(const json& j) {
  LabelData label;
  label.key = j.value("key", "");
  label.box = ReadBox(j.at("box"));
  TextStyle& s = label.style;
  s.font = ReadFont(j.value("font", "speech"));
  s.size = j.value("size", 40.0f);
  s.minSize = j.value("minSize", 0.0f);
  s.color = Color::FromHex(j.value("color", "#f3e8c8"));
  s.align = ReadAlign(j.value("align", "left"));
  s.valign = ReadVAlign(j.value("valign", "top"));
  s.wrap = j.value("wrap", true);
  s.bold = j.value("bold", false);
  s.italic = j.value("italic", false);
  s.legibility = ReadLegibility(j.value("style", "none"));
  return label;
}

ObjectData ReadObject(const json& j, size_t index) {
  ObjectData o;
  o.name = j.at("name").get<std::string>();
  o.parent = j.value("parent", -1);
  // The parent is an index into the same list, and -1 means none. Object 3 may name 0 to 2 but not
  // itself, so whoever goes through the list in order meets a parent before its children.
  if (o.parent >= static_cast<int>(index)) throw std::runtime_error("its parent comes after it");
  o.line = j.value("line", 0);
  if (j.contains("position")) o.position = {j["position"].at(0).get<float>(), j["position"].at(1).get<float>()};
  for (const auto& p : j.value("pictures", json::array()))
    o.pictures.push_back({p.at("file").get<std::string>(), ReadBox(p.at("box")), p.value("after", 0)});
  if (const auto hit = j.find("hit"); hit != j.end()) {
    // Only the text "none" sets the flag; an array gives a box instead.
    if (hit->is_string()) o.hitNone = *hit == "none";
    if (hit->is_array()) o.hit = ReadBox(*hit);
  }
  if (const auto bounds = j.find("bounds"); bounds != j.end() && bounds->is_array()) o.bounds = ReadBox(*bounds);
  o.components = j.value("components", std::vector<std::string>{});
  for (const auto& c : j.value("click", json::array()))
    o.attributes.click.push_back({c.at("handler").get<std::string>(), ReadArg(c.value("arg", json()))});
  o.attributes.key = j.value("key", "");
  o.attributes.leadsTo = j.value("leadsTo", std::vector<std::string>{});
  // Held in a local because items() refers to the object it is called on, and a temporary would be
  // gone before the loop ran.
  const json fields = j.value("fields", json::object());
  for (const auto& [name, value] : fields.items())
    o.attributes.fields.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
  // The line is kept a second time here, since components read the attributes.
  o.attributes.sourceLine = o.line;
  o.inactive = j.value("inactive", false);
  o.alpha = j.value("alpha", 1.0f);
  // The type check lets a null count as absent; get would throw on it.
  if (j.contains("order") && j["order"].is_number()) o.order = j["order"].get<int>();
  o.tags = j.value("tags", std::vector<std::string>{});
  if (j.contains("label") && j["label"].is_object()) o.label = ReadLabel(j["label"]);
  if (j.contains("skeleton") && j["skeleton"].is_object()) o.skeleton = j["skeleton"];
  return o;
}

}  // namespace

SceneData SceneData::Parse(const json& j, const std::string& file) {
  SceneData scene;
  scene.source = j.value("source", file);
  scene.name = j.value("name", "");
  scene.kind = j.value("kind", "room");
  const json& objects = j.at("objects");
  for (size_t i = 0; i < objects.size(); ++i) {
    // Caught per object so that the message can name the culprit, as in "room.json: object 3
    // (Door): its parent comes after it".
    try {
      scene.objects.push_back(ReadObject(objects[i], i));
    } catch (const std::exception& e) {
      throw std::runtime_error(fmt::format("{}: object {} ({}): {}", file, i, objects[i].value("name", "?"), e.what()));
    }
  }
  return scene;
}

SceneData SceneData::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in)
    throw std::runtime_error(fmt::format("{}: cannot be read; run the build to bake the content", file.string()));
  json j;
  try {
    j = json::parse(in);
  } catch (const json::exception& e) {
    throw std::runtime_error(fmt::format("{}: damaged scene data: {}", file.string(), e.what()));
  }
  return Parse(j, file.string());
}

const SceneData* SceneLibrary::Read(const std::filesystem::path& file) {
  // The slot is made before loading, so a failed load leaves it empty and the next request tries
  // again. Once filled it is not read from disk again, and the data stays at the same address as
  // the cache grows.
  auto& slot = cache_[file];
  if (!slot) slot = std::make_unique<SceneData>(SceneData::Load(file));
  return slot.get();
}

const SceneData* SceneLibrary::Scene(std::string_view name) {
  return Read(content_ / "scenes" / (std::string(name) + ".json"));
}

const SceneData* SceneLibrary::Template(std::string_view path) {
  return Read(content_ / "templates" / (std::string(path) + ".json"));
}

bool SceneLibrary::SceneExists(std::string_view name) const {
  // Looks only for the file, without parsing it, so Scene can still throw for a name that exists.
  return std::filesystem::exists(content_ / "scenes" / (std::string(name) + ".json"));
}

}  // namespace engine
