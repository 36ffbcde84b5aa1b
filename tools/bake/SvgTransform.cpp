/*
 * Folds the text of a transform list into one matrix. Parse moves a single index through the text
 * with SkipSeparators and ReadArguments, has Make build a matrix for each function, and multiplies
 * them from left to right. An unknown name, a wrong count of numbers or an unclosed parenthesis
 * makes the whole result nothing, while an empty text gives the identity.
 */
#include "SvgTransform.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace bake {
namespace {

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

bool SkipSeparators(std::string_view text, size_t& at) {
  while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ',')) ++at;
  return at < text.size();
}

// The numbers between the parentheses of one transform function.
std::optional<std::vector<double>> ReadArguments(std::string_view text, size_t& at) {
  std::vector<double> numbers;
  while (SkipSeparators(text, at)) {
    if (text[at] == ')') {
      ++at;
      return numbers;
    }
    double value = 0;
    // from_chars does not accept a leading plus sign, so it is stepped over.
    const char* begin = text.data() + at + (text[at] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    numbers.push_back(value);
    // The next number starts where this one ended, with no separator needed: "10-5" reads as 10
    // and -5.
    at = static_cast<size_t>(end - text.data());
  }
  return std::nullopt;
}

std::optional<SvgTransform> Make(std::string_view name, const std::vector<double>& v) {
  const size_t n = v.size();
  if (name == "matrix" && n == 6) return SvgTransform{v[0], v[1], v[2], v[3], v[4], v[5]};
  if (name == "translate" && (n == 1 || n == 2)) return SvgTransform::Translate(v[0], n == 2 ? v[1] : 0);
  if (name == "scale" && (n == 1 || n == 2)) return SvgTransform{v[0], 0, 0, n == 2 ? v[1] : v[0], 0, 0};
  if (name == "rotate" && (n == 1 || n == 3)) {
    const double cos = std::cos(Radians(v[0])), sin = std::sin(Radians(v[0]));
    const SvgTransform turn{cos, sin, -sin, cos, 0, 0};
    if (n == 1) return turn;
    // Moves the centre to the origin, turns, and moves back: rotate(90 10 0) leaves (10, 0) in
    // place and sends (11, 0) to (10, 1).
    return SvgTransform::Translate(v[1], v[2]) * turn * SvgTransform::Translate(-v[1], -v[2]);
  }
  if (name == "skewX" && n == 1) return SvgTransform{1, 0, std::tan(Radians(v[0])), 1, 0, 0};
  if (name == "skewY" && n == 1) return SvgTransform{1, std::tan(Radians(v[0])), 0, 1, 0, 0};
  return std::nullopt;
}

}  // namespace

// The right-hand transform acts on a point first: translate(10 0) times scale(2) sends (1, 0) to
// (12, 0).
SvgTransform SvgTransform::operator*(const SvgTransform& m) const {
  return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
          b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
}

std::optional<SvgTransform> SvgTransform::Parse(std::string_view text) {
  SvgTransform result;
  size_t at = 0;
  while (SkipSeparators(text, at)) {
    const size_t open = text.find('(', at);
    if (open == std::string_view::npos) return std::nullopt;
    std::string_view name = text.substr(at, open - at);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    at = open + 1;
    const auto arguments = ReadArguments(text, at);
    if (!arguments) return std::nullopt;
    const auto step = Make(name, *arguments);
    if (!step) return std::nullopt;
    result = result * *step;
  }
  return result;
}

}  // namespace bake
