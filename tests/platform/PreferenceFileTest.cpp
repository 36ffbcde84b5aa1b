#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "platform/PreferenceFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::string>;

// The system's file steps, except that call number `failAt` fails without doing anything, like a full disk; with
// `crash` every later call fails too, like a power cut.
class FailingSteps final : public PreferenceFile::FileSteps {
 public:
  FailingSteps(int failAt, bool crash, int* calls) : failAt_(failAt), crash_(crash), calls_(calls) {}
  int Open(const fs::path& path) override { return Fails() ? -1 : system_->Open(path); }
  bool Write(int file, std::string_view bytes) override { return !Fails() && system_->Write(file, bytes); }
  bool Sync(int file) override { return !Fails() && system_->Sync(file); }
  bool Close(int file) override {
    const bool failed = Fails();
    system_->Close(file);  // a failed close still lets go of the file
    return !failed;
  }
  bool Rename(const fs::path& from, const fs::path& to) override { return !Fails() && system_->Rename(from, to); }
  bool SyncFolder(const fs::path& folder) override { return !Fails() && system_->SyncFolder(folder); }

 private:
  bool Fails() {
    const int call = ++*calls_;
    if (call == failAt_ || (crash_ && call > failAt_)) {
      errno = EIO;
      return true;
    }
    return false;
  }
  std::unique_ptr<PreferenceFile::FileSteps> system_ = PreferenceFile::SystemSteps();
  int failAt_;
  bool crash_;
  int* calls_;
};

// Keeps the log lines written during a test.
class LogLines final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> lines;

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    lines.emplace_back(message.payload.begin(), message.payload.end());
  }
  void flush_() override {}
};

class PreferenceFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("preference-file-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    spdlog::default_logger()->sinks().push_back(log);
  }
  void TearDown() override {
    spdlog::default_logger()->sinks().pop_back();
    fs::remove_all(folder);
  }

  static Entries Contents(const PreferenceFile& file, const Entries& like) {
    Entries out;
    for (const auto& [name, value] : like)
      if (auto stored = file.Get(name)) out[name] = *stored;
    return out;
  }
  // What a fresh start of the game finds in the folder.
  Entries Reopened(const Entries& names) {
    const PreferenceFile file(folder);
    return Contents(file, names);
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void SaveState(const Entries& entries) {
    PreferenceFile file(folder);
    file.DeleteAll();
    for (const auto& [name, value] : entries) file.Set(name, value);
    file.Save();
  }
  int ErrorLines() {
    int n = 0;
    for (const auto& line : log->lines) n += line.find("Could not save") != std::string::npos;
    return n;
  }

  fs::path folder;
  std::shared_ptr<LogLines> log = std::make_shared<LogLines>();
};

const Entries kOld = {{"items", "old"}, {"key", "old"}};
const Entries kNew = {{"items", "new"}, {"gone", "new"}};
const Entries kAll = {{"items", ""}, {"key", ""}, {"gone", ""}};

// One frame of a handler that saves twice: the item leaves, then its key is set.
void PlayFrame(PreferenceFile& file) {
  const engine::PreferenceFrame frame(file);
  file.Set("items", "new");
  file.Save();
  file.Delete("key");
  file.Set("gone", "new");
  file.Save();
}

TEST_F(PreferenceFileTest, AFailureAtAnyStepLeavesTheOldOrTheNewStateAndIsRetried) {
  bool reachedTheEnd = false;
  for (int step = 1; !reachedTheEnd; ++step) {
    for (const bool crash : {true, false}) {
      SaveState(kOld);
      log->lines.clear();
      int calls = 0;
      {
        PreferenceFile file(folder, std::make_unique<FailingSteps>(step, crash, &calls));
        PlayFrame(file);
        reachedTheEnd = calls < step;  // the failing call never came
        if (!crash && !reachedTheEnd) {
          EXPECT_EQ(ErrorLines(), 1) << "step " << step;
          EXPECT_EQ(Contents(file, kAll), kNew) << "nothing is lost in memory, step " << step;
          EXPECT_TRUE(file.SaveFailed()) << "step " << step;
          file.Save();  // the next save tries again
          EXPECT_FALSE(file.SaveFailed()) << "step " << step;
        }
      }
      const Entries onDisk = Reopened(kAll);
      if (crash && !reachedTheEnd)
        EXPECT_TRUE(onDisk == kOld || onDisk == kNew) << "a mix after a crash at step " << step;
      else
        EXPECT_EQ(onDisk, kNew) << "step " << step;
    }
    ASSERT_LT(step, 20) << "a save takes a handful of steps";
  }
}

TEST_F(PreferenceFileTest, SavesInsideAFrameReachTheDiskAtItsEnd) {
  SaveState(kOld);
  const std::string before = Read(folder / PreferenceFile::kFileName);
  {
    PreferenceFile file(folder);
    file.BeginFrame();
    file.Set("items", "new");
    file.Save();
    EXPECT_EQ(Read(folder / PreferenceFile::kFileName), before);
    file.EndFrame();
    EXPECT_NE(Read(folder / PreferenceFile::kFileName), before);
    file.Set("key", "later");
    file.Save();  // outside a frame: on disk when it returns
    EXPECT_NE(Read(folder / PreferenceFile::kFileName).find("later"), std::string::npos);
  }
  {
    PreferenceFile quitting(folder);
    quitting.Set("items", "unsaved between frames");
    PlayFrame(quitting);
    quitting.BeginFrame();
    quitting.Set("items", "half a frame");  // the quit comes before this frame ends
  }
  EXPECT_EQ(Reopened(kAll), kNew);
}

TEST_F(PreferenceFileTest, UnsavedChangesAreWrittenASecondLater) {
  auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
  PreferenceFile file(folder, PreferenceFile::SystemSteps(), [&] { return now; });
  file.Set("hid", "p1");
  file.BeginFrame();
  file.EndFrame();
  EXPECT_FALSE(fs::exists(folder / PreferenceFile::kFileName));
  now += std::chrono::milliseconds(1100);
  file.BeginFrame();
  file.EndFrame();
  EXPECT_NE(Read(folder / PreferenceFile::kFileName).find("p1"), std::string::npos);
}

TEST_F(PreferenceFileTest, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
  SaveState(kOld);
  SaveState(kNew);
  for (const char* damage : {"{\"items\": \"ne", "[1,2]", "{\"items\": 3}", ""}) {
    std::ofstream(folder / PreferenceFile::kFileName) << damage;
    EXPECT_EQ(Reopened(kAll), kOld) << damage;
    int asideWithTheDamage = 0;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().find("damaged") != std::string::npos)
        asideWithTheDamage += Read(entry.path()) == damage;
    EXPECT_EQ(asideWithTheDamage, 1) << damage;
    SaveState(kNew);
  }
}

TEST_F(PreferenceFileTest, ASecondCopyOfTheGameIsRefused) {
  const PreferenceFile first(folder);
  try {
    const PreferenceFile second(folder);
    ADD_FAILURE() << "two copies opened one folder";
  } catch (const PreferenceFileError& e) {
    EXPECT_NE(std::string(e.what()).find("Another copy of Loose Ends"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace platform
