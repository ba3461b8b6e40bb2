#pragma once
// The private data folder on the desktop: a folder of its own, created when the first file is written.
// Writes go to a temporary file beside the target, are synced and then renamed over it, and the folder is synced.
// A failed write is an error the first time; while later writes fail for the same reason (a folder that cannot
// be written), each is a warning, until one succeeds. The file system must outlive the folder.

#include <memory>
#include <string>
#include <string_view>

#include "desktop/file_system.h"
#include "desktop/posix_file_system.h"
#include "device/files.h"

namespace desktop {

class DataFolder final : public device::Files {
 public:
  explicit DataFolder(std::string path);
  DataFolder(std::string path, FileSystem& fileSystem);
  /// The folder `name` inside `parent`, on its file system, sharing its memory of the last failure.
  DataFolder(const DataFolder& parent, std::string_view name);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  std::string PathOf(std::string_view name) const override;
  device::FileText Read(std::string_view name) override;
  bool Write(std::string_view name, std::string_view text) override;
  std::string MoveAside(std::string_view name) override;

 private:
  std::string path_;
  PosixFileSystem posix_;
  FileSystem& fileSystem_;
  std::shared_ptr<std::string> lastFailure_ =
      std::make_shared<std::string>();  ///< the reason of the last failure; empty after a success
};

/// $XDG_DATA_HOME/nelva-skyvale, else $HOME/.local/share/nelva-skyvale.
std::string DefaultDataFolderPath();
/// The same from given values; a relative XDG_DATA_HOME is ignored, as the XDG rules ask.
std::string DataFolderPathFor(std::string_view xdgDataHome, std::string_view home);

}  // namespace desktop
