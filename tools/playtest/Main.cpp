// playtest: plays the game from text scripts as a person does, without a window, on a simulated clock, and exits 0
// only when every line of every script held.
#include <iostream>
#include <regex>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "FrameworkProbe.h"
#include "PlayLanguage.h"
#include "Runner.h"
#include "Session.h"
#include "platform/OffscreenDisplay.h"
#include "platform/SdlTextEngine.h"

namespace {

struct Flags {
  uint64_t seed = 1;
  std::string size = "1280x720";
  std::string store, lang, shots;
  bool transcript = false;
  bool resumeAll = false;
  std::string content = LOOSE_ENDS_CONTENT;
  std::string firstScene;
  std::vector<std::string> files;
};

// Flags that cannot be played as given: refusing them is better than a run that seems to pass.
std::optional<std::string> Unavailable(const Flags& flags) {
  if (!flags.lang.empty() && !playtest::LocaleFor(flags.lang))
    return "--lang takes one of the game's language codes: en es it de fr ru pt kr ch jp id ms fl";
  if (flags.resumeAll && !flags.store.empty()) return "--resume-all keeps its saves in memory; leave out --store";
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  Flags flags;
  CLI::App cli{"Plays Loose Ends from play scripts, headless, and fails on the first line that does not hold."};
  cli.add_option("--seed", flags.seed, "random seed; the same seed gives the same run");
  cli.add_option("--size", flags.size, "the screen in pixels, WxH")->check([](const std::string& s) {
    return std::regex_match(s, std::regex("[1-9][0-9]{1,4}x[1-9][0-9]{1,4}")) ? "" : "expected WxH, such as 1280x720";
  });
  cli.add_option("--store", flags.store, "keeps the save in DIR, as loose-ends --data-dir DIR reads it");
  cli.add_option("--lang", flags.lang, "the language to play in");
  cli.add_option("--shots", flags.shots,
                 "saves a numbered screenshot after every action into DIR, once a change of scene it began is past");
  cli.add_flag("--transcript", flags.transcript, "prints every text shown and clip played under its line");
  cli.add_flag("--resume-all", flags.resumeAll, "resumes the game from a copy of the save after every frame");
  cli.add_option("--content", flags.content, "the baked content folder")->check(CLI::ExistingDirectory);
  cli.add_option("--first-scene", flags.firstScene, "the scene a launch begins in (default: the game's own)");
  cli.add_option("FILE", flags.files, "play scripts; - is standard input")->required();
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e) == 0 ? 0 : 2;
  }
  if (const auto why = Unavailable(flags)) {
    fmt::print(stderr, "playtest: {}\n", *why);
    return 2;
  }
  const auto x = flags.size.find('x');
  const engine::PixelSize size{std::stoi(flags.size.substr(0, x)), std::stoi(flags.size.substr(x + 1))};

  // One text engine for all scripts: labels are measured and drawn as the game's window would.
  auto text = std::make_shared<platform::SdlTextEngine>(std::filesystem::path(flags.content) / "fonts");
  bool allHeld = true;
  for (const std::string& file : flags.files) {
    // Each script plays on a fresh session, so that one file's run never leaks into the next.
    playtest::SessionOptions options;
    options.content = flags.content;
    options.seed = flags.seed;
    options.size = size;
    options.text = text;
    options.firstScene = flags.firstScene;
    if (!flags.lang.empty()) options.locale = playtest::LocaleFor(flags.lang);
    options.storeDir = flags.store;
    options.keepSaves = flags.resumeAll;
    options.display = std::make_unique<platform::OffscreenDisplay>(size, flags.content, *text);
    playtest::Session session(std::move(options));
    playtest::FrameworkProbe probe;
    playtest::Runner runner(
        session, probe, {flags.transcript, flags.shots, LOOSE_ENDS_PLAY_DIR "/puzzles", flags.resumeAll}, std::cout);
    allHeld = runner.RunFile(file) && allHeld;
  }
  return allHeld ? 0 : 1;
}
