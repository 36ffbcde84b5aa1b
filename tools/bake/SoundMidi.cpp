/*
 * Builds the bytes of a standard MIDI file in memory and writes them out in one go. The events go
 * into `track` first, since the track's header states its length before its data.
 */
#include "SoundMidi.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace bake {

namespace {

// MIDI's variable-length number: seven bits a byte, highest group first, the top bit set on all
// but the last. 1920 splits into 0 and 15 and goes out as 8f 00; 0 still gives one byte.
void VariableLength(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t bytes[5];
  int count = 0;
  do {
    bytes[count++] = value & 0x7f;
    value >>= 7;
  } while (value > 0);
  while (count > 0) {
    --count;
    out.push_back(static_cast<uint8_t>(bytes[count] | (count > 0 ? 0x80 : 0)));
  }
}

// Writes the lowest `bytes` bytes of the value, highest first: 480 in two bytes is 01 e0.
void BigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

// Key, velocity and program have to lie within 0 to 127, as a higher value would read as a status
// byte; nothing here checks it.
void WriteBankNote(const std::filesystem::path& file, const BankNote& note) {
  constexpr int kTicksPerBeat = 480;  // at the default 120 beats a minute: 960 ticks a second
  // Channels count from 0, so 9 is the drum channel, MIDI's channel 10. Bank 128 does not fit
  // seven bits and is sent as 0 below.
  const uint8_t channel = note.bank == 128 ? 9 : 0;
  const auto held = static_cast<uint32_t>(note.seconds * 960);
  std::vector<uint8_t> track;
  const auto event = [&](uint32_t delta, std::initializer_list<uint8_t> bytes) {
    VariableLength(track, delta);
    track.insert(track.end(), bytes);
  };
  // The bank goes first, because it takes effect only with the program change that follows.
  event(0, {static_cast<uint8_t>(0xb0 | channel), 0, static_cast<uint8_t>(note.bank & 0x7f)});
  event(0, {static_cast<uint8_t>(0xc0 | channel), static_cast<uint8_t>(note.program)});
  event(0, {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(note.key), static_cast<uint8_t>(note.velocity)});
  event(held, {static_cast<uint8_t>(0x80 | channel), static_cast<uint8_t>(note.key), 0});
  // A quiet controller two seconds later keeps the player running while the note dies away.
  event(1920, {static_cast<uint8_t>(0xb0 | channel), 7, 100});
  event(0, {0xff, 0x2f, 0x00});

  std::vector<uint8_t> out{'M', 'T', 'h', 'd'};
  BigEndian(out, 6, 4);
  BigEndian(out, 0, 2);
  BigEndian(out, 1, 2);
  BigEndian(out, kTicksPerBeat, 2);
  out.insert(out.end(), {'M', 'T', 'r', 'k'});
  BigEndian(out, static_cast<uint32_t>(track.size()), 4);
  out.insert(out.end(), track.begin(), track.end());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), out.size());
}

}  // namespace bake
