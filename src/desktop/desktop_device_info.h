#pragma once
// What the simulated phone says about itself: a model name of its own, the desktop's system and release, and the
// game's version.

#include "device/device_info.h"

namespace desktop {

class DesktopDeviceInfo final : public device::DeviceInfo {
 public:
  std::string Model() const override { return "Simulated phone"; }
  std::string OperatingSystem() const override;
  std::string ApplicationVersion() const override;
};

}  // namespace desktop
