/*
 * Runs the cloud save against files in a temporary folder and checks which parts of a save reach
 * the local store. AddData fills the static table dicData, SaveToCloud writes it out, and
 * LoadFromCloud brings a save back into the missions' states. Saving and loading take effect over
 * later frames, so the tests step the world with Settle before they read a result. Table and
 * service are static and outlive a test, so SetUp renews both and TearDown takes the service away.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FrontendFixture.h"
#include "frontend/account/GPGCloudSaveSystem.h"

namespace frontend {
namespace {

namespace Tools = game::Tools;
namespace fs = std::filesystem;

// The cloud save over the game's own saved-games files in a folder of the test's.
struct CloudSaveTest : testing::FrontendFixture {
  // The process id keeps test runs in parallel processes out of each other's folder. Tests within
  // one process share the path, so SetUp empties it first.
  fs::path folder = fs::temp_directory_path() / ("cloud-save-" + std::to_string(::getpid()));
  bool signedIn = true;
  GPGCloudSaveSystem* cloud = nullptr;

  void SetUp() override {
    FrontendFixture::SetUp();
    fs::remove_all(folder);
    GPGCloudSaveSystem::dicData = GPGCloudSaveSystem::InitialData();
    // The lambda reads signedIn at each call, so a test can sign the player out just by changing
    // the field. It holds this, so the service has to be dropped before the fixture goes.
    GPGCloudSaveSystem::UseService(std::make_unique<FileSavedGames>(folder, [this] { return signedIn; }));
    cloud = &GPGCloudSaveSystem::Instance(world);
    Step();
  }
  void TearDown() override {
    GPGCloudSaveSystem::UseService(nullptr);
    fs::remove_all(folder);
    FrontendFixture::TearDown();
  }
  void Settle() {
    for (int i = 0; i < 5; ++i) Step();
  }
  void WriteSave(const std::string& text) {
    fs::create_directories(folder);
    std::ofstream(folder / "game_save_name.save", std::ios::binary) << text;
  }
};

TEST_F(CloudSaveTest, ASavedTableComesBackIntoTheMissionsState) {
  Tools::SetPrefGlobalString("currentMission", "Lab");
  cloud->AddData("labDoorOpen", true);
  cloud->AddData("labCode", "4711");
  cloud->AddData("labCode", "0815");
  cloud->AddData("labTries", 3);
  Tools::SetPrefGlobalString("currentMission", "War");
  cloud->AddData("warJeep", false);
  cloud->SaveToCloud();
  cloud->SaveToCloud();  // refused while the first runs
  Settle();
  EXPECT_FALSE(cloud->Busy());
  // With Lab gone from the store, the values read below can only have been put there by the load.
  store->Delete("Lab");
  cloud->LoadFromCloud();
  Settle();
  EXPECT_TRUE(Tools::GetPrefBool("Lab", "labDoorOpen", false));
  EXPECT_EQ(Tools::GetPrefString("Lab", "labCode", ""), "0815");
  EXPECT_EQ(Tools::GetPrefInt("Lab", "labTries", 0), 3);
  EXPECT_TRUE(store->Get("War")) << "a mission without a table at start gets one";
}

TEST_F(CloudSaveTest, NothingIsTouchedSignedOutOrWhenTheSaveIsEmptyOrNoTable) {
  signedIn = false;
  cloud->SaveToCloud();
  Settle();
  EXPECT_FALSE(fs::exists(folder));
  signedIn = true;
  store->Set("Lab", {{"labCode", "1234"}});
  // The last save pairs a well-formed Lab with a Hotel that is no table. Lab's code must stay
  // "1234" and not become "9", so one bad entry turns down the whole save.
  for (const char* text : {"", "not json", "[1,2]", R"({"Lab": 5})", R"({"Lab": {"labCode": "9"}, "Hotel": []})"}) {
    SCOPED_TRACE(text);
    WriteSave(text);
    GPGCloudSaveSystem::dicData = GPGCloudSaveSystem::InitialData();
    cloud->LoadFromCloud();
    Settle();
    EXPECT_EQ(Tools::GetPrefString("Lab", "labCode", ""), "1234");
    EXPECT_EQ(GPGCloudSaveSystem::dicData.count("Construction"), 1u) << "the table is left as it was";
  }
}

TEST_F(CloudSaveTest, OnlyTheThirteenMissionsNamesBecomeStoreKeys) {
  Tools::SetPrefGlobalString("hid:0", "p1");
  // Church is a mission and is taken over, which proves that the load ran and passed over the
  // other two names instead of refusing the save.
  WriteSave(R"({"hid:0": {"hid": "intruder"}, "volumeMusic": {"x": true}, "Church": {"bell": true}})");
  cloud->LoadFromCloud();
  Settle();
  EXPECT_EQ(Tools::GetPrefGlobalString("hid:0"), "p1");
  EXPECT_FALSE(store->Get("volumeMusic"));
  EXPECT_TRUE(Tools::GetPrefBool("Church", "bell", false));
}

}  // namespace
}  // namespace frontend
