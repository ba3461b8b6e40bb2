#pragma once
// The OpenGL ES 3 device. Made by whoever made the context (the window, a test) while that context is current;
// it must be destroyed while the context still exists.

#include <memory>
#include <string>

#include "engine/render/render_device.h"

namespace engine {

/// Null, with `error` set to the reason, when the current context is missing or older than OpenGL ES 3.0.
std::unique_ptr<RenderDevice> CreateGlesDevice(std::string& error);

}  // namespace engine
