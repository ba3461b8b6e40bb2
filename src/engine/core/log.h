#pragma once
// The engine log: every line the game writes goes through here, to the console and to whoever listens
// (the script player fails a script on an error it did not expect; headless runs exit 1 after one).

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// Receives every line after it has been written. A sink must not log itself.
using LogSink = std::function<void(LogLevel level, std::string_view line)>;

namespace Log {

void Write(LogLevel level, std::string_view line);

template <class... A>
void Info(fmt::format_string<A...> format, A&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Warning(fmt::format_string<A...> format, A&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Error(fmt::format_string<A...> format, A&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
}

/// Replaces the listener; returns the previous one so that a test can put it back.
LogSink SetSink(LogSink sink);
/// Lines below this level are not printed to the console (they still reach the sink).
void SetConsoleLevel(LogLevel level);
/// How many errors and exceptions have been written since the start or the last reset.
int ErrorCount();
void ResetErrorCount();

}  // namespace Log
}  // namespace engine
