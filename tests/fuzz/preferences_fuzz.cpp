// The preferences file as the player's disk may hold it: whatever loads must save to a file that loads again
// to the same values, and whatever does not load is moved aside.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "desktop/json_preferences.h"
#include "memory_files.h"
#include "quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  fuzz::MemoryFiles files;
  const std::string name(desktop::JsonPreferences::kFileName);
  files.files[name] = std::string(reinterpret_cast<const char*>(data), size);
  desktop::JsonPreferences loaded(files);
  if (files.movedAside > 0) return 0;

  loaded.Save();
  const std::string saved = files.files[name];
  desktop::JsonPreferences again(files);
  if (files.movedAside > 0) std::abort();  // a saved file that does not load
  again.Save();
  if (files.files[name] != saved) std::abort();  // values changed on the way through the file
  return 0;
}
