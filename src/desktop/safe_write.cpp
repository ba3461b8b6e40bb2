/*
 * Carries out the write step by step and turns the first errno met into a WriteFailure that names
 * its step. WriteTemporary fills, syncs and closes the temporary file; WriteWholeFile wraps it
 * with the folder, the rename and the clean-up.
 */
#include "desktop/safe_write.h"

#include <cerrno>
#include <system_error>

namespace desktop {
namespace {

WriteFailure Failed(std::string step, int error) { return {std::move(step), std::generic_category().message(error), error}; }

// Closes the descriptor on each failure after the open, but leaves the temporary file for the
// caller to remove.
WriteFailure WriteTemporary(FileSystem& fileSystem, const std::string& temporary, std::string_view bytes) {
  int fd = -1;
  if (int error = fileSystem.OpenToWrite(temporary, fd)) return Failed("open", error);
  // A write may take only part of the data: if 4 of 10 bytes go out, the next round offers the
  // remaining 6. Empty content skips the loop and still gives a synced, empty file.
  for (std::size_t done = 0, n = 0; done < bytes.size(); done += n) {
    WriteFailure failure;
    if (int error = fileSystem.Write(fd, bytes.substr(done), n)) {
      failure = Failed("write", error);
    } else if (n == 0) {
      // Without this, a write that makes no progress would repeat for ever.
      failure = {"write", "nothing was written", EIO};
    }
    if (failure) {
      fileSystem.Close(fd);
      return failure;
    }
  }
  // Synced before the rename, so that the final name does not come to point at content that has
  // not reached the disk.
  if (int error = fileSystem.Sync(fd)) {
    fileSystem.Close(fd);
    return Failed("sync", error);
  }
  if (int error = fileSystem.Close(fd)) return Failed("close", error);
  return {};
}

}  // namespace

WriteFailure WriteWholeFile(FileSystem& fileSystem, const std::string& folder, const std::string& path, std::string_view bytes,
                            bool replace) {
  if (int error = fileSystem.MakeFolders(folder)) return Failed("creating the folder", error);
  const std::string temporary = path + ".tmp";
  WriteFailure failure = WriteTemporary(fileSystem, temporary, bytes);
  if (!failure) {
    const int error = replace ? fileSystem.Rename(temporary, path) : fileSystem.RenameNoReplace(temporary, path);
    if (error) failure = Failed("rename", error);
  }
  if (failure) {
    fileSystem.Remove(temporary);
    return failure;
  }
  // From here on the new content is in place; only its surviving a power cut is in doubt.
  if (int error = fileSystem.SyncFolder(folder)) return Failed("folder sync", error);
  return {};
}

}  // namespace desktop
