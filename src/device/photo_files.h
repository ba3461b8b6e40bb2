#pragma once
// The folder of the game's photos inside the phone's private data folder: whole binary files by plain name (no
// '/', not "." or ".."). Lives as long as the game. Nothing is made until the first photo is written. A write
// either leaves the new file in place or nothing at all, never a half-written photo.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "device/files.h"

namespace device {

class PhotoFiles {
 public:
  struct Entry {
    std::string name;
    std::int64_t createdNanoseconds = 0;  ///< since the epoch (UTC); the last change where the system keeps no birth time
  };

  virtual ~PhotoFiles() = default;

  /// The folder's path on the device, ending in '/'.
  virtual std::string FolderPath() const = 0;
  virtual bool FolderExists() const = 0;
  /// The files of the folder in the order the system lists them; empty when the folder is missing.
  virtual std::vector<Entry> List() const = 0;
  virtual bool Exists(std::string_view name) const = 0;
  virtual FileText Read(std::string_view name) = 0;
  /// Creates the folder when missing, then writes the whole file. On failure it logs an error naming the file and
  /// the failing step and returns false.
  virtual bool Write(std::string_view name, std::span<const std::uint8_t> bytes) = 0;
  /// False (after a warning) when the file could not be removed; a missing file is no failure.
  virtual bool Remove(std::string_view name) = 0;
};

}  // namespace device
