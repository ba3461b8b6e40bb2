#pragma once
// Collects the log lines written while it lives, and puts the previous log listener back when it goes.

#include <string>
#include <vector>

#include "engine/core/log.h"

class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  LogCapture() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      lines_.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  /// The error lines, one a line, for matching and for failure messages.
  std::string Errors() const {
    std::string errors;
    for (const Line& line : lines_) {
      if (line.level >= engine::LogLevel::Error) errors += line.text + "\n";
    }
    return errors;
  }

 private:
  engine::LogSink previous_;
  std::vector<Line> lines_;
};
