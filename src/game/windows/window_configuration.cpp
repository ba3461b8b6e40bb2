/*
 * Hashes a configuration from its context and its parameters, in step with its equality.
 */
#include "game/windows/window_configuration.h"

#include <functional>

namespace nelva::trelvix::window_manager {

namespace {

std::size_t HashOf(const WindowParameter& parameter) {
  return std::visit(
      [](const auto& value) -> std::size_t {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return 0;
        } else if constexpr (std::is_same_v<T, engine::ObjectId>) {
          // Index 3 with generation 2 gives 3 * 2^32 + 2, so a reused index with a new generation
          // hashes differently.
          return (static_cast<std::size_t>(value.index) << 32) ^ value.generation;
        } else {
          return std::hash<T>{}(value);
        }
      },
      parameter);
}

}  // namespace

std::size_t WindowConfiguration::Hash() const {
  std::size_t list = 0;
  // Order counts: element hashes 1, 2 give 33, while 2, 1 give 63.
  for (const WindowParameter& parameter : parameters) list = list * 31 + HashOf(parameter);
  return (static_cast<std::size_t>(Context) * 397) ^ list;
}

}  // namespace nelva::trelvix::window_manager
