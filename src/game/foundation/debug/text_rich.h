#pragma once
// One piece of a debug line with its rich-text markup: a named colour, a colour of its own, a style. Each is
// written only when it has been set, so a piece made from text alone prints as that text.
//
//   TextRich("Back", TextRich::ColorName::Maroon).ToString()   // "<color=maroon>Back</color>"

#include <array>
#include <string>

#include "engine/content/describe.h"
#include "engine/core/maths.h"

namespace nelva {

class TextRich {
 public:
  enum class ColorName {
    None = 0,
    Black,
    Blue,
    Brown,
    Cyan,
    Darkblue,
    Green,
    Grey,
    Lightblue,
    Lime,
    Magenta,
    Maroon,
    Navy,
    Olive,
    Orange,
    Purple,
    Red,
    Silver,
    Teal,
    White,
    Yellow,
  };
  enum class Style { Normal = 0, Bold = 1, Italics = 2, BoldAndItalics = 3 };

  static void Describe(engine::TypeBuilder<TextRich>& type);

  TextRich() = default;
  explicit TextRich(std::string text);
  TextRich(std::string text, ColorName colorName);
  TextRich(std::string text, engine::Color color);
  TextRich(std::string text, engine::Color color, Style style);
  TextRich(std::string text, ColorName colorName, Style style);

  const std::string& Text() const { return _text; }
  ColorName TextColorName() const { return _textColorName; }
  void TextColorName(ColorName colorName);
  engine::Color Color() const { return _color; }
  void Color(engine::Color color);
  Style TextStyle() const { return _textStyle; }
  void TextStyle(Style style);
  /// It has a colour name other than None, or a colour of its own.
  bool ColorSetted() const;

  /// The text wrapped in its colour-name tag, then its colour tag, then its style tags.
  std::string ToString() const;

  std::string _text;
  ColorName _textColorName = ColorName::None;
  engine::Color _color{0, 0, 0, 0};
  Style _textStyle = Style::Normal;
  bool _logColorSetted = false;
  bool _colorSetted = false;
  bool _styleSetted = false;
};

/// The name as the markup writes it: lower case ("darkblue").
const char* LowerCaseName(TextRich::ColorName colorName);
/// Eight upper-case hexadecimal digits, RRGGBBAA, each channel clamped to [0, 1].
std::string HexRgba(engine::Color color);

constexpr std::array<engine::EnumName, 21> EnumNames(TextRich::ColorName) {
  return {{{"None", 0},    {"Black", 1},     {"Blue", 2}, {"Brown", 3},    {"Cyan", 4},    {"Darkblue", 5}, {"Green", 6},
           {"Grey", 7},    {"Lightblue", 8}, {"Lime", 9}, {"Magenta", 10}, {"Maroon", 11}, {"Navy", 12},    {"Olive", 13},
           {"Orange", 14}, {"Purple", 15},   {"Red", 16}, {"Silver", 17},  {"Teal", 18},   {"White", 19},   {"Yellow", 20}}};
}
constexpr std::array<engine::EnumName, 4> EnumNames(TextRich::Style) {
  return {{{"Normal", 0}, {"Bold", 1}, {"Italics", 2}, {"BoldAndItalics", 3}}};
}

}  // namespace nelva
