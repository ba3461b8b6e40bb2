/*
 * Wraps the system's file calls so that each returns 0 or an errno value and hands its result back
 * through a reference. Opening, reading and writing start again when a signal interrupts them.
 * Read and Write make one successful transfer at most, which may be shorter than asked, so the
 * caller loops.
 */
#include "desktop/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace desktop {
namespace {

// Must wrap the call directly, before another call can change errno.
int ErrnoOf(int result) { return result < 0 ? errno : 0; }

}  // namespace

// Makes missing parents first: for "a/b" it calls itself with "a", which ends at the empty path.
// EEXIST counts as success, since another process may make the folder between the check and mkdir.
int PosixFileSystem::MakeFolders(const std::string& path) {
  std::error_code ignored;
  if (path.empty() || std::filesystem::is_directory(path, ignored)) return 0;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (parent != path) {
    if (int error = MakeFolders(parent.string())) return error;
  }
  // Private, as the files made in them are.
  return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

int PosixFileSystem::OpenToRead(const std::string& path, int& fd) {
  do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  return ErrnoOf(fd);
}

// An existing file is emptied at once. Mode 0600 applies only when the file is created.
int PosixFileSystem::OpenToWrite(const std::string& path, int& fd) {
  do fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  while (fd < 0 && errno == EINTR);
  return ErrnoOf(fd);
}

int PosixFileSystem::Read(int fd, std::span<char> into, std::size_t& got) {
  ssize_t n;
  do n = ::read(fd, into.data(), into.size());
  while (n < 0 && errno == EINTR);
  // Zero bytes with a result of 0 means the end of the file, provided `into` is not empty.
  got = n > 0 ? static_cast<std::size_t>(n) : 0;
  return n < 0 ? errno : 0;
}

int PosixFileSystem::Write(int fd, std::string_view data, std::size_t& written) {
  ssize_t n;
  do n = ::write(fd, data.data(), data.size());
  while (n < 0 && errno == EINTR);
  written = n > 0 ? static_cast<std::size_t>(n) : 0;
  return n < 0 ? errno : 0;
}

int PosixFileSystem::Sync(int fd) { return ErrnoOf(::fsync(fd)); }

int PosixFileSystem::Close(int fd) {
  // Linux frees the descriptor even when close is interrupted, so trying again could close another file.
  int result = ::close(fd);
  return result < 0 && errno != EINTR ? errno : 0;
}

int PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  return ErrnoOf(std::rename(from.c_str(), to.c_str()));
}

int PosixFileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // Only these two errors lead to the link fallback; others, such as EEXIST for a taken target, go
  // straight to the caller.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // Some file systems cannot rename without replacing; a hard link cannot replace either.
  if (::link(from.c_str(), to.c_str()) < 0) return errno;
  // Until this succeeds the file has both names, so a failure here leaves both in place.
  return ErrnoOf(::unlink(from.c_str()));
}

int PosixFileSystem::SyncFolder(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // The error is taken before close, which could overwrite errno.
  int error = ErrnoOf(::fsync(fd));
  ::close(fd);
  return error;
}

int PosixFileSystem::Remove(const std::string& path) { return ErrnoOf(::unlink(path.c_str())); }

}  // namespace desktop
