#pragma once
// The simulated phone's own apps: the bundle identifiers listed in `installed_apps.json` (a JSON array of
// strings) of the data folder, read at every question so that the list can change while the game runs. The
// simulated store installs an app by adding it to the list.

#include <string>
#include <string_view>

#include "device/installed_apps.h"

namespace desktop {

class SimulatedAppList final : public device::InstalledApps {
 public:
  explicit SimulatedAppList(std::string dataFolder) : path_(std::move(dataFolder) + "/installed_apps.json") {}

  bool IsInstalled(std::string_view bundleId) const override;
  /// Adds the app to the list (once); false, with a warning, when the list cannot be written.
  bool Install(std::string_view bundleId);

 private:
  std::string path_;
};

}  // namespace desktop
