#include <cstdio>

#include "Commands.h"

namespace bake {

int BakeScene(std::span<const std::string>) {
  std::fprintf(stderr, "bake: this kind of source is not baked yet\n");
  return 1;
}

}  // namespace bake
