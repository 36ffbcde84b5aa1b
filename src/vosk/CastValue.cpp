#include "vosk/CastValue.h"

#include "vosk/Cast.h"

namespace vosk {

namespace {

const Json& NullJson() {
  static const Json null;
  return null;
}

Path Parent(const Path& path) {
  return Path(path.begin(), path.end() - 1);
}

}  // namespace

CastValue CastValue::FactoryArray(vosk::Json elements) {
  if (!elements.is_array()) throw PathError("a native array needs an array of elements");
  return CastValue(Kind::Native, std::make_shared<vosk::Json>(std::move(elements)));
}

bool CastValue::IsNull() const {
  return kind_ == Kind::Nothing || (kind_ == Kind::Native && value_->empty());
}

const Json& CastValue::Raw() const {
  return value_ ? *value_ : NullJson();
}

std::string CastValue::AsString(std::string_view def) const {
  return IsNull() ? std::string(def) : Cast::String(*this);
}

bool CastValue::AsBool(bool def) const {
  return IsNull() ? def : Cast::Bool(*this, def);
}

int CastValue::AsInt(int def) const {
  return IsNull() ? Cast::Int(CastValue(), def) : Cast::Int(*this, def);
}

float CastValue::AsFloat(float def) const {
  return IsNull() ? def : Cast::Float(*this, def);
}

std::string CastValue::AsJson(std::string_view def) const {
  return IsNull() ? std::string(def) : DumpJson(Raw());
}

Json CastValue::AsJsonArray() const {
  return IsNull() ? Json::array() : *Cast::JsonArray(*this, nullptr);
}

Json CastValue::AsJsonObject() const {
  return IsNull() ? Json::object() : *Cast::JsonObject(*this, nullptr);
}

std::vector<std::string> CastValue::AsKeys() const {
  std::vector<std::string> keys;
  const Json object = AsJsonObject();
  for (const auto& [name, value] : object.items()) keys.push_back(name);
  return keys;
}

CastValue CastValue::Get(const Path& path) const {
  if (path.empty() || IsNull()) return *this;
  const Json& raw = Raw();
  if (kind_ == Kind::Native || (kind_ == Kind::Json && raw.is_array())) {
    if (!path.front().index) throw PathError("an array is indexed by a number, not \"" + path.front().name + "\"");
    const auto array = Cast::JsonArray(*this, nullptr);
    const int i = *path.front().index;
    if (i < 0 || static_cast<std::size_t>(i) >= array->size())
      throw PathError("index " + std::to_string(i) + " is outside the array");
    Json& element = (*array)[static_cast<std::size_t>(i)];
    return CastValue(kind_ == Kind::Native ? Kind::Plain : Kind::Json, std::shared_ptr<Json>(array, &element));
  }
  // Only an object has children; a plain value, a text too, is its own child.
  if (IsJsonObject()) {
    auto root = Cast::JsonObject(*this, nullptr);
    Json* at = root.get();
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (!at->is_object()) throw PathError("\"" + path[i - 1].name + "\" is no object");
      const auto it = at->find(path[i].name);
      if (it == at->end()) return CastValue();
      at = &*it;
    }
    return CastValue(Kind::Json, std::shared_ptr<Json>(root, at));
  }
  return *this;
}

std::optional<Json> CastValue::GetJsonValue(const Path& path) const {
  if (path.empty()) return std::nullopt;
  const CastValue found = CastValue::FromJson(std::make_shared<Json>(AsJsonObject())).Get(path);
  if (found.kind_ == Kind::Nothing) return std::nullopt;
  return found.Raw();
}

std::shared_ptr<Json> CastValue::ObjectRoot() const {
  // A document whose whole value is null (an entry written while empty) takes a new object.
  if (IsNull() || (kind_ == Kind::Json && value_->is_null())) return std::make_shared<Json>(Json::object());
  if (kind_ == Kind::Native) throw PathError("a native array is no JSON object");
  return Cast::JsonObject(*this, nullptr);
}

CastValue& CastValue::SetNode(const Path& path, Json value) {
  if (path.empty()) {
    *this = FromJson(std::make_shared<Json>(std::move(value)));
    return *this;
  }
  if (path.size() == 1 && path.front().index && (kind_ == Kind::Native || (kind_ == Kind::Json && Raw().is_array()))) {
    auto array = Cast::JsonArray(*this, nullptr);
    const int i = *path.front().index;
    if (i < 0 || static_cast<std::size_t>(i) >= array->size())
      throw PathError("index " + std::to_string(i) + " is outside the array");
    (*array)[static_cast<std::size_t>(i)] = std::move(value);
    *this = FromJson(std::move(array));
    return *this;
  }
  auto root = ObjectRoot();
  Json* at = root.get();
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    auto it = at->find(path[i].name);
    if (it == at->end()) it = at->emplace(path[i].name, Json::object()).first;
    if (!it->is_object()) throw PathError("\"" + path[i].name + "\" holds a " + it->type_name() + ", no object");
    at = &*it;
  }
  (*at)[path.back().name] = std::move(value);
  *this = FromJson(std::move(root));
  return *this;
}

CastValue CastValue::SetGet(const Path& path) {
  SetNode(path, Json::object());
  return Get(path);
}

CastValue& CastValue::UnSet(const Path& path) {
  if (path.empty() || !IsJsonObject()) return *this;
  Json* parent = value_.get();
  if (path.size() > 1) {
    const CastValue found = Get(Parent(path));
    if (found.kind_ == Kind::Nothing) return *this;
    if (!found.IsJsonObject()) throw PathError("\"" + path[path.size() - 2].name + "\" is no object");
    parent = found.value_.get();
  }
  parent->erase(path.back().name);
  return *this;
}

}  // namespace vosk
