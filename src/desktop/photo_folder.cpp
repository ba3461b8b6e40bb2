/*
 * Keeps photos as files in one folder. Writes go through the data folder's writer and removal
 * through the given file system, while listing and existence checks ask the disk directly. Those
 * checks treat an error as nothing found, so a folder that does not exist yet lists as empty.
 */
#include "desktop/photo_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace desktop {
namespace {

constexpr std::string_view kFolder = "/Screenshots";

// Gives nanoseconds since the epoch: 2 s and 5 ns make 2000000005. Where the file system reports
// no birth time, the modification time is used; a failed call gives 0.
std::int64_t CreationTime(const std::filesystem::path& path) {
  struct statx status {};
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &status) != 0) return 0;
  const statx_timestamp& time = (status.stx_mask & STATX_BTIME) ? status.stx_btime : status.stx_mtime;
  return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
}

}  // namespace

PhotoFolder::PhotoFolder(const std::string& dataFolder) : PhotoFolder(dataFolder, posix_) {}

PhotoFolder::PhotoFolder(const std::string& dataFolder, FileSystem& fileSystem)
    : path_(dataFolder + std::string(kFolder)), fileSystem_(fileSystem), files_(path_, fileSystem) {}

bool PhotoFolder::FolderExists() const {
  std::error_code ignored;
  return std::filesystem::is_directory(path_, ignored);
}

std::vector<device::PhotoFiles::Entry> PhotoFolder::List() const {
  std::vector<Entry> entries;
  std::error_code error;
  for (std::filesystem::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    entries.push_back({it->path().filename().string(), CreationTime(it->path())});
  }
  return entries;
}

bool PhotoFolder::Exists(std::string_view name) const {
  std::error_code ignored;
  return std::filesystem::exists(files_.PathOf(name), ignored);
}

bool PhotoFolder::Write(std::string_view name, std::span<const std::uint8_t> bytes) {
  return files_.Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool PhotoFolder::Remove(std::string_view name) {
  // Only a bare file name may pass, since a slash or ".." would lead out of the folder.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) {
    engine::Log::Warning("could not remove the photo '{}': not a plain file name", name);
    return false;
  }
  const int error = fileSystem_.Remove(files_.PathOf(name));
  // A photo that is already gone counts as removed, so a repeated call still returns true.
  if (error && error != ENOENT) {
    engine::Log::Warning("could not remove the photo {}: {}", files_.PathOf(name), std::generic_category().message(error));
    return false;
  }
  return true;
}

}  // namespace desktop
