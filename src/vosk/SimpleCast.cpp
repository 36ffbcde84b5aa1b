#include "vosk/SimpleCast.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vosk {

namespace detail {

double ParseNumber(std::string_view text) {
  const std::string s(text);
  char* end = nullptr;
  const double value = std::strtod(s.c_str(), &end);
  return end == s.c_str() ? 0 : value;
}

}  // namespace detail

namespace {

// A number reads as a float only when its written form has a decimal point. Below 1E-04 a number is written in the
// exponent form, so one of a single digit there (1E-05, -3E-07) is a whole number: 0.
Json UntypedNumber(double value) {
  if (std::isfinite(value) && value != std::trunc(value) && std::abs(value) < 1e-4) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    if (std::find(text, end, '.') == end) return 0;
  }
  return detail::Number(value);
}

}  // namespace

Json SimpleCast::ToObject(const Json& node) {
  switch (node.type()) {
    case Json::value_t::number_float:
      return UntypedNumber(node.get<double>());
    case Json::value_t::object: {
      Json out = Json::object();
      for (const auto& [name, child] : node.items()) out[name] = ToObject(child);
      return out;
    }
    case Json::value_t::array: {
      Json out = Json::array();
      for (const auto& child : node) out.push_back(ToObject(child));
      return out;
    }
    default:
      return node;
  }
}

double SimpleCast::AsDouble(const Json& node) {
  if (node.is_number()) return node.get<double>();
  if (node.is_boolean()) return node.get<bool>() ? 1 : 0;
  if (node.is_string()) return detail::ParseNumber(node.get_ref<const std::string&>());
  return 0;
}

}  // namespace vosk
