/*
 * Turns a sound model and its parameters into layers of sox effects, each with a gain and a start
 * time. FindSoundModel looks the model up by name; the model asks SoundParams for its parameters,
 * which checks each value and notes the key as read. CheckAllRead then refuses keys the model
 * never asked for, so it has to follow the model's run. Bank, Voice and Score have outside
 * programs render a temporary wave file through RunTool and take it as a part's input, while the
 * other models synthesise everything in sox.
 */
#include "SoundModels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

#include "SoundMidi.h"
#include "SoundProcess.h"

namespace bake {

namespace {

constexpr const char* kGeneralMidiBank = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr const char* kEffectsBank = "/usr/share/sounds/sf2/FluidR3_GS.sf2";

// Numbers go to the tools as text with six significant digits, such as 0.333333. fmt ignores the
// locale here, so the decimal sign is always a point.
std::string F(double value) {
  return fmt::format("{:.6g}", value);
}

void Append(std::vector<std::string>& to, std::initializer_list<std::string> more) {
  to.insert(to.end(), more.begin(), more.end());
}

// Noise of the given colour; sox's generator is repeatable, so each layer starts at its own offset into it.
std::vector<std::string> Noise(const std::string& colour, double length, SoundContext& context) {
  // One of 40 offsets from 0 to about 0.67 s, in steps of 0.0173 s. The noise is made longer by
  // the offset and the start is trimmed off again, so exactly `length` seconds remain.
  const double offset = std::floor(context.Uniform(0, 40)) * 0.0173;
  return {"synth", F(length + offset), colour + "noise", "trim", F(offset)};
}

// A rise and fall over the part's length.
void Envelope(std::vector<std::string>& effects, double attack, double length, double release) {
  // Each side gets at most half of the length, so that the rise and the fall cannot overlap: with
  // attack 0.3 and a length of 0.1 the rise takes 0.05.
  attack = std::min(attack, length / 2);
  release = std::min(release, length / 2);
  Append(effects, {"fade", "q", F(attack), F(length), F(release)});
}

// A strike that dies away: a soft decay over `length`.
void Decay(std::vector<std::string>& effects, double length) {
  // sox's fade takes the rise, the end and the length of the fall. No rise and a fall as long as
  // the sound mean that it fades from its first moment.
  Append(effects, {"fade", "l", "0", F(length), F(length)});
}

// The length of a PCM wave file, from its header; 0 when it is not one.
double WaveSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char header[44];
  if (!in.read(header, sizeof header) || std::string_view(header, 4) != "RIFF") return 0;
  // Wave headers store numbers lowest byte first, so the bytes are put together from the last one
  // down.
  const auto le = [&](int at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(header[at + i]);
    return value;
  };
  const uint32_t bytesPerSecond = le(28);
  // The bytes after the 44-byte header divided by the bytes a second, which stand at offset 28. At
  // 32000 bytes a second a file of 64044 bytes lasts 2 s. A rate of 0 gives 0 and not a division
  // by zero.
  return bytesPerSecond ? double(std::filesystem::file_size(file) - 44) / bytesPerSecond : 0;
}

const std::set<std::string> kColours{"white", "pink", "brown"};
const std::set<std::string> kWaves{"sine", "square", "triangle", "sawtooth"};

// A knock, thud, clank or slam: a click of noise, a resonant body, a falling thump and a ring of inharmonic partials.
std::vector<SoundPart> Impact(SoundParams& p, SoundContext& c) {
  // Every parameter is read up front, even one for a layer that is switched off. With body=0 a
  // given `width` would otherwise stay unread and CheckAllRead would refuse it. The other models
  // keep to this too.
  const double pitch = p.Number("pitch", 180, 20, 12000);
  const double decay = p.Number("decay", 0.2, 0.005, 10);
  const double bright = p.Number("bright", 4000, 100, 20000);
  const double click = p.Number("click", 0.6, 0, 4), body = p.Number("body", 1, 0, 4);
  const double thump = p.Number("thump", 0.6, 0, 4), ring = p.Number("ring", 0, 0, 4);
  const double width = p.Number("width", 1.2, 0.1, 6);
  std::vector<SoundPart> parts;
  if (click > 0) {
    SoundPart part{.effects = Noise("white", 0.03, c), .gain = click};
    Append(part.effects, {"lowpass", F(bright)});
    // The click lasts 0.03 s at most, and less when the whole strike decays faster.
    Decay(part.effects, std::min(0.03, decay));
    parts.push_back(part);
  }
  if (body > 0) {
    SoundPart part{.effects = Noise("white", decay, c), .gain = body};
    // The body resonates an octave above `pitch`, and `width` is the band's width in octaves,
    // marked by the "o".
    Append(part.effects, {"bandpass", F(pitch * 2), F(width) + "o", "lowpass", F(bright)});
    Decay(part.effects, decay);
    parts.push_back(part);
  }
  if (thump > 0) {
    // The thump slides down through the pitch: at 180 Hz it falls from 270 to 126 Hz over the
    // decay.
    SoundPart part{.effects = {"synth", F(decay), "sine", F(pitch * 1.5) + ":" + F(pitch * 0.7)}, .gain = thump};
    Decay(part.effects, decay);
    parts.push_back(part);
  }
  if (ring > 0) {
    // The ratios are not whole numbers, which makes the ring sound like struck metal and not like
    // a string.
    const double ratios[] = {1, 2.32, 4.25, 6.63, 9.38};
    for (int i = 0; i < 5; ++i) {
      // Higher partials die sooner and, by the gain below, start quieter. With decay 0.2 the first
      // rings for 0.6 s and the second for 0.375 s. The shift of up to one per cent keeps strikes
      // from sounding identical.
      const double f = pitch * ratios[i] * c.Uniform(0.99, 1.01), length = decay * 3 / (1 + i * 0.6);
      // The ratios rise, so once one partial is too high the rest are as well. With a pitch of
      // 4000 the fourth would be near 26500 Hz, and three remain.
      if (f > 18000) break;
      SoundPart part{.effects = {"synth", F(length), "sine", F(f)}, .gain = ring / (1 + i)};
      Decay(part.effects, length);
      parts.push_back(part);
    }
  }
  return parts;
}

// Friction: band-limited noise roughened by uneven tremolo (drags, slides, sliding doors, drawers), with an optional
// squeal at the band's pitch.
std::vector<SoundPart> Scrape(SoundParams& p, SoundContext& c) {
  const double pitch = p.Number("pitch", 1200, 40, 12000), width = p.Number("width", 1.5, 0.1, 6);
  const double rough = p.Number("rough", 18, 0.5, 200), depth = p.Number("depth", 70, 0, 100);
  const double attack = p.Number("attack", 0.05, 0.001, 10), release = p.Number("release", 0.1, 0.001, 10);
  const std::string colour = p.Word("colour", "pink", kColours);
  const double squeal = p.Number("squeal", 0, 0, 4);
  SoundPart part{.effects = Noise(colour, c.length, c)};
  // The second tremolo runs at a rate that does not fit evenly into the first, so the two drift
  // against each other and the roughness stays uneven: 18 and about 11.1 a second by default.
  Append(part.effects, {"bandpass", F(pitch), F(width) + "o", "tremolo", F(rough), F(depth), "tremolo",
                        F(rough * 0.617), F(depth * 0.6)});
  Envelope(part.effects, attack, c.length, release);
  std::vector<SoundPart> parts{part};
  if (squeal > 0) {
    // The squeal creeps up by six per cent, from 1200 to 1272 Hz by default, and comes in half as
    // fast as the noise.
    SoundPart tone{.effects = {"synth", F(c.length), "sine", F(pitch) + ":" + F(pitch * 1.06)}, .gain = squeal};
    Append(tone.effects, {"tremolo", F(rough * 0.31), "80"});
    Envelope(tone.effects, attack * 2, c.length, release);
    parts.push_back(tone);
  }
  return parts;
}

// Many small strikes at uneven times: keys, chains, a box of parts, a lid that shakes. Clicks of band noise, and metal
// pings for things that ring.
std::vector<SoundPart> Rattle(SoundParams& p, SoundContext& c) {
  const double rate = p.Number("rate", 22, 1, 300), pitch = p.Number("pitch", 4000, 100, 15000);
  const double width = p.Number("width", 1, 0.1, 6), pings = p.Number("pings", 0.5, 0, 4);
  const double attack = p.Number("attack", 0.01, 0.001, 10), release = p.Number("release", 0.1, 0.001, 10);
  std::vector<SoundPart> parts;
  // Gives 0 to 1 for a strike starting at `at`: with attack 0.01 a strike at 0.005 gets half its
  // gain. The whole is never faded as one sound; each strike is scaled on its own.
  const auto swell = [&](double at) {  // the rattle's envelope, so that it starts and dies away
    const double in = std::min(1.0, at / attack), out = std::min(1.0, (c.length - at) / release);
    return std::max(0.0, std::min(in, out));
  };
  // There is at least one click, so even a very short rattle is not empty: rate 22 over 0.01 s
  // would round down to none.
  const int clicks = std::max(1, static_cast<int>(rate * c.length));
  for (int i = 0; i < clicks; ++i) {
    // The latest start leaves room for the whole click. When the sound is shorter than the click,
    // the bound is held at 0 so that the range does not turn around.
    const double length = c.Uniform(0.004, 0.014), at = c.Uniform(0, std::max(0.0, c.length - length));
    SoundPart click{.effects = Noise("white", length, c), .at = at, .gain = swell(at) * c.Uniform(0.3, 1)};
    Append(click.effects, {"bandpass", F(pitch * c.Uniform(0.7, 1.4)), F(width) + "o"});
    Decay(click.effects, length);
    parts.push_back(click);
  }
  // `pings` sets both the number and the loudness of the pings. At the default rate and 0.5, one
  // second has 22 clicks and 4 pings, and a value of 0 leaves them out.
  const int count = static_cast<int>(pings * rate * c.length * 0.4);
  for (int i = 0; i < count; ++i) {
    const double length = c.Uniform(0.03, 0.09), f = pitch * c.Uniform(0.7, 1.6);
    const double at = c.Uniform(0, std::max(0.0, c.length - length));
    SoundPart ping{
        .effects = {"synth", F(length), "sine", F(f)}, .at = at, .gain = pings * swell(at) * c.Uniform(0.1, 0.4)};
    Decay(ping.effects, length);
    parts.push_back(ping);
  }
  return parts;
}

// Water: drops and bubbles as rising sine chirps, and a stream of filtered noise for pouring and running taps.
std::vector<SoundPart> Liquid(SoundParams& p, SoundContext& c) {
  const int drops = static_cast<int>(p.Number("drops", 6, 0, 400));
  const double pitch = p.Number("pitch", 900, 100, 8000), spread = p.Number("spread", 0.4, 0, 0.9);
  const double size = p.Number("size", 0.03, 0.005, 0.5), rise = p.Number("rise", 2.2, 0.3, 6);
  const double stream = p.Number("stream", 0, 0, 4), bright = p.Number("bright", 2500, 100, 15000);
  const double attack = p.Number("attack", 0.05, 0.001, 10), release = p.Number("release", 0.1, 0.001, 10);
  std::vector<SoundPart> parts;
  for (int i = 0; i < drops; ++i) {
    // `spread` stays at 0.9 or below, so the lowest drop still has a tenth of the pitch and no
    // frequency reaches 0. By default drops lie between 540 and 1260 Hz.
    const double f = pitch * c.Uniform(1 - spread, 1 + spread), length = size * c.Uniform(0.7, 1.3);
    // Each drop slides from f to f times `rise`, 900 to 1980 Hz by default. A rise below 1 makes
    // it fall instead.
    SoundPart drop{.effects = {"synth", F(length), "sine", F(f) + ":" + F(f * rise)},
                   .at = drops == 1 ? 0 : c.Uniform(0, std::max(0.0, c.length - length)),
                   .gain = c.Uniform(0.5, 1)};
    Append(drop.effects, {"fade", "h", "0.002", F(length), F(length * 0.7)});
    parts.push_back(drop);
  }
  if (stream > 0) {
    SoundPart flow{.effects = Noise("brown", c.length, c), .gain = stream};
    // Two fixed tremolos at unrelated rates break up the steady noise so that it ripples.
    Append(flow.effects, {"bandpass", F(bright), "1.5o", "tremolo", "13", "50", "tremolo", "31", "35"});
    Envelope(flow.effects, attack, c.length, release);
    parts.push_back(flow);
  }
  return parts;
}

// Engines and machines: a buzzing wave at the turning rate, swept from `pitch` to `to`, with its rumble of noise.
std::vector<SoundPart> Motor(SoundParams& p, SoundContext& c) {
  // `to` falls back to the pitch just read, so a motor without it keeps a steady tone.
  const double pitch = p.Number("pitch", 30, 2, 4000), to = p.Number("to", pitch, 2, 4000);
  const double bright = p.Number("bright", 900, 50, 15000), wobble = p.Number("wobble", 4, 0.1, 100);
  const double depth = p.Number("depth", 30, 0, 100), noise = p.Number("noise", 0.3, 0, 4);
  const double grit = p.Number("grit", 0, 0, 40);
  const double attack = p.Number("attack", 0.2, 0.001, 10), release = p.Number("release", 0.3, 0.001, 10);
  const std::string wave = p.Word("wave", "sawtooth", kWaves);
  // sox takes "30:60" as a sweep from 30 to 60 Hz and a single number as a constant tone.
  SoundPart hum{.effects = {"synth", F(c.length), wave, to == pitch ? F(pitch) : F(pitch) + ":" + F(to)}};
  Append(hum.effects, {"lowpass", F(bright), "tremolo", F(wobble), F(depth)});
  if (grit > 0) Append(hum.effects, {"overdrive", F(grit)});
  Envelope(hum.effects, attack, c.length, release);
  std::vector<SoundPart> parts{hum};
  if (noise > 0) {
    SoundPart rumble{.effects = Noise("brown", c.length, c), .gain = noise};
    // The rumble pulses with the turning rate, but at most 60 times a second, so that a
    // high-pitched motor does not turn it into a second tone.
    Append(rumble.effects, {"lowpass", F(bright * 1.5), "tremolo", F(std::min(pitch, 60.0)), "60"});
    Envelope(rumble.effects, attack, c.length, release);
    parts.push_back(rumble);
  }
  return parts;
}

// Moving air: wind, a whoosh, steam, a hiss, an extinguisher. Band noise with slow gusts.
std::vector<SoundPart> Air(SoundParams& p, SoundContext& c) {
  const double centre = p.Number("centre", 700, 30, 15000), width = p.Number("width", 2, 0.1, 8);
  const double gust = p.Number("gust", 0.15, 0.02, 40), depth = p.Number("depth", 50, 0, 100);
  const double swirl = p.Number("swirl", 0, 0, 1);
  const double attack = p.Number("attack", 0.3, 0.001, 30), release = p.Number("release", 0.5, 0.001, 30);
  const std::string colour = p.Word("colour", "pink", kColours);
  SoundPart part{.effects = Noise(colour, c.length, c)};
  // The second, faster and shallower gust keeps the first from being heard as a regular beat: 0.15
  // and about 0.41 a second by default.
  Append(part.effects, {"bandpass", F(centre), F(width) + "o", "tremolo", F(gust), F(depth), "tremolo", F(gust * 2.71),
                        F(depth * 0.5)});
  // As `swirl` goes from 0 to 1 the phaser's decay goes from 0.2 to 0.6 and its speed from 0.1 to
  // 1.1 Hz. At 0 the effect is left out.
  if (swirl > 0) Append(part.effects, {"phaser", "0.8", "0.74", "3", F(0.2 + 0.4 * swirl), F(0.1 + swirl), "-t"});
  Envelope(part.effects, attack, c.length, release);
  return {part};
}

// Electricity: mains hum and buzz, and the crackle of sparks as random pops.
std::vector<SoundPart> Electric(SoundParams& p, SoundContext& c) {
  const double hum = p.Number("hum", 100, 20, 2000), buzz = p.Number("buzz", 0.5, 0, 4);
  const double crackle = p.Number("crackle", 0.5, 0, 4), rate = p.Number("rate", 9, 0, 400);
  const double bright = p.Number("bright", 5000, 200, 18000);
  const double attack = p.Number("attack", 0.01, 0.001, 10), release = p.Number("release", 0.05, 0.001, 10);
  std::vector<SoundPart> parts;
  if (buzz > 0) {
    // The hum is a square wave, whose many overtones make the buzz; the lowpass at 0.4 of `bright`
    // takes off the sharpest.
    SoundPart part{.effects = {"synth", F(c.length), "square", F(hum), "lowpass", F(bright * 0.4)}, .gain = buzz};
    Envelope(part.effects, attack, c.length, release);
    parts.push_back(part);
    // A sine an octave below the hum gives it weight and follows `buzz`, so buzz=0 silences both.
    SoundPart low{.effects = {"synth", F(c.length), "sine", F(hum / 2)}, .gain = buzz * 0.8};
    Envelope(low.effects, attack, c.length, release);
    parts.push_back(low);
  }
  // `crackle` acts on the number of pops and on their gain, so doubling it gives twice as many,
  // each up to twice as loud. With the defaults, 2 s hold 9 pops.
  const int pops = static_cast<int>(crackle * rate * c.length);
  for (int i = 0; i < pops; ++i) {
    const double length = c.Uniform(0.002, 0.02);
    SoundPart pop{.effects = Noise("white", length, c),
                  .at = c.Uniform(0, std::max(0.0, c.length - length)),
                  .gain = crackle * c.Uniform(0.2, 1)};
    Append(pop.effects, {"highpass", "800", "lowpass", F(bright)});
    Decay(pop.effects, length);
    parts.push_back(pop);
  }
  return parts;
}

// Paper: crisp, bright noise shaken fast (flips, rips, a fax, a roll of toilet paper).
std::vector<SoundPart> Paper(SoundParams& p, SoundContext& c) {
  const double rough = p.Number("rough", 45, 1, 400), bright = p.Number("bright", 3500, 300, 15000);
  const double body = p.Number("body", 0.3, 0, 4);
  const double attack = p.Number("attack", 0.02, 0.001, 10), release = p.Number("release", 0.08, 0.001, 10);
  SoundPart part{.effects = Noise("white", c.length, c)};
  Append(part.effects, {"bandpass", F(bright), "2o", "tremolo", F(rough), "90", "tremolo", F(rough * 0.43), "70"});
  Envelope(part.effects, attack, c.length, release);
  std::vector<SoundPart> parts{part};
  if (body > 0) {
    // The low layer trembles at half the rate of the crisp one, so it moves with the paper without
    // copying its beat.
    SoundPart low{.effects = Noise("pink", c.length, c), .gain = body};
    Append(low.effects, {"lowpass", "900", "tremolo", F(rough * 0.5), "80"});
    Envelope(low.effects, attack, c.length, release);
    parts.push_back(low);
  }
  return parts;
}

// Cloth: a soft swish of low noise that swells and falls (a bag, a jacket, grass, a body dragged).
std::vector<SoundPart> Cloth(SoundParams& p, SoundContext& c) {
  const double centre = p.Number("centre", 700, 50, 8000), rough = p.Number("rough", 7, 0.5, 100);
  const double attack = p.Number("attack", 0.1, 0.001, 10), release = p.Number("release", 0.2, 0.001, 10);
  SoundPart part{.effects = Noise("pink", c.length, c)};
  Append(part.effects, {"bandpass", F(centre), "2.5o", "tremolo", F(rough), "60"});
  // Envelope has its curve fixed at "q"; cloth uses "h" instead, so the limit of half the length
  // is repeated here.
  Append(part.effects,
         {"fade", "h", F(std::min(attack, c.length / 2)), F(c.length), F(std::min(release, c.length / 2))});
  // A faint second layer two octaves higher, 2800 Hz by default, shaken five times as fast, adds
  // the crinkle of folds.
  SoundPart crinkle{.effects = Noise("white", c.length, c), .gain = 0.12};
  Append(crinkle.effects, {"bandpass", F(centre * 4), "1o", "tremolo", F(rough * 5), "90"});
  Envelope(crinkle.effects, attack, c.length, release);
  return {part, crinkle};
}

// A plain tone or a pair of tones (beeps, telephone keys, pagers, alarms), optionally swept to `to`.
std::vector<SoundPart> Tone(SoundParams& p, SoundContext& c) {
  const double freq = p.Number("freq", 440, 20, 18000), to = p.Number("to", freq, 20, 18000);
  const double freq2 = p.Number("freq2", 0, 0, 18000), bright = p.Number("bright", 16000, 100, 20000);
  const double attack = p.Number("attack", 0.005, 0.001, 10), release = p.Number("release", 0.01, 0.001, 10);
  const std::string wave = p.Word("wave", "sine", kWaves);
  std::vector<SoundPart> parts;
  // freq2 is 0 unless given, and the check below then drops the second tone. `freq` has a lower
  // limit of 20, so dividing by it is sound.
  for (double f : {freq, freq2}) {
    if (f <= 0) continue;
    // Both tones sweep by the same ratio, which keeps the interval between them: with freq 440, to
    // 880 and freq2 660 the second ends at 1320.
    const double end = to * f / freq;
    SoundPart part{
        .effects = {"synth", F(c.length), wave, end == f ? F(f) : F(f) + ":" + F(end), "lowpass", F(bright)}};
    Envelope(part.effects, attack, c.length, release);
    parts.push_back(part);
  }
  return parts;
}

// A note of the instrument banks: the effects of the GS bank (banks 1 to 8, programs 120 to 127) or any GM program.
std::vector<SoundPart> Bank(SoundParams& p, SoundContext& c) {
  BankNote note;
  // Fractions are cut off, not rounded: program=12.7 plays program 12.
  note.bank = static_cast<int>(p.Number("bank", 0, 0, 128));
  note.program = static_cast<int>(p.Number("program", 0, 0, 127));
  note.key = static_cast<int>(p.Number("note", 60, 0, 127));
  note.velocity = static_cast<int>(p.Number("velocity", 100, 1, 127));
  note.seconds = p.Number("hold", c.length, 0.01, 600);
  const double from = p.Number("from", 0, 0, 60), speed = p.Number("speed", 1, 0.25, 4);
  const double bright = p.Number("bright", 0, 0, 20000);
  const double release = p.Number("release", 0.05, 0.001, 10);
  const auto midi = c.temp(".mid"), wave = c.temp(".wav");
  WriteBankNote(midi, note);
  // Reverb and chorus are off (-R 0, -C 0), so the note is rendered dry. Both banks are loaded, so
  // a program can come from either.
  RunTool(p, {"fluidsynth", "-ni", "-q", "-R", "0", "-C", "0", "-g", "0.8", "-r", "44100", "-F", wave.string(),
              kGeneralMidiBank, kEffectsBank, midi.string()});
  SoundPart part{.input = {wave.string()}, .effects = {"trim", F(from), F(c.length / speed)}};
  if (speed != 1) Append(part.effects, {"speed", F(speed)});
  if (bright > 0) Append(part.effects, {"lowpass", F(bright)});
  Append(part.effects, {"fade", "q", "0.003", F(c.length), F(std::min(release, c.length / 2))});
  return {part};
}

// The text of `key` in a table of the game's texts (`key = text` lines), as the screen shows it; a line break
// becomes a pause.
std::string TableText(SoundParams& p, const std::filesystem::path& table, const std::string& key) {
  // The first line with the key wins. The text starts after the first '=', so it may hold further
  // ones, while a key cannot.
  std::ifstream in(table);
  if (!in) p.Fail("no table " + table.string());
  for (std::string line; std::getline(in, line);) {
    const auto eq = line.find('=');
    if (line.starts_with('#') || eq == std::string::npos) continue;
    const auto trim = [](std::string text) {
      text.erase(0, text.find_first_not_of(" \t"));
      // On an all-blank text both searches find nothing; the first erase then empties it, and npos
      // + 1 wraps to 0 in the second, which does no harm.
      text.erase(text.find_last_not_of(" \t\r") + 1);
      return text;
    };
    if (trim(line.substr(0, eq)) != key) continue;
    std::string text = trim(line.substr(eq + 1)), spoken;
    for (size_t i = 0; i < text.size(); ++i) {
      // The table holds a line break as the two characters backslash and n. The full stop put in
      // its place makes the voice pause.
      if (text.compare(i, 2, "\\n") == 0) {
        spoken += ". ";
        ++i;
      } else if ((text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0)) {
        // A doubled brace is spoken as one. The step here and the loop's own pass over both
        // characters, so "{{x}}" gives "{x}".
        spoken += text[i++];
      } else {
        spoken += text[i];
      }
    }
    return spoken;
  }
  p.Fail("no text '" + key + "' in " + table.filename().string());
}

// Speech heard from a tape or down a line: band-limited, a little low, with hiss. The words are given here or, so
// that speech and subtitles cannot drift apart, taken from a table of the game's texts by key.
std::vector<SoundPart> Voice(SoundParams& p, SoundContext& c) {
  // `key` decides which parameters are asked for. With it, `table` is needed and a `text` given as
  // well stays unread, which CheckAllRead refuses.
  const std::string text =
      p.Has("key") ? TableText(p, p.file().parent_path() / p.Text("table"), p.Text("key")) : p.Text("text");
  const std::string voice = p.Word("voice", "rms", {"rms", "awb", "slt"});
  const double stretch = p.Number("stretch", 1.05, 0.5, 2), pitch = p.Number("pitch", -150, -1200, 1200);
  const double hiss = p.Number("hiss", 0.03, 0, 1), low = p.Number("low", 300, 50, 2000);
  const double high = p.Number("high", 3400, 300, 10000);
  const auto wave = c.temp(".wav");
  RunTool(p, {"flite", "-voice", voice, "--setf", "duration_stretch=" + F(stretch), "-o", wave.string(), "-t", text});
  // Measured from the file, since the length of the speech depends on the words, the voice and
  // `stretch`.
  const double seconds = WaveSeconds(wave);
  if (seconds <= 0) p.Fail("flite wrote no speech");
  // The 0.25 s is the silence padded in front of the speech below; the two have to change
  // together. Speech of 2.8 s does not fit into 3 s.
  if (0.25 + seconds > c.length)
    p.Fail(fmt::format("the speech lasts {:.2f} s, longer than the {:.2f} s it has", 0.25 + seconds, c.length));
  // The rate is raised first, since a lowpass at up to 10000 Hz needs more than 20000 samples a
  // second. `pitch` is in cents, so -150 is one and a half semitones down. The padding comes last,
  // so the fade acts on the first words and not on the silence.
  SoundPart speech{.input = {wave.string()},
                   .effects = {"rate", "44100", "pitch", F(pitch), "highpass", F(low), "lowpass", F(high), "overdrive",
                               "4", "fade", "q", "0.02", "pad", "0.25", "0"}};
  // The hiss runs for the whole length, also before and after the words, like a line that stays
  // open.
  SoundPart noise{.effects = Noise("white", c.length, c), .gain = hiss};
  Append(noise.effects, {"highpass", "1500", "lowpass", F(high * 1.5)});
  Envelope(noise.effects, 0.05, c.length, 0.05);
  return {speech, noise};
}

// Music: one tune of an ABC file beside the source, played by the General MIDI bank in stereo.
std::vector<SoundPart> Score(SoundParams& p, SoundContext& c) {
  const std::filesystem::path abc = p.file().parent_path() / p.Text("file");
  const int tune = static_cast<int>(p.Number("tune", 1, 1, 999));
  const double gain = p.Number("level", 0.5, 0.05, 2);
  if (!std::filesystem::exists(abc)) p.Fail("no score " + abc.string());
  const auto midi = c.temp(".mid"), wave = c.temp(".wav");
  const std::string log = RunTool(p, {"abc2midi", abc.string(), std::to_string(tune), "-o", midi.string()});
  // The text of abc2midi's output is searched as well as its exit status, and the sound fails with
  // the first such line. Without a line break after it, the rest of the log is taken.
  if (auto error = log.find("Error in line"); error != std::string::npos)
    p.Fail(abc.filename().string() + ": " + log.substr(error, log.find('\n', error) - error));
  // Catches a run that ended without an error but left no file, for instance because the score has
  // no tune of that number.
  if (!std::filesystem::exists(midi)) p.Fail("abc2midi wrote no tune " + std::to_string(tune));
  RunTool(p, {"fluidsynth", "-ni", "-q", "-g", F(gain), "-r", "44100", "-F", wave.string(), kGeneralMidiBank,
              midi.string()});
  // The tune is passed on as rendered: no effects, no envelope, and no use of the length in the
  // context.
  return {SoundPart{.input = {wave.string()}}};
}

// The names by which sounds ask for a model. A new model needs an entry here, or FindSoundModel
// gives nullptr for it.
const std::map<std::string, SoundModel> kModels{
    {"impact", Impact}, {"scrape", Scrape},     {"rattle", Rattle}, {"liquid", Liquid}, {"motor", Motor},
    {"air", Air},       {"electric", Electric}, {"paper", Paper},   {"cloth", Cloth},   {"tone", Tone},
    {"bank", Bank},     {"voice", Voice},       {"score", Score},
};

}  // namespace

// The limits apply to given values only; a fallback is returned unchecked, which lets Bank pass
// the sound's own length for `hold`.
double SoundParams::Number(const std::string& key, double fallback, double low, double high) {
  // Noted as read before anything can fail. Word and Text do the same, and CheckAllRead depends on
  // it.
  read_.insert(key);
  auto found = layer_.params.find(key);
  if (found == layer_.params.end()) return fallback;
  std::istringstream in(found->second);
  double value = 0;
  // The whole text has to be a number: for "12x" the reading stops at the x, before the end, and
  // the value is refused.
  if (!(in >> value) || !in.eof()) Fail(key + "=" + found->second + " is not a number");
  if (value < low || value > high) Fail(fmt::format("{} must lie from {} to {}, not {}", key, low, high, value));
  return value;
}

std::string SoundParams::Word(const std::string& key, const std::string& fallback,
                              const std::set<std::string>& allowed) {
  read_.insert(key);
  auto found = layer_.params.find(key);
  if (found == layer_.params.end()) return fallback;
  if (!allowed.contains(found->second)) {
    std::string list;
    // The set is ordered, so the message lists the allowed words alphabetically.
    for (const std::string& word : allowed) list += (list.empty() ? "" : ", ") + word;
    Fail(key + "=" + found->second + " is none of " + list);
  }
  return found->second;
}

// For parameters without a fallback: a missing one and an empty one are the same fault.
std::string SoundParams::Text(const std::string& key) {
  read_.insert(key);
  auto found = layer_.params.find(key);
  if (found == layer_.params.end() || found->second.empty()) Fail(layer_.model + " needs " + key + "=...");
  return found->second;
}

// Catches misspelt names: a "ptich" would otherwise leave the default pitch in place without a
// word. Called before the model has run, it would refuse every parameter.
void SoundParams::CheckAllRead() const {
  for (const auto& [key, value] : layer_.params)
    if (!read_.contains(key)) Fail(layer_.model + " has no parameter '" + key + "'");
}

// Gives nullptr for an unknown name, so the caller has to test the result before calling it.
SoundModel FindSoundModel(const std::string& name) {
  auto found = kModels.find(name);
  return found == kModels.end() ? nullptr : found->second;
}

std::string RunTool(const SoundParams& params, const std::vector<std::string>& argv) {
  const ProcessResult result = RunProcess(argv);
  if (result.status != 0) {
    // Only the first line of the tool's error output goes into the message; without a line break
    // find gives npos and all of it is taken.
    std::string why = result.err.substr(0, result.err.find('\n'));
    params.Fail(argv[0] + " failed" + (why.empty() ? "" : ": " + why));
  }
  // Both streams are returned, because a tool may write its complaints to either; Score searches
  // them for errors.
  return result.out + result.err;
}

}  // namespace bake
