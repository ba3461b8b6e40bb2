#pragma once
// Links out of the simulated phone: an address that device::IsOpenableLink accepts is handed to the desktop's
// own handler (xdg-open, started directly with the address as its one argument, never through a shell); any other
// is refused with an error. A headless run opens nothing and logs the address instead.

#include <vector>

#include "device/system_links.h"

namespace desktop {

class SystemBrowser final : public device::SystemLinks {
 public:
  explicit SystemBrowser(bool headless) : headless_(headless) {}
  ~SystemBrowser() override;
  SystemBrowser(const SystemBrowser&) = delete;
  SystemBrowser& operator=(const SystemBrowser&) = delete;

  bool Open(std::string_view url) override;

 private:
  /// Collects the handlers that have ended.
  void Reap(bool wait);

  bool headless_;
  std::vector<int> handlers_;  ///< process ids
};

}  // namespace desktop
