#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "vosk/Settings.h"

namespace vosk {
namespace {

class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("settings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    variables["XDG_CONFIG_HOME"] = folder_.string();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void WriteFile(std::string_view text) {
    std::filesystem::create_directories(folder_ / "loose-ends");
    std::ofstream(folder_ / "loose-ends" / "settings.json") << text;
  }
  Settings Load() {
    return Settings::Load([this](std::string_view name) -> std::optional<std::string> {
      const auto it = variables.find(std::string(name));
      if (it == variables.end()) return std::nullopt;
      return it->second;
    });
  }

  std::filesystem::path folder_;
  std::map<std::string, std::string> variables;
};

TEST_F(SettingsTest, WithoutAFileTheGameIsOfflineWithTheFixedStoreKey) {
  const Settings settings = Load();
  EXPECT_EQ(settings.storeKey, "fixer.loose.ends");
  EXPECT_FALSE(settings.backendAddress);
  EXPECT_FALSE(settings.messageKey);
  EXPECT_FALSE(settings.trustedCertificate);
}

TEST_F(SettingsTest, TheEnvironmentOverridesTheFile) {
  WriteFile(
      R"({"storeKey":"file-store-key-16","backendAddress":"wss://a.example:443","messageKey":"message-key-0016"})");
  variables["LOOSE_ENDS_STORE_KEY"] = "env-store-key-16";
  variables["LOOSE_ENDS_TRUSTED_CERTIFICATE"] = "/etc/ours.pem";
  const Settings settings = Load();
  EXPECT_EQ(settings.storeKey, "env-store-key-16");
  EXPECT_EQ(settings.backendAddress, "wss://a.example:443");
  EXPECT_EQ(settings.messageKey, "message-key-0016");
  EXPECT_EQ(settings.trustedCertificate, std::filesystem::path("/etc/ours.pem"));
}

TEST_F(SettingsTest, RefusesBadFilesAndKeysWithTheReason) {
  const struct {
    const char* file;
    const char* store;
    const char* message;
  } cases[] = {
      {nullptr, "short", "16 characters long, not 5"},
      {R"({"messageKey":"seventeen-chars!!"})", nullptr, "message key"},
      {"{not json", nullptr, "no valid JSON"},
      {R"({"storekey":"x"})", nullptr, "no setting \"storekey\""},
      {R"({"backendAddress":3})", nullptr, "must be a text"},
  };
  for (const auto& c : cases) {
    SetUp();
    if (c.file) WriteFile(c.file);
    if (c.store) variables["LOOSE_ENDS_STORE_KEY"] = c.store;
    try {
      Load();
      ADD_FAILURE() << "accepted " << (c.file ? c.file : c.store);
    } catch (const SettingsError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    variables.erase("LOOSE_ENDS_STORE_KEY");
  }
}

}  // namespace
}  // namespace vosk
