// A JSON document read with the line of every value, so that a mistake in a recipe can be reported where it is.
#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace nelva::shapes {

// A mistake in a recipe; what() is "file:line: message".
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// NOLINTNEXTLINE(bugprone-exception-escape): its implicit move cannot throw, as the assertion below the struct shows
struct JsonDocument {
  std::string file;
  nlohmann::json root;
  // Keyed by JSON pointer ("/parts/3/shape"); the line where the value (or its key) starts.
  std::unordered_map<std::string, int> lines;

  // The line of the value at `pointer`, or of its nearest ancestor that has one.
  int line_of(const std::string& pointer) const;
  [[noreturn]] void fail(const std::string& pointer, const std::string& message) const;
};
static_assert(std::is_nothrow_move_constructible_v<JsonDocument>);

// Throws RecipeError for text that is not JSON.
JsonDocument parse_json(const std::string& text, const std::string& file);
JsonDocument read_json_file(const std::string& path);

}  // namespace nelva::shapes
