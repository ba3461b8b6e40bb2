#pragma once
// Parsed JSON that remembers the line of every value, so that whoever reads it can say where it went wrong.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct ContentValue {
  enum class Kind { Null, Bool, Int, Float, String, Array, Object };

  // Made in content_value.cpp, where the value type is complete: some compilers cannot make them in the class.
  ContentValue();
  ContentValue(const ContentValue&);
  ContentValue(ContentValue&&) noexcept;
  ContentValue& operator=(const ContentValue&);
  ContentValue& operator=(ContentValue&&) noexcept;
  ~ContentValue();

  Kind kind = Kind::Null;
  int line = 0;
  int source = 0;  ///< which file the value comes from, as numbered by the reader (a template's values differ)
  bool boolean = false;
  std::int64_t integer = 0;
  double number = 0;  ///< set for Int too, so that a float field can read either
  std::string text;
  std::vector<ContentValue> items;                            ///< array elements
  std::vector<std::pair<std::string, ContentValue>> members;  ///< object members, in file order

  bool IsNumber() const { return kind == Kind::Int || kind == Kind::Float; }
  const ContentValue* Find(std::string_view key) const;
  ContentValue* Find(std::string_view key);
  /// Sets or appends a member.
  ContentValue& Set(std::string key, ContentValue value);

  static ContentValue Bool(bool value);
  static ContentValue Int(std::int64_t value);
  static ContentValue Float(double value);
  static ContentValue String(std::string value);
  static ContentValue Array();
  static ContentValue Object();

  /// A word for the kind, for error messages ("a string").
  std::string KindName() const;
};

/// Parses strict JSON. Throws ContentError naming `file` and the line on a syntax error.
ContentValue ParseJson(std::string_view text, const std::string& file);

/// Pretty-printed JSON, one member per line, indented by four blanks, members in order.
std::string WriteJson(const ContentValue& value);

}  // namespace engine
