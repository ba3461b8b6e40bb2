#pragma once
// The few low-level file calls that the data folder makes, behind an interface so that a test can make
// any one of them fail. Each call returns 0 or the errno value of its failure; none throws.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace desktop {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  /// Creates the folder and any missing parents, readable by their owner only; 0 when it already exists.
  virtual int MakeFolders(const std::string& path) = 0;
  virtual int OpenToRead(const std::string& path, int& fd) = 0;
  /// Creates the file, or empties an existing one, readable by its owner only.
  virtual int OpenToWrite(const std::string& path, int& fd) = 0;
  /// `got` is 0 at the end of the file.
  virtual int Read(int fd, std::span<char> into, std::size_t& got) = 0;
  /// May write less than asked, as the system call may.
  virtual int Write(int fd, std::string_view data, std::size_t& written) = 0;
  virtual int Sync(int fd) = 0;
  virtual int Close(int fd) = 0;
  /// Replaces `to` if it exists.
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  /// Fails with EEXIST rather than replace `to`.
  virtual int RenameNoReplace(const std::string& from, const std::string& to) = 0;
  /// Makes the folder's entries (a rename in it) durable.
  virtual int SyncFolder(const std::string& path) = 0;
  virtual int Remove(const std::string& path) = 0;
};

}  // namespace desktop
