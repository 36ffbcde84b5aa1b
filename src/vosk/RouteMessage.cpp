/*
 * Turns a JSON message into encrypted text and back, and handles the routes that messages carry.
 * Decode checks one layer at a time and returns a reason in place of values at the first that
 * fails, so bad input does not throw from those steps. The route helpers cut, mask and match plain
 * text and keep no state.
 */
#include "vosk/RouteMessage.h"

#include "vosk/AES.h"
#include "vosk/Base64.h"
#include "vosk/SimpleCast.h"

namespace vosk {

std::string RouteMessage::Encode(const Json& message, std::string_view key) {
  return AES::Encrypt(DumpJson(message), key);
}

RouteMessage::Decoded RouteMessage::Decode(std::string_view text, std::string_view key) {
  // Only a test, to give this failure its own reason; Decrypt takes the encoded text itself.
  if (!Base64::Decode(text)) return {std::nullopt, "no Base64"};
  std::string plain;
  try {
    plain = AES::Decrypt(text, key);
  } catch (const CipherError&) {
    return {std::nullopt, "does not decrypt with the message key"};
  }
  Json values;
  try {
    values = SimpleCast::To(plain);
  } catch (const std::exception&) {
    return {std::nullopt, "no JSON"};
  }
  if (!values.is_array()) return {std::nullopt, "no array"};
  if (values.empty() || !values[0].is_string()) return {std::nullopt, "no route first"};
  return {std::move(values), {}};
}

std::string RouteMessage::RouteOf(std::string_view path) {
  // Without a '#' the whole path is kept; "a/b#3" gives "a/b".
  return std::string(path.substr(0, path.find('#')));
}

std::string RouteMessage::Masked(std::string_view route, std::string_view playerId) {
  std::string out(route);
  constexpr std::string_view provider = "sign/provider/";
  constexpr std::string_view key = "redis/key/";
  if (out.starts_with(provider)) return std::string(provider) + "***";
  if (out.starts_with(key)) {
    // A player's own keys are "<id>:<name>".
    const auto colon = out.find(':', key.size());
    const auto slash = out.find('/', key.size());
    if (colon != std::string::npos && (slash == std::string::npos || colon < slash))
      out = std::string(key) + "***" + out.substr(colon);
  }
  // An empty id would match at every position and the loop would never end. Each search resumes
  // after the three stars just written.
  if (!playerId.empty())
    for (auto at = out.find(playerId); at != std::string::npos; at = out.find(playerId, at + 3))
      out.replace(at, playerId.size(), "***");
  return out;
}

bool RouteMessage::Matches(std::string_view pattern, std::string_view route) {
  // Iterative wildcard match, linear in practice: a long hostile route cannot exhaust the stack.
  std::size_t p = 0, r = 0, star = std::string_view::npos, mark = 0;
  while (r < route.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      // Lets the star match nothing at first and remembers where to come back to.
      star = p++;
      mark = r;
    } else if (p < pattern.size() && pattern[p] == route[r]) {
      ++p;
      ++r;
    } else if (star != std::string_view::npos) {
      // On a mismatch the latest star takes one more character: for "a*c" against "abc" it takes
      // the "b". A star also spans slashes.
      p = star + 1;
      r = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace vosk
