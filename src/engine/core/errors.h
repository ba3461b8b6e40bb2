#pragma once
// The errors that the engine throws. An exception that escapes a hook, a routine step or an input callback ends
// only that call: the engine logs it with the object's path and goes on.

#include <stdexcept>
#include <string>

namespace engine {

/// A `Ref` that was never set, or whose object is gone, was dereferenced.
class NullReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A hook that a subclass must provide was called on a base that does not.
class NotImplementedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// Authored content that cannot be loaded: the file, the line and what was expected.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), file_(std::move(file)), line_(line) {}

  const std::string& File() const { return file_; }
  int Line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

}  // namespace engine
