/*
 * Sends each line to stderr if its level is high enough, then to the sink if one is set, and
 * counts the severe ones.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine::Log {
namespace {

LogSink g_sink;
LogLevel g_consoleLevel = LogLevel::Info;
int g_errors = 0;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Exception: return "exception: ";
  }
  return "";
}

}  // namespace

void Write(LogLevel level, std::string_view line) {
  // Relies on the enum order, so Exception counts too, even when the console level hides the line.
  if (level >= LogLevel::Error) ++g_errors;
  if (level >= g_consoleLevel) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  }
  if (g_sink) g_sink(level, line);
}

LogSink SetSink(LogSink sink) {
  // After the swap the parameter holds the former sink.
  std::swap(sink, g_sink);
  return sink;
}

void SetConsoleLevel(LogLevel level) { g_consoleLevel = level; }
int ErrorCount() { return g_errors; }
void ResetErrorCount() { g_errors = 0; }

}  // namespace engine::Log
