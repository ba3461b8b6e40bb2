#pragma once
// The phone's Unicode rules for UTF-8 text: upper case as a language writes it, and where one character as a
// reader sees it (a letter with its combining marks, an emoji sequence) ends. Lives as long as the game.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace device {

/// Text that is not well-formed UTF-8.
class TextEncodingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Unicode {
 public:
  virtual ~Unicode() = default;

  /// The text in upper case by the rules of the language `iso` ("tr" turns i into İ, "de" ß into SS); an empty or
  /// unknown code uses the rules shared by all languages. Throws TextEncodingError on malformed UTF-8.
  virtual std::string ToUpper(std::string_view text, std::string_view iso) const = 0;
  /// The characters of `text` in order, as views into it; together they cover it exactly. A malformed byte is a
  /// character of its own.
  virtual std::vector<std::string_view> Characters(std::string_view text) const = 0;
};

}  // namespace device
