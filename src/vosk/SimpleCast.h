// The mapper between the game's values and JSON: numbers, texts, booleans, named enumerations, arrays, lists, sets,
// maps, optionals and records (see Record.h). The record store and the log write values with it and read them back,
// either as a generic tree or into a given type.
#pragma once

#include <charconv>
#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vosk/Json.h"
#include "vosk/Record.h"

namespace vosk {

// A value that does not fit the type asked for (an unknown enumeration name, a repeated map key).
class MappingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept Sequence = requires(T t) {
  typename T::value_type;
  t.begin();
  t.end();
}
&&!std::is_convertible_v<T, std::string_view>;

template <class T>
concept MapLike = Sequence<T> && requires {
  typename T::mapped_type;
};

template <class T>
concept SetLike = Sequence<T> && requires {
  typename T::key_type;
} && !MapLike<T>;

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// A float in the shortest form that reads back as the same float: 0.1f is 0.1, not 0.10000000149011612.
inline double ShortestDouble(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double out = 0;
  std::from_chars(text, end, out);
  return out;
}

// Whole doubles become integers, so that 1.0 is written 1 and reads back as an integer.
inline Json Number(double value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 9.0e15)
    return static_cast<std::int64_t>(value);
  return value;
}

double ParseNumber(std::string_view text);

template <class I>
I ClampToInteger(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
  if (value >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
  return static_cast<I>(value);
}

}  // namespace detail

class SimpleCast {
 public:
  // The JSON of a value, or nothing for an absent one. Record members that are absent are left out.
  template <class T>
  static std::optional<Json> ToNode(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (detail::IsOptional<V>::value) {
      if (!value) return std::nullopt;
      return ToNode(*value);
    } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
      return std::nullopt;
    } else if constexpr (std::is_same_v<V, Json>) {
      return value;
    } else if constexpr (std::is_same_v<V, bool>) {
      return Json(value);
    } else if constexpr (std::is_enum_v<V>) {
      // A value outside the name list goes as its number, which reads back.
      if constexpr (IsNamedEnum<V>)
        if (const std::string_view name = EnumName(value); !name.empty()) return Json(std::string(name));
      return Json(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<V>) {
      return Json(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<V, float>) {
      return detail::Number(detail::ShortestDouble(value));
    } else if constexpr (std::is_floating_point_v<V>) {
      return detail::Number(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
      return Json(std::string(std::string_view(value)));
    } else if constexpr (detail::MapLike<V>) {
      Json out = Json::object();
      for (const auto& [k, v] : value) out[KeyText(k)] = ToNode(v).value_or(Json());
      return out;
    } else if constexpr (detail::Sequence<V>) {
      Json out = Json::array();
      for (const auto& v : value) out.push_back(ToNode(v).value_or(Json()));
      return out;
    } else if constexpr (IsRecord<V>) {
      Json out = Json::object();
      std::apply(
          [&](const auto&... m) {
            (
                (void)[&] {
                  if (auto node = ToNode(value.*(m.field))) out[std::string(m.name)] = std::move(*node);
                }(),
                ...);
          },
          Record<V>::members);
      return out;
    } else {
      static_assert(sizeof(V) == 0, "this type has no JSON form; give it a vosk::Record");
    }
  }

  // The untyped reading: the same tree, with every number that has a fraction a float and every other an integer.
  static Json ToObject(const Json& node);
  static Json To(std::string_view json) { return ToObject(ParseJson(json)); }

  // The typed reading: nothing for a JSON null; members that a record's JSON lacks keep their initial values.
  template <class T>
  static std::optional<T> ToObject(const Json& node) {
    if (node.is_null()) return std::nullopt;
    if constexpr (detail::IsOptional<T>::value) {
      return T(ToObject<typename T::value_type>(node));
    } else if constexpr (std::is_same_v<T, Json>) {
      return node;
    } else if constexpr (std::is_same_v<T, bool>) {
      if (node.is_boolean()) return node.get<bool>();
      if (node.is_number()) return node.get<double>() != 0;
      if (node.is_string()) return node.get_ref<const std::string&>() == "true";
      return false;
    } else if constexpr (std::is_enum_v<T>) {
      return ToEnum<T>(node);
    } else if constexpr (std::is_integral_v<T>) {
      if (node.is_number_integer()) return static_cast<T>(node.get<std::int64_t>());
      return detail::ClampToInteger<T>(AsDouble(node));
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(AsDouble(node));
    } else if constexpr (std::is_same_v<T, std::string>) {
      return node.is_string() ? node.get<std::string>() : DumpJson(node);
    } else if constexpr (detail::MapLike<T>) {
      T out;
      ForEachChild(node, [&](const std::string& name, const Json& child) {
        auto key = ToObject<typename T::key_type>(Json(name));
        if (!key ||
            !out.emplace(*key, ToObject<typename T::mapped_type>(child).value_or(typename T::mapped_type{})).second)
          throw MappingError("the key \"" + name + "\" occurs twice");
      });
      return out;
    } else if constexpr (detail::IsStdArray<T>::value) {
      T out{};
      std::size_t i = 0;
      ForEachChild(node, [&](const std::string&, const Json& child) {
        if (i < out.size()) out[i++] = ToObject<typename T::value_type>(child).value_or(typename T::value_type{});
      });
      return out;
    } else if constexpr (detail::SetLike<T>) {
      T out;
      ForEachChild(node, [&](const std::string&, const Json& child) {
        out.insert(ToObject<typename T::value_type>(child).value_or(typename T::value_type{}));
      });
      return out;
    } else if constexpr (detail::Sequence<T>) {
      T out;
      ForEachChild(node, [&](const std::string&, const Json& child) {
        out.push_back(ToObject<typename T::value_type>(child).value_or(typename T::value_type{}));
      });
      return out;
    } else if constexpr (IsRecord<T>) {
      T out{};
      if (!node.is_object()) return out;
      std::apply(
          [&](const auto&... m) {
            (
                (void)[&] {
                  const auto it = node.find(m.name);
                  if (it == node.end()) return;
                  using F = std::remove_cvref_t<decltype(out.*(m.field))>;
                  if (auto v = ToObject<F>(*it)) out.*(m.field) = std::move(*v);
                }(),
                ...);
          },
          Record<T>::members);
      return out;
    } else {
      static_assert(sizeof(T) == 0, "this type has no JSON form; give it a vosk::Record");
    }
  }

  template <class T>
  static std::optional<T> To(std::string_view json) {
    return ToObject<T>(ParseJson(json));
  }

  // A value converted to another type through its JSON.
  template <class T, class V>
  static std::optional<T> Convert(const V& value) {
    const auto node = ToNode(value);
    return node ? ToObject<T>(*node) : std::nullopt;
  }

  // What to use when nothing was read: the given default, or the type's zero value (an enumeration's value 0).
  template <class T>
  static T Default(const std::optional<T>& def) {
    return def ? *def : T{};
  }

  // Both values have a non-null JSON form and the two compact texts are equal.
  template <class A, class B>
  static bool Compare(const A& a, const B& b) {
    const auto x = ToNode(a);
    const auto y = ToNode(b);
    return x && y && !x->is_null() && !y->is_null() && DumpJson(*x) == DumpJson(*y);
  }

 private:
  template <class K>
  static std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
      return std::string(std::string_view(key));
    } else {
      const auto node = ToNode(key);
      return node && node->is_string() ? node->template get<std::string>() : DumpJson(node.value_or(Json()));
    }
  }

  static double AsDouble(const Json& node);

  template <class F>
  static void ForEachChild(const Json& node, F&& f) {
    if (node.is_object()) {
      for (const auto& [name, child] : node.items()) f(name, child);
    } else if (node.is_array()) {
      for (const auto& child : node) f(std::string(), child);
    }
  }

  template <class E>
  static E ToEnum(const Json& node) {
    const std::string text = node.is_string() ? node.get<std::string>() : DumpJson(node);
    if constexpr (IsNamedEnum<E>) {
      const auto& names = EnumNames<E>::names;
      for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return static_cast<E>(i);
    }
    std::underlying_type_t<E> value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
      throw MappingError("\"" + text + "\" names no member of the enumeration");
    return static_cast<E>(value);
  }
};

}  // namespace vosk
