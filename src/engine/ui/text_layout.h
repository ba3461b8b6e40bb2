#pragma once
// Lays out and draws a text into a picture for the user interface: shaping in every script the game is
// translated into, line breaking by the text's language, right-to-left paragraphs, faces that stand in where
// the text's own has no glyph, the game's rich-text markup (text_markup.h), best fit and link hit tests.
//
// One TextLayout belongs to one text element and keeps the result of its last Update: laying out again only
// happens when an input changed, and every time it does the rebuild counters go up, so that a test can show
// an unchanged frame lays out nothing. Not thread-safe: use the text library from the main thread only.
//
// The picture covers the box: `width` x `height` pixels, rows from the top, with straight (not
// premultiplied) alpha as the quad batcher draws it. A box side of 0 is unbounded and takes the text's size.
// Positions (extents, hit tests) are pixels from the picture's top-left corner.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/image.h"
#include "engine/ui/text_font.h"

namespace engine {

enum class TextAlign {
  Natural,  ///< where the paragraph starts: left for left-to-right scripts, right for Arabic or Hebrew
  Left,
  Center,
  Right,
};

enum class TextVerticalAlign { Top, Middle, Bottom };

/// Everything a layout depends on; an unchanged value lays out nothing.
struct TextInput {
  std::string text;        ///< UTF-8; invalid bytes show as U+FFFD
  bool richText = false;   ///< read `text` as markup (text_markup.h); otherwise every character shows as written
  bool upperCase = false;  ///< show the text in capitals, as its language writes them (tags and link ids unchanged)
  TextFont font;
  float size = 16;          ///< pixels (the line's em size); with best fit the largest size tried
  Color color{1, 1, 1, 1};  ///< straight alpha; colour tags override the red, green and blue
  int width = 0;            ///< the box in pixels; 0 is unbounded
  int height = 0;
  TextAlign align = TextAlign::Natural;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  bool wrap = true;      ///< break lines that are wider than the box (only when the width is bounded)
  bool bestFit = false;  ///< shrink from `size` down to `minSize` until the text fits the box
  float minSize = 8;
  float lineSpacing = 1;    ///< times the face's own line height
  float letterSpacing = 0;  ///< pixels added between characters (shrinks with best fit)
  /// Typing: only the first this many characters show (a letter with its marks is one); -1 shows all. Lines
  /// break as for the whole text, so that nothing moves while it types.
  int visibleCharacters = -1;
  std::string language = "en";  ///< ISO code ("tr", "ar", "zh-Hant"): shaping, line breaks and CJK faces follow it

  bool operator==(const TextInput&) const = default;
};

struct TextRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

class TextLayout {
 public:
  TextLayout();
  ~TextLayout();
  TextLayout(TextLayout&&) noexcept;
  TextLayout& operator=(TextLayout&&) noexcept;

  /// Lays out and draws `input` unless it equals the last one. True when it laid out again.
  bool Update(const TextInput& input);

  const Image& Picture() const { return image_; }
  /// The size used after best fit (the input's size without it).
  float UsedSize() const { return usedSize_; }
  /// The pixels that glyphs touch, and the boxes of the lines as the face's metrics give them.
  TextRect InkExtents() const { return ink_; }
  TextRect LogicalExtents() const { return logical_; }
  int LineCount() const { return lines_; }
  /// Characters no installed face has a glyph for: they show as boxes.
  int UnknownGlyphs() const { return unknownGlyphs_; }
  /// Characters as typing counts them: letters with their marks, emoji sequences and CR LF count one each.
  int CharacterCount() const { return characters_; }
  /// Whether the text fits the box at the used size (false: cut at the box's edges).
  bool Fits() const { return fits_; }

  /// The families the glyphs came from, in order of first use: which faces stood in for the text's own.
  std::vector<std::string> UsedFamilies() const;

  /// The id of the link whose characters lie under `point` (pixels from the picture's top-left); empty when
  /// there is none.
  std::string LinkAt(Vector2 point) const;

  /// Times this layout laid out; all layouts' together since the program started.
  std::uint64_t Rebuilds() const { return rebuilds_; }
  static std::uint64_t TotalRebuilds();

 private:
  struct State;
  std::unique_ptr<State> state_;  ///< the text library's layout and the links; null before the first Update
  Image image_;
  float usedSize_ = 0;
  TextRect ink_;
  TextRect logical_;
  int lines_ = 0;
  int unknownGlyphs_ = 0;
  int characters_ = 0;
  bool fits_ = true;
  std::uint64_t rebuilds_ = 0;
};

}  // namespace engine
