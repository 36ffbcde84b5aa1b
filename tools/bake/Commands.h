// The commands of bake, one for each kind of source. Each takes its arguments after the command's name and returns
// the process's exit code; errors are printed as "file:line: what is wrong".
#pragma once

#include <span>
#include <string>

namespace bake {

int BakeScene(std::span<const std::string> args);   // scene SOURCE.svg CONTENT_DIR --stamp FILE
int BakeTexts(std::span<const std::string> args);   // texts [--all-languages] CONTENT_DIR SOURCE...
int BakeSound(std::span<const std::string> args);   // sound SOURCE OUT_DIR
int StampTexts(std::span<const std::string> args);  // stamp-texts SOURCE...

}  // namespace bake
