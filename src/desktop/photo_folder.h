#pragma once
// The game's photos on the desktop: the folder "Screenshots" of the private data folder, written as the data
// folder writes (data_folder.h). The file system must outlive it.

#include <string>
#include <string_view>

#include "desktop/data_folder.h"
#include "device/photo_files.h"

namespace desktop {

class PhotoFolder final : public device::PhotoFiles {
 public:
  /// `dataFolder` is the private data folder; the photos go into its "Screenshots".
  explicit PhotoFolder(const std::string& dataFolder);
  PhotoFolder(const std::string& dataFolder, FileSystem& fileSystem);

  std::string FolderPath() const override { return path_ + "/"; }
  bool FolderExists() const override;
  std::vector<Entry> List() const override;
  bool Exists(std::string_view name) const override;
  device::FileText Read(std::string_view name) override { return files_.Read(name); }
  bool Write(std::string_view name, std::span<const std::uint8_t> bytes) override;
  bool Remove(std::string_view name) override;

 private:
  std::string path_;
  PosixFileSystem posix_;
  FileSystem& fileSystem_;
  DataFolder files_;
};

}  // namespace desktop
