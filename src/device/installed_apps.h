#pragma once
// The phone's answer to whether another app is installed, by its bundle identifier. Lives as long as the game;
// reached as `engine.Service<device::InstalledApps>()` (null in runs without one, and then nothing is installed).

#include <string_view>

namespace device {

class InstalledApps {
 public:
  virtual ~InstalledApps() = default;

  virtual bool IsInstalled(std::string_view bundleId) const = 0;
};

}  // namespace device
