/*
 * Turns JSON text into a tree of values and back. For reading, `ParseJson` runs the library's
 * event parser over an iterator that counts lines, and `Builder` hangs each value it is told of
 * into the tree. Iterator and builder share one `LinePosition`, which is how a value gets its line
 * without help from the library. For writing, the tree is copied into the library's ordered JSON
 * type and printed; lines and sources are not written.
 */
#include "engine/content/content_value.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iterator>

#include "engine/core/errors.h"

namespace engine {

ContentValue::ContentValue() = default;
ContentValue::ContentValue(const ContentValue&) = default;
ContentValue::ContentValue(ContentValue&&) noexcept = default;
ContentValue& ContentValue::operator=(const ContentValue&) = default;
ContentValue& ContentValue::operator=(ContentValue&&) noexcept = default;
ContentValue::~ContentValue() = default;

// Searches in member order and returns null when the key is absent. The pointer goes stale once a
// member is appended, as the vector may move its elements.
const ContentValue* ContentValue::Find(std::string_view key) const {
  for (const auto& [name, value] : members) {
    if (name == key) return &value;
  }
  return nullptr;
}

// Casting const away is allowed here because this overload runs only on a value that is not const.
ContentValue* ContentValue::Find(std::string_view key) { return const_cast<ContentValue*>(std::as_const(*this).Find(key)); }

// Replacing keeps the member's place in the order; a new key goes to the end. The returned
// reference lasts only until the next append.
ContentValue& ContentValue::Set(std::string key, ContentValue value) {
  if (ContentValue* existing = Find(key)) return *existing = std::move(value);
  members.emplace_back(std::move(key), std::move(value));
  return members.back().second;
}

ContentValue ContentValue::Bool(bool value) {
  ContentValue v;
  v.kind = Kind::Bool;
  v.boolean = value;
  return v;
}

ContentValue ContentValue::Int(std::int64_t value) {
  ContentValue v;
  v.kind = Kind::Int;
  v.integer = value;
  // The double is exact only up to 2^53: 9007199254740993 gives 9007199254740992 here, while
  // `integer` keeps every digit.
  v.number = static_cast<double>(value);
  return v;
}

ContentValue ContentValue::Float(double value) {
  ContentValue v;
  v.kind = Kind::Float;
  v.number = value;
  return v;
}

ContentValue ContentValue::String(std::string value) {
  ContentValue v;
  v.kind = Kind::String;
  v.text = std::move(value);
  return v;
}

ContentValue ContentValue::Array() {
  ContentValue v;
  v.kind = Kind::Array;
  return v;
}

ContentValue ContentValue::Object() {
  ContentValue v;
  v.kind = Kind::Object;
  return v;
}

std::string ContentValue::KindName() const {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "a bool";
    case Kind::Int: return "an integer";
    case Kind::Float: return "a number with a fraction";
    case Kind::String: return "a string";
    case Kind::Array: return "a list";
    case Kind::Object: return "an object";
  }
  return "?";
}

namespace {

struct LinePosition {
  int line = 1;       ///< the line the parser is reading
  int tokenLine = 1;  ///< the line of the last character read that was not white space
};

/// Walks the text for the parser and counts the lines it has passed. The parser reads one character past a
/// number, so a value takes the line of the last character that was not white space.
class LineCountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  // Copies of the iterator share the position, so the count goes on whichever copy the parser
  // advances.
  LineCountingIterator(const char* at, LinePosition* position) : at_(at), position_(position) {}
  reference operator*() const { return *at_; }
  LineCountingIterator& operator++() {
    if (*at_ == '\n') {
      ++position_->line;
    } else if (*at_ != ' ' && *at_ != '\t' && *at_ != '\r') {
      // For "12" followed by a line break, the parser must read the break to know the number has
      // ended. `line` is then 2 already, but `tokenLine` is still 1, the line of the number.
      position_->tokenLine = position_->line;
    }
    ++at_;
    return *this;
  }
  LineCountingIterator operator++(int) {
    LineCountingIterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const LineCountingIterator& a, const LineCountingIterator& b) { return a.at_ == b.at_; }

 private:
  const char* at_;
  LinePosition* position_;
};

// Receives the parser's events in text order. `stack_` holds the open arrays and objects,
// innermost last, and `keys_` holds a key until its value arrives. Problems in the text are thrown
// as ContentError out of the parser.
class Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  Builder(const std::string& file, const LinePosition* position) : file_(file), position_(position) {}

  bool null() override { return Add(ContentValue{}); }
  bool boolean(bool value) override { return Add(ContentValue::Bool(value)); }
  bool number_integer(number_integer_t value) override { return Add(ContentValue::Int(value)); }
  bool number_unsigned(number_unsigned_t value) override {
    // Integers that do not fit a signed 64-bit value become Float: 9223372036854775808 is one
    // above the limit, and an integer field will refuse it.
    if (value > static_cast<number_unsigned_t>(INT64_MAX)) return Add(ContentValue::Float(static_cast<double>(value)));
    return Add(ContentValue::Int(static_cast<std::int64_t>(value)));
  }
  bool number_float(number_float_t value, const string_t&) override { return Add(ContentValue::Float(value)); }
  bool string(string_t& value) override { return Add(ContentValue::String(std::move(value))); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(ContentValue::Object()); }
  bool key(string_t& key) override {
    keys_.push_back(std::move(key));
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(ContentValue::Array()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    // A message without that phrase is kept whole.
    std::string what = error.what();
    // The library's message starts with its own error code; keep only the description.
    if (std::size_t at = what.find("syntax error"); at != std::string::npos) what = what.substr(at);
    throw ContentError(file_, position_->tokenLine, "not valid JSON: " + what);
  }

  ContentValue Result() { return std::move(root_); }

 private:
  bool Add(ContentValue value) {
    // Set before the value is moved into its parent, since the duplicate check below reports this
    // line.
    value.line = position_->tokenLine;
    if (stack_.empty()) {
      root_ = std::move(value);
      return true;
    }
    ContentValue& parent = *stack_.back();
    if (parent.kind == ContentValue::Kind::Array) {
      parent.items.push_back(std::move(value));
      last_ = &parent.items.back();
    } else {
      // The key is taken off before a nested object can push its own keys, so the last key always
      // belongs to the value being added.
      std::string key = std::move(keys_.back());
      keys_.pop_back();
      // Without this check the second value would be stored but never found, because `Find`
      // returns the first match.
      if (parent.Find(key)) throw ContentError(file_, value.line, "the member \"" + key + "\" is given twice");
      parent.members.emplace_back(std::move(key), std::move(value));
      last_ = &parent.members.back().second;
    }
    return true;
  }
  bool Open(ContentValue value) {
    if (stack_.empty()) {
      value.line = position_->tokenLine;
      root_ = std::move(value);
      stack_.push_back(&root_);
      return true;
    }
    Add(std::move(value));
    // `last_` is the element's address inside its parent. It stays valid while on the stack,
    // because the parent gets no further elements until this one is closed.
    stack_.push_back(last_);
    return true;
  }
  bool Close() {
    stack_.pop_back();
    return true;
  }

  const std::string& file_;
  const LinePosition* position_;
  ContentValue root_;
  std::vector<ContentValue*> stack_;
  std::vector<std::string> keys_;
  ContentValue* last_ = nullptr;
};

nlohmann::ordered_json ToJson(const ContentValue& value) {
  switch (value.kind) {
    case ContentValue::Kind::Null: return nullptr;
    case ContentValue::Kind::Bool: return value.boolean;
    case ContentValue::Kind::Int: return value.integer;
    // JSON has no notation for infinity or NaN, so they are written as null.
    case ContentValue::Kind::Float: return std::isfinite(value.number) ? nlohmann::ordered_json(value.number) : nullptr;
    case ContentValue::Kind::String: return value.text;
    case ContentValue::Kind::Array: {
      nlohmann::ordered_json array = nlohmann::ordered_json::array();
      for (const ContentValue& item : value.items) array.push_back(ToJson(item));
      return array;
    }
    case ContentValue::Kind::Object: {
      // The ordered type keeps members as inserted; the library's default type would sort them by
      // key.
      nlohmann::ordered_json object = nlohmann::ordered_json::object();
      for (const auto& [key, member] : value.members) object[key] = ToJson(member);
      return object;
    }
  }
  return nullptr;
}

}  // namespace

ContentValue ParseJson(std::string_view text, const std::string& file) {
  LinePosition position;
  Builder builder(file, &position);
  LineCountingIterator begin(text.data(), &position), end(text.data() + text.size(), &position);
  // The last two arguments make text after the value an error and refuse comments. The returned
  // bool can be ignored because `parse_error` throws.
  nlohmann::json::sax_parse(begin, end, &builder, nlohmann::json::input_format_t::json, true, false);
  return builder.Result();
}

std::string WriteJson(const ContentValue& value) {
  // Bytes that are not valid UTF-8 are replaced by the replacement character; the library's
  // default would throw. Other non-ASCII text is written unescaped.
  return ToJson(value).dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace engine
