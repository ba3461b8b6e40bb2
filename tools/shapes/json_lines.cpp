/*
 * Parses JSON text into a JsonDocument and records the line of every value as it goes.
 * CountingIterator feeds characters to the parser and keeps a shared LineCounter up to date;
 * LineSax receives the parser's events, builds the tree and reads the counter for each key and
 * value. Lines are stored under JSON pointers, so line_of and fail can later turn a pointer into a
 * place in the text.
 */
#include "json_lines.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace nelva::shapes {
namespace {

// nlohmann's parser tells no position to a SAX handler; this iterator counts lines as the lexer reads, which does.
// The lexer reads one character past a number before it is handed over, so the line is that of the last character
// read, and a newline counts only once the character after it is read.
struct LineCounter {
  int line_of_next = 1;
  int line_of_last = 1;
};

class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  // The counter is pointed to and not held, because the parser copies iterators and every copy
  // must advance the same count.
  CountingIterator(const char* at, LineCounter* counter) : at_(at), counter_(counter) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    // Taken before the newline test, so a newline belongs to the line it ends. For "1\n2",
    // line_of_last is 1 after the newline is read and 2 after the "2".
    counter_->line_of_last = counter_->line_of_next;
    if (*at_ == '\n') ++counter_->line_of_next;
    ++at_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  LineCounter* counter_;
};

// Builds the document and notes the line of each value under its JSON pointer.
class LineSax : public nlohmann::json_sax<nlohmann::json> {
 public:
  LineSax(JsonDocument& document, const LineCounter& counter) : document_(document), counter_(counter) {}

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t&) override { return add(value); }
  bool string(string_t& value) override { return add(value); }
  bool binary(binary_t&) override { return add(nullptr); }
  bool start_object(std::size_t) override { return open(nlohmann::json::object()); }
  bool start_array(std::size_t) override { return open(nlohmann::json::array()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& value) override {
    key_ = value;
    // Recorded at the key; place() keeps an entry it finds, so a value that starts below its key
    // is still reported at the key.
    document_.lines[child_pointer()] = counter_.line_of_last;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    std::string message = error.what();
    // nlohmann prefixes its own location ("[json.exception.parse_error.101] parse error at line 3, column 4: ").
    if (auto colon = message.find(": "); colon != std::string::npos) message = message.substr(colon + 2);
    // Throwing here means parse_json never returns a half-built document.
    throw RecipeError(document_.file + ":" + std::to_string(counter_.line_of_last) + ": not JSON: " + message);
  }

 private:
  // A container that has begun but not ended. `value` points into the tree and stays valid because
  // nothing is added to a parent until its open child is closed.
  struct Open {
    nlohmann::json* value;
    std::string pointer;
  };

  // Escapes a key for a JSON pointer: "a/b" becomes "a~1b", so line_of cannot cut a key in two at
  // its slash.
  static std::string escape(const std::string& key) {
    std::string out;
    for (char c : key) {
      if (c == '~')
        out += "~0";
      else if (c == '/')
        out += "~1";
      else
        out += c;
    }
    return out;
  }

  std::string child_pointer() const {
    if (stack_.empty()) return "";
    const Open& top = stack_.back();
    // The array's size is the index of the element about to be added, so the pointer must be taken
    // before place() adds it.
    if (top.value->is_array()) return top.pointer + "/" + std::to_string(top.value->size());
    return top.pointer + "/" + escape(key_);
  }

  nlohmann::json* place(nlohmann::json value) {
    std::string pointer = child_pointer();
    if (!document_.lines.contains(pointer)) document_.lines[pointer] = counter_.line_of_last;
    if (stack_.empty()) {
      document_.root = std::move(value);
      return &document_.root;
    }
    nlohmann::json& parent = *stack_.back().value;
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    parent[key_] = std::move(value);
    return &parent[key_];
  }

  bool add(nlohmann::json value) {
    place(std::move(value));
    return true;
  }
  bool open(nlohmann::json value) {
    std::string pointer = child_pointer();
    stack_.push_back({place(std::move(value)), pointer});
    return true;
  }
  bool close() {
    stack_.pop_back();
    return true;
  }

  JsonDocument& document_;
  const LineCounter& counter_;
  std::vector<Open> stack_;
  std::string key_;
};

}  // namespace

int JsonDocument::line_of(const std::string& pointer) const {
  std::string at = pointer;
  // Drops the last segment until an entry is found: a missing "/parts/3/size" falls back to
  // "/parts/3".
  while (true) {
    if (auto found = lines.find(at); found != lines.end()) return found->second;
    auto slash = at.rfind('/');
    if (slash == std::string::npos) return 1;
    at = at.substr(0, slash);
  }
}

void JsonDocument::fail(const std::string& pointer, const std::string& message) const {
  throw RecipeError(file + ":" + std::to_string(line_of(pointer)) + ": " + message);
}

JsonDocument parse_json(const std::string& text, const std::string& file) {
  JsonDocument document;
  document.file = file;
  LineCounter counter;
  LineSax sax(document, counter);
  CountingIterator begin(text.data(), &counter);
  CountingIterator end(text.data() + text.size(), &counter);
  // The result can be ignored: every handler returns true, and a parse error leaves by exception.
  nlohmann::json::sax_parse(begin, end, &sax);
  return document;
}

JsonDocument read_json_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecipeError(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return parse_json(text.str(), path);
}

}  // namespace nelva::shapes
