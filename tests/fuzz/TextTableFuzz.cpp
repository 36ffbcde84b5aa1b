// The text loader: any bytes as a language's text table are read or refused with TextFileError, and the entries
// read before a fault answer their lookups.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <spdlog/spdlog.h>

#include "FuzzTarget.h"
#include "game/text/LocalizationManager.h"
#include "game/text/TextFile.h"
#include "game/text/TextFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (spdlog::set_level(spdlog::level::off), true);  // a log line an input is slow
  (void)quiet;
  static const std::filesystem::path content =
      std::filesystem::temp_directory_path() / ("loose-ends-fuzz-texts-" + std::to_string(::getpid()));
  static const std::filesystem::path file = content / "texts" / "en" / "localizedText_en.json";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  game::LocalizationManager texts(content);
  try {
    texts.LoadLocalizedText("es");
  } catch (const game::TextFileError&) {
  }
  // Every key the bytes name, looked up and filled as a label would.
  std::vector<std::string> keys = {"", "Yes"};
  const auto root = nlohmann::json::parse(data, data + size, nullptr, false);
  if (root.is_object() && root.contains("items") && root["items"].is_array())
    for (const auto& item : root["items"])
      if (item.is_object() && item.contains("key") && item["key"].is_string()) keys.push_back(item["key"]);
  const std::string arguments[] = {"one"};
  for (const std::string& key : keys) {
    (void)texts.GetLocalizedValue(key);
    try {
      (void)texts.GetLocalizedValue(key, arguments);
    } catch (const game::TextFormatError&) {
    }
  }
  return 0;
}
