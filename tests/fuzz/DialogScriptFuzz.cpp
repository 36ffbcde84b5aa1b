// The dialog loader: any text read as a mission's dialog script either parses or raises TextFileError, and what it
// parsed can be looked up and formatted.
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

#include "FuzzTarget.h"
#include "game/text/Script.h"
#include "game/text/TextFile.h"
#include "game/text/TextFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (spdlog::set_level(spdlog::level::off), true);  // a log line an input is slow
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const game::Script script = game::ParseScript(text, "Fuzz_dialogs_en.json");
    const std::string arguments[] = {"one", "two"};
    for (const game::Dialog& dialog : script.dialogs) {
      (void)dialog.GetTotalInputs();
      for (const auto& line : dialog.lines) {
        try {
          if (line->value) (void)game::FormatText(*line->value, arguments);
        } catch (const game::TextFormatError&) {
        }
      }
    }
  } catch (const game::TextFileError&) {
  }
  return 0;
}
