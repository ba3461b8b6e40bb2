#include "desktop/screenshot.h"

#include <cstdio>
#include <fstream>

#include "desktop/phone_window.h"
#include "engine/render/image.h"

namespace desktop {

std::string SaveScreenshot(PhoneWindow& window, const std::string& path) {
  const std::vector<std::uint8_t> png = engine::EncodePng(window.Screenshot());
  if (png.empty()) return "the frame cannot be encoded as PNG";
  // Written beside and moved into place, so that a reader never sees half a picture.
  const std::string partial = path + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) return "cannot write " + partial;
  }
  if (std::rename(partial.c_str(), path.c_str()) != 0) return "cannot move the picture to " + path;
  return {};
}

}  // namespace desktop
