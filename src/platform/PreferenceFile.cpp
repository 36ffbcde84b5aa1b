/*
 * Keeps named string values in memory and saves them as one JSON object in a folder that a lock
 * file reserves for a single running copy. Changes go through Change, which notes what the disk
 * holds for each altered name and what an open frame started from. Save, EndFrame and the
 * destructor decide when Write runs, and Write replaces the file by way of a fresh copy, so that a
 * crash leaves a whole file to load. At the start Load takes the main file, then the previous
 * copy, then nothing, and moves a damaged file aside before going on.
 */
#include "platform/PreferenceFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The real steps behind Write, as plain POSIX calls. They report failure by their result alone and
// leave errno for Reason.
class SystemFileSteps final : public PreferenceFile::FileSteps {
 public:
  int Open(const fs::path& path) override {
    // O_TRUNC empties a fresh copy left over from a save that was cut short. The mode lets only
    // the owner read the file.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  }
  bool Write(int file, std::string_view bytes) override {
    // write may take only part of the bytes, so the rest is offered again. A signal that
    // interrupts it is no failure, but a result of 0 is treated as one, since retrying it could
    // loop for ever.
    while (!bytes.empty()) {
      const ssize_t n = ::write(file, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }
  bool Sync(int file) override { return ::fsync(file) == 0; }
  bool Close(int file) override { return ::close(file) == 0; }
  bool Rename(const fs::path& from, const fs::path& to) override { return ::rename(from.c_str(), to.c_str()) == 0; }
  // A rename changes the folder, not the file, so the folder itself must be synced for the new
  // name to survive a power cut.
  bool SyncFolder(const fs::path& folder) override {
    const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return false;
    const bool synced = ::fsync(file) == 0;
    ::close(file);
    return synced;
  }
};

// The last member of the file: a sum over every entry, so that a flipped byte in a name or a value, which would
// still read as JSON, marks the file as damaged instead of changing what is played. A file without it (written
// before the sum was kept) is read as it stands.
constexpr std::string_view kCheckName = "~check";

// The map is sorted, so the sum depends on the entries alone and not on the order they were set
// in. The closing NULs keep neighbours apart: name "ab" with value "c" sums differently from "a"
// with "bc".
std::string CheckSum(const std::map<std::string, std::string, std::less<>>& entries) {
  std::uint64_t sum = 14695981039346656037ull;  // 64-bit FNV-1a over name, NUL, value, NUL of each entry
  const auto add = [&](std::string_view text) {
    // Without the cast, bytes from 0x80 up would be sign-extended where char is signed, and the
    // sum would differ between machines.
    for (const char c : text) sum = (sum ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    sum *= 1099511628211ull;  // the NUL that ends it
  };
  for (const auto& [name, value] : entries) {
    add(name);
    add(value);
  }
  return fmt::format("{:016x}", sum);
}

// The characters with a short escape in JSON; the other control characters are written by their hex code.
constexpr std::array<std::pair<char, std::string_view>, 7> kEscapes{
    {{'"', "\\\""}, {'\\', "\\\\"}, {'\b', "\\b"}, {'\f', "\\f"}, {'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"}}};

// Appends a JSON string as the JSON library writes it. Plain ASCII, which is nearly every value, is escaped here,
// since building a JSON value for each entry was most of a save's work; anything else is left to the library.
void AppendQuoted(std::string& text, std::string_view value) {
  const auto plain = [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\'; };
  if (!std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    text += nlohmann::json(value).dump();
    return;
  }
  text += '"';
  for (auto run = value.begin(); run != value.end();) {
    const auto end = std::find_if_not(run, value.end(), plain);
    text.append(run, end);
    if (end == value.end()) break;
    const auto named = std::find_if(kEscapes.begin(), kEscapes.end(), [&](const auto& e) { return e.first == *end; });
    if (named != kEscapes.end())
      text += named->second;
    else
      text += fmt::format("\\u{:04x}", static_cast<unsigned char>(*end));
    run = end + 1;
  }
  text += '"';
}

// One entry a line, so that the file reads well in a diff.
std::string Serialise(const std::map<std::string, std::string, std::less<>>& entries) {
  // Each entry adds exactly 8 characters around its name and value: a newline, four quotes, a
  // colon, a space and a comma. An eighth more of the value allows for escapes, and 64 covers the
  // braces and the sum. A low guess only costs a reallocation.
  std::size_t size = 64;
  for (const auto& [name, value] : entries) size += name.size() + value.size() * 9 / 8 + 8;
  std::string text;
  text.reserve(size);
  text += '{';
  for (const auto& [name, value] : entries) {
    text += '\n';
    AppendQuoted(text, name);
    text += ": ";
    AppendQuoted(text, value);
    // Every entry can end in a comma because the sum's line always follows.
    text += ',';
  }
  text += '\n';
  AppendQuoted(text, kCheckName);
  text += ": ";
  AppendQuoted(text, CheckSum(entries));
  return text + "\n}\n";
}

// Reads errno, so it must be called before another system call can change it.
std::string Reason() {
  return std::strerror(errno);
}

}  // namespace

std::unique_ptr<PreferenceFile::FileSteps> PreferenceFile::SystemSteps() {
  return std::make_unique<SystemFileSteps>();
}

fs::path PreferenceFile::DefaultFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative or empty XDG_DATA_HOME is ignored, as the XDG rules ask.
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "loose-ends";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local" / "share" / "loose-ends";
}

PreferenceFile::PreferenceFile(fs::path folder, std::unique_ptr<FileSteps> steps, Clock clock)
    : folder_(std::move(folder)), path_(folder_ / kFileName), steps_(std::move(steps)), clock_(std::move(clock)) {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) throw PreferenceFileError("Cannot make the save folder " + folder_.string() + ": " + error.message());
  const fs::path lock = folder_ / kLockName;
  lock_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock_ < 0) throw PreferenceFileError("Cannot open " + lock.string() + ": " + Reason());
  // The lock belongs to the open descriptor, so the system drops it when the process ends, even by
  // a crash, and a lock file left on disk blocks nobody. It is a file of its own because saves
  // replace the main file.
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    const std::string reason = Reason();
    ::close(lock_);
    if (held)
      throw PreferenceFileError("Another copy of Loose Ends is already playing from " + folder_.string() +
                                "; close it first, or give this one another data folder.");
    throw PreferenceFileError("Cannot lock " + lock.string() + ": " + reason);
  }
  // The destructor does not run when a constructor throws, so the lock is closed by hand here.
  try {
    entries_ = Load();
  } catch (...) {
    ::close(lock_);
    throw;
  }
}

PreferenceFile::~PreferenceFile() {
  // A frame still open is rolled back, so that half of its changes are not saved. The depth is
  // zeroed first, so that Change does not record the rollback as part of a frame.
  if (frameDepth_ > 0) {
    frameDepth_ = 0;
    for (auto& [name, value] : Earlier(std::move(frameUndo_))) Change(name, std::move(value));
  }
  if (!unwritten_.empty()) Write();
  ::close(lock_);
}

bool PreferenceFile::Has(std::string_view name) const {
  return entries_.find(name) != entries_.end();
}

std::optional<std::string> PreferenceFile::Get(std::string_view name) const {
  const auto it = entries_.find(name);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void PreferenceFile::Set(std::string_view name, std::string_view value) {
  Change(name, std::string(value));
}

void PreferenceFile::Delete(std::string_view name) {
  Change(name, std::nullopt);
}

void PreferenceFile::DeleteAll() {
  // The names are copied first, since Change erases from the map being walked.
  std::vector<std::string> names;
  for (const auto& [name, value] : entries_) names.push_back(name);
  for (const auto& name : names) Change(name, std::nullopt);
}

// An empty value means the name is absent, both here and in the two records of old values. Setting
// what is already there does nothing.
void PreferenceFile::Change(std::string_view name, std::optional<std::string> value) {
  const auto it = entries_.find(name);
  std::optional<std::string> old = it == entries_.end() ? std::nullopt : std::optional(it->second);
  if (old == value) return;
  // try_emplace keeps the first old value, the one from before the frame, however often the name
  // changes in it.
  if (frameDepth_ > 0) frameUndo_.try_emplace(std::string(name), old);
  // Holds what the file has for each name that differs from it. If the file has 3, setting 4 and
  // then 5 keeps 3 here, and setting 3 again removes the name, leaving nothing to write for it.
  if (const auto [disk, fresh] = unwritten_.try_emplace(std::string(name), std::move(old));
      !fresh && disk->second == value)
    unwritten_.erase(disk);  // back to what the file holds
  if (value)
    entries_.insert_or_assign(std::string(name), std::move(*value));
  else
    entries_.erase(it);
  Changed();
}

void PreferenceFile::Changed() {
  if (unwritten_.empty()) return;
  // A clock already running is left alone, so a stream of changes cannot keep putting off the
  // automatic save.
  if (changedAt_ == std::chrono::steady_clock::time_point{}) changedAt_ = clock_();
}

void PreferenceFile::Save() {
  // Inside a frame the save waits for the outermost EndFrame, so that the file does not catch a
  // frame half done.
  if (frameDepth_ > 0) {
    saveAsked_ = true;
    return;
  }
  // After a failed save the disk may not match the record of unwritten names, so a write is due
  // even when that record is empty.
  if (!unwritten_.empty() || failed_) Write();
}

void PreferenceFile::BeginFrame() {
  if (frameDepth_++ == 0) frameUndo_.clear();
}

void PreferenceFile::EndFrame() {
  // An EndFrame without a BeginFrame is ignored, and an inner one only lowers the depth.
  if (frameDepth_ == 0 || --frameDepth_ > 0) return;
  const bool unsaved = !unwritten_.empty() || failed_;
  const bool due =
      unsaved && changedAt_ != std::chrono::steady_clock::time_point{} && clock_() - changedAt_ >= kAutoSave;
  if ((saveAsked_ && unsaved) || due) Write();
  saveAsked_ = false;
}

// The order matters: the fresh copy is complete and synced before any good file is touched. A
// crash between the two renames leaves no main file, but Load then finds the previous copy.
void PreferenceFile::Write() {
  const fs::path fresh = path_.string() + ".new";
  const fs::path previous = folder_ / kPreviousName;
  const std::string text = Serialise(entries_);
  const auto fail = [&](std::string_view step) {
    spdlog::error("Could not save the game to {} ({} failed: {}); trying again at the next save", path_.string(), step,
                  Reason());
    failed_ = true;
    // Restarts the clock, so that EndFrame tries again after kAutoSave rather than on each frame.
    changedAt_ = clock_();
  };
  const int file = steps_->Open(fresh);
  if (file < 0) return fail("open");
  const bool written = steps_->Write(file, text);
  const bool synced = written && steps_->Sync(file);
  // Closes the file even when writing failed, so that repeated failures do not use up descriptors.
  const bool closed = steps_->Close(file);
  if (!written) return fail("write");
  if (!synced) return fail("fsync");
  if (!closed) return fail("close");
  std::error_code error;
  // There is no main file at the first save, or after a damaged one was set aside; the previous
  // copy then stays as it is.
  if (fs::exists(path_, error) && !steps_->Rename(path_, previous)) return fail("keeping the previous copy");
  if (!steps_->Rename(fresh, path_)) return fail("rename");
  if (!steps_->SyncFolder(folder_)) return fail("fsync of the folder");
  if (failed_) spdlog::info("Saved the game to {} again", path_.string());
  failed_ = false;
  unwritten_.clear();
  changedAt_ = {};
}

// A missing file is simply no result. One that cannot be read, is not an object of strings or
// fails its sum is also moved aside, and an exception from that move passes through Load to the
// constructor.
std::optional<PreferenceFile::Entries> PreferenceFile::ReadGood(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad() || !in.is_open()) {
    SetAside(path);
    return std::nullopt;
  }
  try {
    const nlohmann::json file = nlohmann::json::parse(text.str());
    if (!file.is_object()) throw std::invalid_argument("no object");
    Entries entries;
    std::optional<std::string> check;
    for (const auto& [name, value] : file.items()) {
      if (name == kCheckName)
        check = value.get<std::string>();
      else
        entries.emplace(name, value.get<std::string>());
    }
    if (check && *check != CheckSum(entries)) throw std::invalid_argument("the sum does not match");
    return entries;
  } catch (const std::exception&) {
    SetAside(path);
    return std::nullopt;
  }
}

void PreferenceFile::SetAside(const fs::path& path) {
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
  fs::path aside;
  std::error_code error;
  // The first pass builds the name without a number, later ones add -1, -2 and so on until it is
  // free, since a rename would silently replace an earlier damaged copy.
  for (int n = 0; n == 0 || fs::exists(aside, error); ++n)
    aside = folder_ / (path.stem().string() + ".damaged-" + stamp + (n ? "-" + std::to_string(n) : "") + ".json");
  fs::rename(path, aside, error);
  // Playing on is refused here because the next save would move the damaged file over the previous
  // copy.
  if (error)
    throw PreferenceFileError("The saved game " + path.string() + " is damaged and cannot be moved aside (" +
                              error.message() + "); move it away by hand to play on.");
  spdlog::error("The saved game {} is damaged; it was kept as {} and the last good copy is used", path.string(),
                aside.string());
}

PreferenceFile::Entries PreferenceFile::Load() {
  if (auto entries = ReadGood(path_)) return *entries;
  if (auto entries = ReadGood(folder_ / kPreviousName)) {
    // The main file is gone between the two renames of a save, or was damaged: play on from the last good copy.
    spdlog::warn("Playing on from the previous copy of the saved game in {}", folder_.string());
    return *entries;
  }
  // With neither file there, the game starts with no entries.
  return {};
}

}  // namespace platform
