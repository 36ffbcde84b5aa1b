/*
 * Looks up the first argument in a table of commands and hands the remaining ones to the function
 * found there, whose result becomes the exit code; a missing or unknown command prints the usage
 * and gives 2.
 */
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Commands.h"

int main(int argc, char** argv) {
  using Command = int (*)(std::span<const std::string>);
  const std::map<std::string, Command> commands{
      {"scene", bake::BakeScene},
      {"texts", bake::BakeTexts},
      {"sound", bake::BakeSound},
      {"stamp-texts", bake::StampTexts},
  };
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || !commands.contains(args[0])) {
    std::fprintf(stderr, "usage: bake scene|texts|sound|stamp-texts ARGUMENTS...\n");
    return 2;
  }
  return commands.at(args[0])(std::span(args).subspan(1));
}
