#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/PreferenceFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::string>;

// The system's file steps, except that call number `failAt` fails without doing anything, like a full disk; with
// `crash` every later call fails too, like a power cut.
class FailingSteps final : public PreferenceFile::FileSteps {
 public:
  // The counter belongs to the test, because the PreferenceFile owns these steps and the test
  // still has to read how many calls were made.
  FailingSteps(int failAt, bool crash, int* calls) : failAt_(failAt), crash_(crash), calls_(calls) {}
  int Open(const fs::path& path) override { return Fails() ? -1 : system_->Open(path); }
  // The failure check comes first and cuts the expression short, so a failing step never touches
  // the disk.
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
    // Calls are numbered from 1. With failAt 3, calls 1 and 2 pass and call 3 fails; call 4 passes
    // again unless crash is set. A failAt of 0 without crash never fails and only counts.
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
    // The payload is a view of memory that lasts only for this call, so the text is copied.
    lines.emplace_back(message.payload.begin(), message.payload.end());
  }
  void flush_() override {}
};

class PreferenceFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test processes that run side by side apart. Tests within one
    // process share the name, so the folder is emptied before and after each.
    folder = fs::temp_directory_path() / ("preference-file-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    spdlog::default_logger()->sinks().push_back(log);
  }
  void TearDown() override {
    // This removes the last sink, so a test must not leave another one behind on the default
    // logger.
    spdlog::default_logger()->sinks().pop_back();
    fs::remove_all(folder);
  }

  // Only the names in `like` matter, not their values. A name that isn't stored is left out of the
  // result, so comparing with kNew also proves that "key" is gone.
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
    // Earlier entries are deleted first, so the saved state holds exactly the given ones. The file
    // is closed on return, which frees the folder for the next opening.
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

// From kOld to kNew one entry changes, one goes and one comes, so a half-applied save such as
// items "new" with key "old" equals neither.
const Entries kOld = {{"items", "old"}, {"key", "old"}};
const Entries kNew = {{"items", "new"}, {"gone", "new"}};
const Entries kAll = {{"items", ""}, {"key", ""}, {"gone", ""}};

// One frame of a handler that saves twice: the item leaves, then its key is set.
void PlayFrame(PreferenceFile& file) {
  // The frame object lives until the function returns, so both saves happen inside it. The state
  // at the first save, with the item changed and its key still there, must not be what a crash
  // leaves behind.
  const engine::PreferenceFrame frame(file);
  file.Set("items", "new");
  file.Save();
  file.Delete("key");
  file.Set("gone", "new");
  file.Save();
}

TEST_F(PreferenceFileTest, AFailureAtAnyStepLeavesTheOldOrTheNewStateAndIsRetried) {
  bool reachedTheEnd = false;
  // The failing call moves one step further each round. If a save took six calls, rounds 1 to 6
  // would each break one of them, and round 7 would find calls at 6, below step, and end the loop.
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
      // The block above has closed the file, so its destructor has run too. After a crash the
      // destructor can't repair anything, since all later calls fail as well.
      const Entries onDisk = Reopened(kAll);
      // A crash may come before or after the new file takes the old one's place, so either whole
      // state is right. Without a crash the retry must have brought the new one to disk.
      if (crash && !reachedTheEnd)
        EXPECT_TRUE(onDisk == kOld || onDisk == kNew) << "a mix after a crash at step " << step;
      else
        EXPECT_EQ(onDisk, kNew) << "step " << step;
    }
    // Stops the loop should the number of calls keep up with step for ever.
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
    // This frame is never ended: the destructor runs with it open and must leave out its half-made
    // change, while the finished frame before it stays on disk.
    quitting.BeginFrame();
    quitting.Set("items", "half a frame");  // the quit comes before this frame ends
  }
  EXPECT_EQ(Reopened(kAll), kNew);
}

TEST_F(PreferenceFileTest, UnsavedChangesAreWrittenASecondLater) {
  auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
  // The clock is read from `now` by reference, so the test moves time forward without sleeping.
  // Save is never called here; the end of a frame has to notice the waiting change.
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

TEST_F(PreferenceFileTest, AChangeUndoneBeforeTheSaveWritesNothing) {
  SaveState(kOld);
  int calls = 0;
  {
    // These steps never fail; they only count, so zero calls means the disk wasn't touched.
    PreferenceFile file(folder, std::make_unique<FailingSteps>(0, false, &calls));
    file.BeginFrame();
    file.Set("items", "new");
    file.Delete("key");
    file.Set("key", "old");
    file.Set("items", "old");
    file.Save();
    file.EndFrame();
    EXPECT_EQ(calls, 0) << "the file already holds this state";
    file.DeleteAll();
    file.Set("items", "old");
    file.Save();
    EXPECT_GT(calls, 0) << "the key is gone";
  }
  EXPECT_EQ(Reopened(kAll), Entries({{"items", "old"}}));
}

TEST_F(PreferenceFileTest, EveryCharacterIsWrittenAsJsonAndReadBack) {
  // The values cover quotes and backslashes, control characters ending in a zero byte, UTF-8
  // sequences of two to four bytes, and text that is itself JSON.
  const Entries odd = {{"quote\"", "a \"b\" \\ c"},
                       {"controls", std::string("\b\f\n\r\t\x01\x1f\x7f", 8) + std::string(1, '\0')},
                       {"accents", "caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x94\x91"},
                       {"json", R"({"items":["keys","map"],"at":[1.5,-2]})"}};
  SaveState(odd);
  const std::string text = Read(folder / PreferenceFile::kFileName);
  // A comma is expected after each pair, even the last of them, so the file holds something more
  // after the player's entries.
  for (const auto& [name, value] : odd)
    EXPECT_NE(text.find(nlohmann::json(name).dump() + ": " + nlohmann::json(value).dump() + ","), std::string::npos)
        << name;
  EXPECT_EQ(Reopened(odd), odd);
}

TEST_F(PreferenceFileTest, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
  SaveState(kOld);
  // The second save makes kOld the previous good copy, which is what damage to the current file
  // must bring back. The save at the end of each round sets this up again.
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

TEST_F(PreferenceFileTest, ASaveCutAtAnyLengthOrWithAFlippedBitPlaysTheNewOrThePreviousState) {
  SaveState(kOld);
  SaveState(kNew);
  const std::string good = Read(folder / PreferenceFile::kFileName);
  std::vector<std::string> damages;
  for (std::size_t length = 0; length < good.size(); ++length) damages.push_back(good.substr(0, length));
  // Flipping a bit can leave valid JSON: "new" becomes "oew" or "New". Parsing alone would accept
  // that, yet the changed value must not be played.
  for (std::size_t at = 0; at < good.size(); ++at)
    for (const char bit : {'\x01', '\x20'}) {
      damages.push_back(good);
      damages.back()[at] ^= bit;
    }
  for (const std::string& damage : damages) {
    std::ofstream(folder / PreferenceFile::kFileName, std::ios::binary | std::ios::trunc) << damage;
    const Entries played = Reopened(kAll);
    EXPECT_TRUE(played == kNew || played == kOld) << "played a changed state from:\n" << damage;
  }
}

TEST_F(PreferenceFileTest, AFullDiskKeepsTheSavedStateAndTheNextSaveWritesItAll) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  SaveState(kOld);
  {
    PreferenceFile file(folder);
    // The fresh copy lands on a device that is always full: every write of it fails with ENOSPC.
    fs::create_symlink("/dev/full", folder / (std::string(PreferenceFile::kFileName) + ".new"));
    PlayFrame(file);
    EXPECT_TRUE(file.SaveFailed());
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_EQ(Contents(file, kAll), kNew) << "play goes on with the new state";
    EXPECT_NE(Read(folder / PreferenceFile::kFileName).find("\"old\""), std::string::npos)
        << "the disk keeps the last whole save";
    // Removes the link itself, not the device, so the next save can write an ordinary file under
    // that name.
    fs::remove(folder / (std::string(PreferenceFile::kFileName) + ".new"));
    file.Save();
    EXPECT_FALSE(file.SaveFailed());
  }
  EXPECT_EQ(Reopened(kAll), kNew);
}

// The checks of a read-only folder, run in a child that is not root when the tests are (root may write anywhere).
// It answers 0, or the number of the first check that failed.
int InAReadOnlyFolder(const fs::path& place) {
  // Answers 1 to 5 are failed expectations, 10 to 15 are failed preparations.
  const auto contents = [](const PreferenceFile& file) {
    Entries out;
    for (const auto& [name, value] : kAll)
      if (auto stored = file.Get(name)) out[name] = *stored;
    return out;
  };
  // The group is changed first, because a process that has given up root may no longer change it.
  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 10;
  // Made after the change of user, so the child owns it and may change its permissions.
  const fs::path folder = place / "player";
  std::error_code made;
  if (!fs::create_directories(folder, made)) return 15;
  {
    if (::chmod(folder.c_str(), 0555) != 0) return 11;
    try {
      const PreferenceFile refused(folder / "fresh");
      return 1;  // a folder that cannot be made is refused, with the reason
    } catch (const PreferenceFileError& e) {
      if (std::string(e.what()).find((folder / "fresh").string()) == std::string::npos) return 2;
    }
    if (::chmod(folder.c_str(), 0755) != 0) return 12;
  }
  const fs::path played = folder / "played";
  {
    PreferenceFile file(played);
    for (const auto& [name, value] : kOld) file.Set(name, value);
    file.Save();
  }
  if (::chmod(played.c_str(), 0555) != 0) return 13;
  {
    PreferenceFile file(played);
    PlayFrame(file);
    if (!file.SaveFailed()) return 3;
    if (contents(file) != kNew) return 4;  // play goes on
  }
  if (::chmod(played.c_str(), 0755) != 0) return 14;
  const PreferenceFile reopened(played);
  return contents(reopened) == kOld ? 0 : 5;  // nothing half written
}

TEST_F(PreferenceFileTest, AReadOnlyFolderIsRefusedWithItsNameOrPlaysOnWithTheLastSave) {
  const fs::path place = fs::temp_directory_path() / ("read-only-" + std::to_string(::getpid()));
  fs::remove_all(place);
  fs::create_directories(place);
  ::chmod(place.c_str(), 0777);
  // Giving up root can't be undone, so it happens in a child. The child leaves through _exit,
  // which skips the exit handlers and keeps it from running on into the remaining tests.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(InAReadOnlyFolder(place));
  int status = 0;
  ::waitpid(child, &status, 0);
  ::chmod(place.c_str(), 0755);
  fs::remove_all(place);
  // An exit status means something only if the child ended normally rather than by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the number of the check that failed";
}

}  // namespace
}  // namespace platform
