/*
 * Keeps saved games in a map or in files, depending on whether a folder was given. Each operation
 * does its work at once and fixes its status, then queues the completion in due_; Poll delivers
 * them in the order they were asked. The caller must therefore keep polling, and it finds the
 * storage already changed when the answer arrives.
 */
#include "frontend/account/SavedGames.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace frontend {

std::string_view StatusName(SavedGameStatus status) {
  switch (status) {
    case SavedGameStatus::Success:
      return "Success";
    case SavedGameStatus::NotAuthenticated:
      return "NotAuthenticated";
    case SavedGameStatus::Error:
      return "Error";
  }
  return "Error";
}

FileSavedGames::FileSavedGames(std::filesystem::path folder, std::function<bool()> signedIn)
    : folder_(std::move(folder)), signedIn_(std::move(signedIn)) {}

bool FileSavedGames::IsPlainName(const std::string& name) {
  // Dots and slashes are refused, so "../x" fails, while "game_save_name" passes and becomes
  // "game_save_name.save".
  return !name.empty() && name.size() <= 100 && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

std::filesystem::path FileSavedGames::PathOf(const std::string& name) const {
  return folder_ / (name + ".save");
}

void FileSavedGames::Open(const std::string& name, Opened done) {
  SavedGameStatus status = SavedGameStatus::Success;
  // Sign-in is tested first, then the name, so storage is not touched when either fails.
  if (!Authenticated()) {
    status = SavedGameStatus::NotAuthenticated;
  } else if (!IsPlainName(name)) {
    status = SavedGameStatus::Error;
  } else if (folder_.empty()) {
    // Adds an empty entry only when there is none; existing bytes stay.
    inMemory_.try_emplace(name);
  } else {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // The test matters: opening an output stream on an existing file would truncate it.
    if (!std::filesystem::exists(PathOf(name))) std::ofstream(PathOf(name), std::ios::binary);
    if (error || !std::filesystem::exists(PathOf(name))) status = SavedGameStatus::Error;
  }
  // The completion owns its SavedGame by value, as the caller's name may be gone by the next poll.
  due_.push_back([status, game = SavedGame{name, name, 0}, done = std::move(done)] { done(status, game); });
}

void FileSavedGames::ReadBinaryData(const SavedGame& game, Read done) {
  SavedGameStatus status = SavedGameStatus::Success;
  Bytes data;
  if (!Authenticated()) {
    status = SavedGameStatus::NotAuthenticated;
  } else if (!IsPlainName(game.name)) {
    status = SavedGameStatus::Error;
  } else if (folder_.empty()) {
    const auto it = inMemory_.find(game.name);
    // Unlike Open, reading creates nothing: a name that was neither opened nor committed is an
    // error.
    if (it == inMemory_.end())
      status = SavedGameStatus::Error;
    else
      data = it->second;
  } else {
    // A file of zero bytes still opens, so a newly created game reads as Success with no data.
    std::ifstream in(PathOf(game.name), std::ios::binary);
    if (!in)
      status = SavedGameStatus::Error;
    else
      data.assign(std::istreambuf_iterator<char>(in), {});
  }
  due_.push_back([status, data = std::move(data), done = std::move(done)] { done(status, data); });
}

void FileSavedGames::CommitUpdate(const SavedGame& game, Bytes data, Opened done) {
  SavedGameStatus status = SavedGameStatus::Success;
  if (!Authenticated()) {
    status = SavedGameStatus::NotAuthenticated;
  } else if (!IsPlainName(game.name)) {
    status = SavedGameStatus::Error;
  } else if (folder_.empty()) {
    inMemory_[game.name] = std::move(data);
  } else {
    // A new file renamed over the old one: a crash leaves either copy whole.
    const std::filesystem::path path = PathOf(game.name);
    const std::filesystem::path fresh = path.string() + ".new";
    {
      // The inner block closes the stream before the rename, so the file is no longer open when it
      // is moved.
      std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
      if (!out) status = SavedGameStatus::Error;
    }
    std::error_code error;
    // Skipped after a failed write, which leaves the old file in place; error then stays clear and
    // the status keeps its Error.
    if (status == SavedGameStatus::Success) std::filesystem::rename(fresh, path, error);
    if (error) status = SavedGameStatus::Error;
  }
  due_.push_back([status, game, done = std::move(done)] { done(status, game); });
}

void FileSavedGames::Poll() {
  // Completions queued by a completion wait for the next poll, as a service's later answer would.
  std::deque<std::function<void()>> now;
  // Emptying due_ first lets a completion queue more work without disturbing the loop. A load
  // takes two polls: the first delivers the open, whose completion queues the read, and the second
  // delivers the bytes.
  now.swap(due_);
  for (auto& completion : now) completion();
}

}  // namespace frontend
