// One value of the saved game with typed reads and writes along a path of property names, creating the objects on
// the way. Every setting and mission key of the game is read and written through it. A wrapper of a JSON value
// shares that tree: writing through it changes the tree in place.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "vosk/Json.h"
#include "vosk/SimpleCast.h"

namespace vosk {

// A path or value that does not fit the document (a step through a number, an index outside an array).
class PathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One step of a path: a property name, or an integer that names the property "3" or indexes an array.
struct PathKey {
  PathKey(const char* n) : name(n) {}
  PathKey(std::string_view n) : name(n) {}
  PathKey(const std::string& n) : name(n) {}
  PathKey(int i) : name(std::to_string(i)), index(i) {}
  std::string name;
  std::optional<int> index;
};

using Path = std::vector<PathKey>;

class CastValue {
 public:
  // What the wrapper holds: nothing, a JSON value, a plain program value (text, number, boolean), or a native array.
  enum class Kind { Nothing, Json, Plain, Native };

  CastValue() = default;

  static CastValue Factory() { return FactoryArray(vosk::Json::array()); }
  // A plain value; a JSON value is held as JSON (and shared when given as a tree).
  template <class T>
  static CastValue Factory(const T& value) {
    if constexpr (std::is_same_v<T, vosk::Json>) {
      return FromJson(std::make_shared<vosk::Json>(value));
    } else if constexpr (std::is_same_v<T, CastValue>) {
      return value;
    } else {
      auto node = SimpleCast::ToNode(value);
      if (!node) return CastValue();
      return CastValue(Kind::Plain, std::make_shared<vosk::Json>(std::move(*node)));
    }
  }
  template <class A, class B, class... Rest>
  static CastValue Factory(const A& a, const B& b, const Rest&... rest) {
    vosk::Json array = vosk::Json::array();
    for (auto& node : {SimpleCast::ToNode(a), SimpleCast::ToNode(b), SimpleCast::ToNode(rest)...})
      array.push_back(node.value_or(vosk::Json()));
    return FactoryArray(std::move(array));
  }
  // A native array of the given elements.
  static CastValue FactoryArray(vosk::Json elements);
  // Shares the given tree.
  static CastValue FromJson(std::shared_ptr<vosk::Json> tree) { return CastValue(Kind::Json, std::move(tree)); }

  Kind GetKind() const { return kind_; }
  // Holds nothing, or a native array without elements. An empty JSON array, object or null is not empty.
  bool IsNull() const;
  bool IsArray() const { return kind_ == Kind::Native; }
  bool IsJsonObject() const { return kind_ == Kind::Json && value_->is_object(); }
  // The held value in JSON form; null when there is nothing.
  const vosk::Json& Raw() const;
  // The held tree itself, shared; nothing when the wrapper holds nothing.
  std::shared_ptr<vosk::Json> Tree() const { return value_; }

  bool IsEqual(const CastValue& other) const { return AsString("") == other.AsString(""); }
  std::string AsString(std::string_view def) const;
  bool AsBool(bool def) const;
  int AsInt(int def) const;
  float AsFloat(float def) const;
  std::string AsJson(std::string_view def) const;
  vosk::Json AsJsonArray() const;
  vosk::Json AsJsonArray(const vosk::Json& def) const { return IsNull() ? def : AsJsonArray(); }
  vosk::Json AsJsonObject() const;
  vosk::Json AsJsonObject(const vosk::Json& def) const { return IsNull() ? def : AsJsonObject(); }
  std::vector<std::string> AsKeys() const;
  // The enumeration member named by AsString(""); a name that is no member throws MappingError.
  template <IsNamedEnum E>
  E AsEnum() const {
    const std::string name = AsString("");
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return static_cast<E>(i);
    throw MappingError("\"" + name + "\" names no member of the enumeration");
  }
  // The array (or the object's property values, in order) read element by element.
  template <class T>
  std::vector<T> AsList() const {
    if (IsNull()) return {};
    return SimpleCast::ToObject<std::vector<T>>(AsJsonArray()).value_or(std::vector<T>{});
  }
  template <class T>
  std::vector<T> AsList(const std::vector<T>& def) const {
    return IsNull() ? def : AsList<T>();
  }
  template <class T>
  std::vector<T> AsArray() const {
    return AsList<T>();
  }
  template <class T>
  std::vector<T> AsArray(const std::vector<T>& def) const {
    return AsList<T>(def);
  }
  // The text form, as AsString("").
  std::string ToString() const { return AsString(""); }

  CastValue Get(const Path& path) const;
  // The JSON value at a path of property names, or nothing when a step is missing.
  std::optional<vosk::Json> GetJsonValue(const Path& path) const;

  // Replaces the whole held value.
  template <class T>
  CastValue& Set(const T& value) {
    *this = Factory(value);
    return *this;
  }
  // Writes a value at the path, creating missing objects; an absent value throws.
  template <class T>
  CastValue& Set(const Path& path, const T& value) {
    auto node = SimpleCast::ToNode(value);
    if (!node) throw PathError("a value with no JSON form cannot be stored");
    return SetNode(path, std::move(*node));
  }
  CastValue& SetNode(const Path& path, vosk::Json value);
  CastValue SetGet(const Path& path);
  CastValue& UnSet(const Path& path);

 private:
  CastValue(Kind kind, std::shared_ptr<vosk::Json> value) : kind_(kind), value_(std::move(value)) {}
  std::shared_ptr<vosk::Json> ObjectRoot() const;

  Kind kind_ = Kind::Nothing;
  std::shared_ptr<vosk::Json> value_;
};

}  // namespace vosk
