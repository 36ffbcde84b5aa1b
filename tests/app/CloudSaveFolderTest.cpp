// The saved-games stand-in keeps the player's cloud copy in the player's own data folder, beside the saved game, not
// in a folder that every user shares and a reboot empties; its JSON lists the missions in the table's order.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/Application.h"
#include "frontend/MenuScene.h"
#include "frontend/account/GPGCloudSaveSystem.h"
#include "game/state/Tools.h"

namespace app {
namespace {

constexpr double kFrame = 1.0 / 30;

TEST(CloudSaveFolderTest, TheCloudCopyLivesInTheDataFolderInTheTablesOrder) {
  const auto data = std::filesystem::temp_directory_path() / ("cloud-folder-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  {
    Options options{LOOSE_ENDS_CONTENT, std::make_shared<game::MemoryStore>(), 1, {}, {}, "Menu"};
    options.dataFolder = data;
    Application game(std::move(options));
    game.Frame(kFrame, {});
    ASSERT_TRUE(frontend::MenuScene::signedIn) << "the menu signs in by itself";
    auto& cloud = frontend::GPGCloudSaveSystem::Instance(game.World());
    game::Tools::SetPrefGlobalString("currentMission", "Train");
    cloud.AddData("trainLast", true);
    game::Tools::SetPrefGlobalString("currentMission", "Construction");
    cloud.AddData("constructionFirst", 1);
    cloud.SaveToCloud();
    for (int i = 0; i < 5; ++i) game.Frame(kFrame, {});
  }
  std::ifstream in(data / "saved-games" / "game_save_name.save", std::ios::binary);
  ASSERT_TRUE(in) << "no saved game in " << data;
  const std::string text(std::istreambuf_iterator<char>(in), {});
  const char* order[] = {"Construction", "Lab",    "Hotel",  "House",    "Disassembly",
                         "Snow",         "Museum", "Prison", "Hospital", "Train"};
  size_t at = 0;
  for (const char* mission : order) {
    const size_t found = text.find(std::string("\"") + mission + "\"", at);
    ASSERT_NE(found, std::string::npos) << mission << " out of order in " << text;
    at = found;
  }
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace app
