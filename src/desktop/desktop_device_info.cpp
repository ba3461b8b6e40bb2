/*
 * Joins the system name and release from uname with a space, or gives "unknown" when that call
 * fails.
 */
#include "desktop/desktop_device_info.h"

#include <sys/utsname.h>

namespace desktop {

const char* Version();

std::string DesktopDeviceInfo::OperatingSystem() const {
  utsname names{};
  if (::uname(&names) != 0) return "unknown";
  return std::string(names.sysname) + " " + names.release;
}

std::string DesktopDeviceInfo::ApplicationVersion() const { return Version(); }

}  // namespace desktop
