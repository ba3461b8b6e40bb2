#pragma once
// The phone's private data folder: whole text files read and written by name.
// Lives as long as the game; a file name is a plain name inside the folder (no '/', not "." or "..").
// A write either leaves the new content in place or the old one untouched, never a half-written file.

#include <string>
#include <string_view>

namespace device {

/// What reading a whole file found.
struct FileText {
  enum class Status { Missing, Unreadable, Read };
  Status status = Status::Missing;
  std::string text;    ///< The content when Read.
  std::string reason;  ///< Why, when Unreadable.
};

class Files {
 public:
  virtual ~Files() = default;

  /// Where the file is (or would be) on the device.
  virtual std::string PathOf(std::string_view name) const = 0;
  virtual FileText Read(std::string_view name) = 0;
  /// Replaces the whole file. On failure it logs an error naming the file and the failing step and returns false.
  virtual bool Write(std::string_view name, std::string_view text) = 0;
  /// Renames a damaged file to an unused name beside it ("name.damaged-1", "-2"...) so that nothing is lost.
  /// Returns the new name, or an empty string (after logging why) when it could not.
  virtual std::string MoveAside(std::string_view name) = 0;
};

}  // namespace device
