#pragma once
// The game's small rich-text markup, read into plain text and styled byte ranges. Tags:
//   <b>…</b>  <i>…</i>  <color=#RRGGBB>…</color>  <size=N>…</size> (N pixels)  <link=ID>…</link>
//   <noparse>…</noparse>  (everything inside is shown as written)
// Anything else, a misspelt or unclosed tag, a stray '<' or '&', is text and shows as written, so that no
// string can reach the text library as its own markup. A tag left open runs to the end. Plain values.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextSpan {
  enum class Kind { Bold, Italic, Color, Size, Link };
  Kind kind = Kind::Bold;
  std::size_t start = 0;  ///< byte offsets into RichText::text, end exclusive
  std::size_t end = 0;
  std::uint32_t rgb = 0;  ///< Color: 0xRRGGBB
  float size = 0;         ///< Size: pixels
  std::string link;       ///< Link: the id

  bool operator==(const TextSpan&) const = default;
};

struct RichText {
  std::string text;             ///< what is shown, tags removed
  std::vector<TextSpan> spans;  ///< in the order their tags opened
};

RichText ParseRichText(std::string_view markup);
/// `plain` made safe to put inside markup: it shows exactly as written, whatever tags it holds.
std::string EscapeRichText(std::string_view plain);

}  // namespace engine
