/*
 * Opens links by starting `xdg-open` as a child process, or only logs them when headless. Started
 * processes are kept in `handlers_` and collected later: finished ones before the next launch, the
 * rest in the destructor, which waits for them.
 */
#include "desktop/system_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>

#include "engine/core/log.h"

extern char** environ;

namespace desktop {

SystemBrowser::~SystemBrowser() { Reap(true); }

bool SystemBrowser::Open(std::string_view url) {
  if (!device::IsOpenableLink(url)) {
    engine::Log::Error("refused to open '{}': only web, store and plain mail addresses are opened", url);
    return false;
  }
  if (headless_) {
    engine::Log::Info("opening the link {}", url);
    return true;
  }
  Reap(false);
  std::string program = "xdg-open";
  std::string address(url);
  // `argv` needs writable strings, hence the copies.
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ)) {
    engine::Log::Error("could not open {}: starting xdg-open failed: {}", url, std::strerror(error));
    return false;
  }
  handlers_.push_back(pid);
  engine::Log::Info("opening the link {}", url);
  return true;
}

void SystemBrowser::Reap(bool wait) {
  // Zero means still running; a collected process or an error drops the entry.
  std::erase_if(handlers_, [wait](int pid) { return ::waitpid(pid, nullptr, wait ? 0 : WNOHANG) != 0; });
}

}  // namespace desktop
