#include "engine/render/headless_window.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace testing_support {

desktop::PhoneWindow& HeadlessWindow() {
  // Never destroyed: Mesa leaks a little each time its driver is unloaded, which the leak checker would report.
  static desktop::PhoneWindow* const window = [] {
    desktop::PhoneWindow::Settings settings;
    settings.headless = true;
    return new desktop::PhoneWindow(settings);
  }();
  return *window;
}

::testing::AssertionResult NearColor(std::uint32_t actual, std::uint32_t expected, int tolerance) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) {
      return ::testing::AssertionFailure() << fmt::format("{:08X} is not {:08X}", actual, expected);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
