/*
 * Reads, replaces and sets aside whole files in one folder, through a FileSystem whose errno
 * results become return values and log lines. Read, Write and MoveAside first check the name with
 * IsPlainName, then build the path with PathOf. Write and MoveAside log their own failures, while
 * Read logs nothing and hands the reason to its caller.
 */
#include "desktop/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "desktop/safe_write.h"
#include "engine/core/log.h"

namespace desktop {
namespace {

constexpr int kMostDamagedCopies = 1000;

std::string Reason(int error) { return std::generic_category().message(error); }

// A slash or a dot name could lead out of the folder, and a NUL would cut the path short in a C
// call.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

// Only binds a reference to posix_, so that member need not be constructed yet.
DataFolder::DataFolder(std::string path) : DataFolder(std::move(path), posix_) {}

DataFolder::DataFolder(std::string path, FileSystem& fileSystem) : path_(std::move(path)), fileSystem_(fileSystem) {}

// When the parent runs on its own posix_, this reference points into the parent, which must then
// outlive the child.
DataFolder::DataFolder(const DataFolder& parent, std::string_view name)
    : path_(parent.PathOf(name)), fileSystem_(parent.fileSystem_), lastFailure_(parent.lastFailure_) {}

std::string DataFolder::PathOf(std::string_view name) const { return path_ + "/" + std::string(name); }

device::FileText DataFolder::Read(std::string_view name) {
  using Status = device::FileText::Status;
  if (!IsPlainName(name)) return {Status::Unreadable, {}, "not a plain file name"};
  int fd = -1;
  if (int error = fileSystem_.OpenToRead(PathOf(name), fd)) {
    if (error == ENOENT) return {Status::Missing, {}, {}};
    return {Status::Unreadable, {}, Reason(error)};
  }
  device::FileText result{Status::Read, {}, {}};
  std::array<char, std::size_t{64} * 1024> buffer;
  // got starts at 1 only to enter the loop; a read of 0 bytes ends it.
  for (std::size_t got = 1; got > 0;) {
    if (int error = fileSystem_.Read(fd, buffer, got)) {
      // Drops the text read so far, so half a file is never returned as a whole one.
      result = {Status::Unreadable, {}, Reason(error)};
      break;
    }
    result.text.append(buffer.data(), got);
  }
  fileSystem_.Close(fd);
  return result;
}

bool DataFolder::Write(std::string_view name, std::string_view text) {
  if (!IsPlainName(name)) {
    engine::Log::Error("could not save '{}' in {}: not a plain file name", name, path_);
    return false;
  }
  const std::string path = PathOf(name);
  if (WriteFailure failure = WriteWholeFile(fileSystem_, path_, path, text)) {
    // Only the reason is compared, so another file failing on the same full disk gives a warning,
    // not a second error.
    if (failure.reason == *lastFailure_) {
      engine::Log::Warning("still cannot save {}: {} failed: {}", path, failure.step, failure.reason);
    } else {
      engine::Log::Error("could not save {}: {} failed: {}; play goes on, and every change is tried again", path, failure.step,
                         failure.reason);
      *lastFailure_ = failure.reason;
    }
    return false;
  }
  lastFailure_->clear();
  return true;
}

std::string DataFolder::MoveAside(std::string_view name) {
  if (!IsPlainName(name)) {
    engine::Log::Error("could not move '{}' aside in {}: not a plain file name", name, path_);
    return {};
  }
  const std::string path = PathOf(name);
  // With ".damaged-1" taken the rename gives EEXIST and copy 2 is tried, so no earlier copy is
  // replaced. Another error ends the search, as a new number would not cure it.
  for (int copy = 1; copy <= kMostDamagedCopies; ++copy) {
    std::string aside = std::string(name) + ".damaged-" + std::to_string(copy);
    int error = fileSystem_.RenameNoReplace(path, PathOf(aside));
    if (error == 0) {
      engine::Log::Warning("moved {} aside to {}", path, aside);
      return aside;
    }
    if (error != EEXIST) {
      engine::Log::Error("could not move {} aside: {}", path, Reason(error));
      return {};
    }
  }
  engine::Log::Error("could not move {} aside: {} damaged copies are already there", path, kMostDamagedCopies);
  return {};
}

std::string DataFolderPathFor(std::string_view xdgDataHome, std::string_view home) {
  if (xdgDataHome.starts_with('/')) return std::string(xdgDataHome) + "/nelva-skyvale";
  return std::string(home) + "/.local/share/nelva-skyvale";
}

std::string DefaultDataFolderPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset; the password entry comes next, and the current folder is the
  // last resort.
  if (!home || !*home) {
    const passwd* user = ::getpwuid(::getuid());
    home = user ? user->pw_dir : ".";
  }
  return DataFolderPathFor(xdg ? xdg : "", home);
}

}  // namespace desktop
