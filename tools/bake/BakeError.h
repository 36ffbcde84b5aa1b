// A fault in a source file, told the way a compiler tells it: "file:line: what is wrong". Every bake step throws it,
// and the command prints it and writes nothing.
#pragma once

#include <stdexcept>
#include <string>

namespace bake {

struct Location {
  std::string file;
  int line = 0;
};

class BakeError : public std::runtime_error {
 public:
  BakeError(const Location& where, const std::string& what)
      : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + what) {}
};

}  // namespace bake
