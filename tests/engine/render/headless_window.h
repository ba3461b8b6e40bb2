#pragma once
// One headless phone window a test process, made on first use: its GL context is what the drawing tests draw
// with. It is never destroyed before the tests' engines, which hold textures on its context.

#include <gtest/gtest.h>

#include <cstdint>

#include "desktop/phone_window.h"
#include "engine/render/renderer.h"

namespace testing_support {

/// The window, 540x960 logical pixels. Throws (and so fails the test) when no GL context can be had.
desktop::PhoneWindow& HeadlessWindow();

/// A colour as 0xRRGGBBAA within `tolerance` a channel.
::testing::AssertionResult NearColor(std::uint32_t actual, std::uint32_t expected, int tolerance = 2);

}  // namespace testing_support
