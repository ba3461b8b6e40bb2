/*
 * Turns a marked-up string into plain text plus byte ranges that carry the styling, and wraps
 * plain text so that it comes through that reading unchanged. The parser copies ordinary bytes and
 * hands a '<' outside a no-parse region to a tag reader, which either recognises a whole tag or
 * declines. A declined '<' is copied as text and reading goes on at the next byte, so malformed
 * input is shown, not reported. Span offsets count bytes of the output text, not of the markup.
 */
#include "engine/ui/text_markup.h"

#include <charconv>
#include <optional>

namespace engine {

namespace {

constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";

struct Tag {
  bool closing = false;
  TextSpan span;
  std::size_t length = 0;  ///< bytes of markup the tag takes
};

// Takes '#' and exactly six hex digits. from_chars stops at the first other character, so the
// check of its end refuses #12G456, where it stops after 12.
std::optional<std::uint32_t> ParseRgb(std::string_view value) {
  if (value.size() != 7 || value[0] != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  const auto [end, error] = std::from_chars(value.data() + 1, value.data() + 7, rgb, 16);
  if (error != std::errc() || end != value.data() + 7) return std::nullopt;
  return rgb;
}

std::optional<float> ParseSize(std::string_view value) {
  float size = 0;
  // The whole value must be a number: 20px stops at the p and is refused. Written as !(size > 0),
  // the test below also refuses NaN, for which size <= 0 would be false.
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  // A size beyond any screen would only make the text library allocate without end.
  if (error != std::errc() || end != value.data() + value.size() || !(size > 0) || size > 1000) return std::nullopt;
  return size;
}

/// The tag starting at markup[0] == '<', or nothing when it is not one of ours.
std::optional<Tag> ReadTag(std::string_view markup) {
  // The first '>' ends the tag even inside quotes, so a link id cannot hold one.
  const std::size_t close = markup.find('>');
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view body = markup.substr(1, close - 1);
  Tag tag;
  tag.length = close + 1;
  if (body.starts_with('/')) {
    tag.closing = true;
    body.remove_prefix(1);
  }
  std::string_view name = body;
  std::string_view value;
  const std::size_t equals = body.find('=');
  if (equals != std::string_view::npos) {
    name = body.substr(0, equals);
    value = body.substr(equals + 1);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  }
  const bool hasValue = equals != std::string_view::npos;
  if (tag.closing && hasValue) return std::nullopt;
  using Kind = TextSpan::Kind;
  if (name == "b" && !hasValue) {
    tag.span.kind = Kind::Bold;
  } else if (name == "i" && !hasValue) {
    tag.span.kind = Kind::Italic;
  } else if (name == "color") {
    tag.span.kind = Kind::Color;
    if (!tag.closing) {
      const auto rgb = ParseRgb(value);
      if (!rgb) return std::nullopt;
      tag.span.rgb = *rgb;
    }
  } else if (name == "size") {
    tag.span.kind = Kind::Size;
    if (!tag.closing) {
      const auto size = ParseSize(value);
      if (!size) return std::nullopt;
      tag.span.size = *size;
    }
  } else if (name == "link") {
    tag.span.kind = Kind::Link;
    if (!tag.closing) {
      // A '<' in the id suggests an unfinished link tag running on into the next tag; refusing it
      // leaves that next tag to be read by itself.
      if (value.empty() || value.find('<') != std::string_view::npos) return std::nullopt;
      tag.span.link = std::string(value);
    }
  } else {
    return std::nullopt;
  }
  return tag;
}

}  // namespace

RichText ParseRichText(std::string_view markup) {
  RichText result;
  result.text.reserve(markup.size());
  // Kept as indices because result.spans may move its elements as it grows.
  std::vector<std::size_t> open;  // indices into result.spans of tags not yet closed
  std::size_t i = 0;
  while (i < markup.size()) {
    const char c = markup[i];
    if (c != '<') {
      result.text += c;
      ++i;
      continue;
    }
    const std::string_view rest = markup.substr(i);
    if (rest.starts_with(kNoParseOpen)) {
      const std::size_t from = i + kNoParseOpen.size();
      const std::size_t to = markup.find(kNoParseClose, from);
      result.text += markup.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from);
      i = to == std::string_view::npos ? markup.size() : to + kNoParseClose.size();
      continue;
    }
    std::optional<Tag> tag = ReadTag(rest);
    if (tag && tag->closing) {
      // Closes the latest open tag of its kind; one that closes nothing is text.
      auto it = open.rbegin();
      while (it != open.rend() && result.spans[*it].kind != tag->span.kind) ++it;
      if (it == open.rend()) {
        tag.reset();
      } else {
        // Kinds close independently, so ranges may overlap: bold opened at 0 and closed at 2, with
        // italic opened at 1 and closed at 3, gives [0, 2) and [1, 3).
        result.spans[*it].end = result.text.size();
        // base() of a reverse iterator points one past its element, so the next iterator's base is
        // the one that erases the element itself.
        open.erase(std::next(it).base());
      }
    } else if (tag) {
      tag->span.start = result.text.size();
      open.push_back(result.spans.size());
      result.spans.push_back(std::move(tag->span));
    }
    if (tag) {
      i += tag->length;
    } else {
      result.text += c;
      ++i;
    }
  }
  for (std::size_t index : open) result.spans[index].end = result.text.size();
  return result;
}

std::string EscapeRichText(std::string_view plain) {
  // Inside <noparse> only its own closing tag means anything. One in the text is split: the region closes
  // just after its '<' and reopens before the rest of it.
  std::string escaped(kNoParseOpen);
  // With the closing tag between a and b, the first region holds a and '<', the second holds
  // /noparse> and b; read back, the two join into the original. Searching again from at + 1 moves
  // past the '<' already written.
  std::size_t from = 0;
  for (std::size_t at = plain.find(kNoParseClose); at != std::string_view::npos; at = plain.find(kNoParseClose, from)) {
    escaped += plain.substr(from, at + 1 - from);
    escaped += kNoParseClose;
    escaped += kNoParseOpen;
    from = at + 1;
  }
  escaped += plain.substr(from);
  escaped += kNoParseClose;
  return escaped;
}

}  // namespace engine
