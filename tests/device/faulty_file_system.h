#pragma once
// The real file calls, except for the one that a test makes fail. Writes pass at most a few bytes at a time,
// as a system call may, so that the caller must carry on with the rest.

#include <cerrno>
#include <string>
#include <string_view>

#include "desktop/posix_file_system.h"

enum class Fault { None, MakeFolders, Open, DiskFull, WritesNothing, Sync, Close, Rename, FolderSync };

class FaultyFileSystem : public desktop::PosixFileSystem {
 public:
  explicit FaultyFileSystem(Fault fault = Fault::None) : fault(fault) {}

  int MakeFolders(const std::string& path) override {
    return fault == Fault::MakeFolders ? EACCES : PosixFileSystem::MakeFolders(path);
  }
  int OpenToWrite(const std::string& path, int& fd) override {
    writes_ = 0;
    return fault == Fault::Open ? EACCES : PosixFileSystem::OpenToWrite(path, fd);
  }
  int Write(int fd, std::string_view data, std::size_t& written) override {
    written = 0;
    if (fault == Fault::WritesNothing) return 0;
    if (fault == Fault::DiskFull && writes_ > 0) return ENOSPC;
    ++writes_;
    return PosixFileSystem::Write(fd, data.substr(0, 3), written);
  }
  int Sync(int fd) override { return fault == Fault::Sync ? EIO : PosixFileSystem::Sync(fd); }
  int Close(int fd) override {
    int error = PosixFileSystem::Close(fd);
    return fault == Fault::Close ? EIO : error;
  }
  int Rename(const std::string& from, const std::string& to) override {
    return fault == Fault::Rename ? EXDEV : PosixFileSystem::Rename(from, to);
  }
  int SyncFolder(const std::string& path) override {
    return fault == Fault::FolderSync ? EIO : PosixFileSystem::SyncFolder(path);
  }

  Fault fault;

 private:
  int writes_ = 0;  ///< of the file opened last
};
