// A one-note MIDI file, so that a single sound of an instrument bank (a door slam, a dog, a scream) can be rendered.
#pragma once

#include <filesystem>

namespace bake {

struct BankNote {
  int bank = 0;  // 128 is the percussion bank, played on the drum channel
  int program = 0;
  int key = 60;
  int velocity = 100;
  double seconds = 1;  // how long the key is held
};

void WriteBankNote(const std::filesystem::path& file, const BankNote& note);

}  // namespace bake
