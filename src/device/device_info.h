#pragma once
// What the phone says about itself, for a support mail: its model, its operating system and the game's version.
// Lives as long as the game; the values do not change during a run.

#include <string>

namespace device {

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  virtual std::string Model() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual std::string ApplicationVersion() const = 0;
};

}  // namespace device
