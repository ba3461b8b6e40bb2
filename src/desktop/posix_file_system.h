#pragma once
// The file calls of the desktop's own operating system. Holds no state: make one wherever it is needed.

#include "desktop/file_system.h"

namespace desktop {

class PosixFileSystem : public FileSystem {
 public:
  int MakeFolders(const std::string& path) override;
  int OpenToRead(const std::string& path, int& fd) override;
  int OpenToWrite(const std::string& path, int& fd) override;
  int Read(int fd, std::span<char> into, std::size_t& got) override;
  int Write(int fd, std::string_view data, std::size_t& written) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
  int RenameNoReplace(const std::string& from, const std::string& to) override;
  int SyncFolder(const std::string& path) override;
  int Remove(const std::string& path) override;
};

}  // namespace desktop
