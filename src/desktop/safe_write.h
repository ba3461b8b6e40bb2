#pragma once
// Writing a whole file so that a crash or a full disk leaves the old content or the new one, never a mix: the
// folder is made, the bytes go to a temporary file beside the target, which is synced and renamed over it, and
// then the folder is synced. Logs nothing, so that a worker thread may call it; the caller says what failed.

#include <string>
#include <string_view>

#include "desktop/file_system.h"

namespace desktop {

struct WriteFailure {
  std::string step;    ///< "open", "write", "sync", "close", "rename", "folder sync", "creating the folder"; empty: written
  std::string reason;  ///< the system's words
  int error = 0;       ///< the errno value; EEXIST from a rename that must not replace
  explicit operator bool() const { return !step.empty(); }
};

/// Writes `bytes` to `path`, a file of `folder`. With `replace` false an existing `path` is left alone and the
/// write fails at "rename" with EEXIST. The temporary file is removed after a failure before the rename.
WriteFailure WriteWholeFile(FileSystem& fileSystem, const std::string& folder, const std::string& path, std::string_view bytes,
                            bool replace = true);

}  // namespace desktop
