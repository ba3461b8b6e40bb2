#pragma once
// What a window's logic is given when it is shown: a context and a list of values. Requests pass none today;
// the record is there for views that need data at show time. Compared by value.

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/object.h"
#include "game/windows/window_enums.h"

namespace nelva::trelvix::window_manager {

/// One value of a configuration: nothing, a flag, a number, a text or an engine object.
using WindowParameter = std::variant<std::monostate, bool, int, float, std::string, engine::ObjectId>;

struct WindowConfiguration {
  WindowConfiguration() = default;
  explicit WindowConfiguration(std::vector<WindowParameter> parameters) : parameters(std::move(parameters)) {}
  WindowConfiguration(WindowContext context, std::vector<WindowParameter> parameters)
      : Context(context), parameters(std::move(parameters)) {}

  /// Same context and element-wise equal parameters.
  friend bool operator==(const WindowConfiguration& a, const WindowConfiguration& b) {
    return a.Context == b.Context && a.parameters == b.parameters;
  }
  /// `Context` times 397, combined by exclusive or with the parameters' hash (0 for none).
  std::size_t Hash() const;

  WindowContext Context = WindowContext::None;
  std::vector<WindowParameter> parameters;
};

}  // namespace nelva::trelvix::window_manager
