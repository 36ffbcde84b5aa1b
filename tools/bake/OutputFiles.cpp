/*
 * Writes files beside their final places under temporary names and remembers each pair, then
 * renames them in the order written. The destructor deletes the temporaries when the commit was
 * not reached or threw partway. The cleanup of a folder compares against the same list, so it has
 * to follow the last write.
 */
#include "OutputFiles.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace bake {

OutputFiles::~OutputFiles() {
  if (committed_) return;
  std::error_code ignored;
  for (const File& file : files_) std::filesystem::remove(file.temporary, ignored);
}

void OutputFiles::Write(const std::filesystem::path& relative, std::string_view bytes) {
  const std::filesystem::path final = root_ / relative;
  std::filesystem::create_directories(final.parent_path());
  std::filesystem::path temporary = final;
  temporary += ".tmp" + std::to_string(getpid());
  // Recorded before the file is opened, so that a write that throws halfway still leaves its
  // temporary to the destructor.
  files_.push_back({temporary, final});
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a full disk shows in the stream state tested next.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + final.string());
}

void OutputFiles::Commit() {
  for (const File& file : files_) std::filesystem::rename(file.temporary, file.final);
  committed_ = true;
}

void OutputFiles::RemoveOthersIn(const std::filesystem::path& folder) const {
  const std::filesystem::path directory = root_ / folder;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    const bool ours = std::ranges::any_of(files_, [&](const File& file) { return file.final == entry.path(); });
    if (!ours && entry.is_regular_file()) std::filesystem::remove(entry.path(), error);
  }
}

}  // namespace bake
