#pragma once
// Keeps the engine log off the console while a fuzzer runs: damaged input is expected, and logged, millions of times.

#include "engine/core/log.h"

namespace fuzz {

inline void QuietLog() {
  static const bool done = [] {
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)done;
}

}  // namespace fuzz
