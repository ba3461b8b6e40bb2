#pragma once
// Writing the phone's screen to a file, for scripts and for the player's own records.

#include <string>

namespace desktop {

class PhoneWindow;

/// Draws the running engine's current frame at the phone's logical size and writes it as PNG. Returns the
/// reason when it could not be written, or an empty string.
std::string SaveScreenshot(PhoneWindow& window, const std::string& path);

}  // namespace desktop
