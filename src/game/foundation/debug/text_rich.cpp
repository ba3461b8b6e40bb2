/*
 * Holds a text with an optional colour name, colour and style, and writes it as rich-text markup.
 * The setters and the longer constructors raise a flag beside each value, and `ToString` reads
 * those flags to wrap the text from the inside out. `LowerCaseName` and `HexRgba` supply what goes
 * inside the colour tags.
 */
#include "game/foundation/debug/text_rich.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/content/describe.h"

namespace nelva {

void TextRich::Describe(engine::TypeBuilder<TextRich>& type) {
  type.Field("_text", &TextRich::_text)
      .Field("_textColorName", &TextRich::_textColorName)
      .Field("_color", &TextRich::_color)
      .Field("_textStyle", &TextRich::_textStyle)
      .Field("_logColorSetted", &TextRich::_logColorSetted)
      .Field("_colorSetted", &TextRich::_colorSetted)
      .Field("_styleSetted", &TextRich::_styleSetted);
}

TextRich::TextRich(std::string text) : _text(std::move(text)) {}

TextRich::TextRich(std::string text, ColorName colorName)
    : _text(std::move(text)), _textColorName(colorName), _logColorSetted(true) {}

TextRich::TextRich(std::string text, engine::Color color) : _text(std::move(text)), _color(color), _colorSetted(true) {}

TextRich::TextRich(std::string text, engine::Color color, Style style)
    : _text(std::move(text)), _color(color), _textStyle(style), _colorSetted(true), _styleSetted(true) {}

TextRich::TextRich(std::string text, ColorName colorName, Style style)
    : _text(std::move(text)), _textColorName(colorName), _textStyle(style), _logColorSetted(true), _styleSetted(true) {}

void TextRich::TextColorName(ColorName colorName) {
  _textColorName = colorName;
  _logColorSetted = true;
}

void TextRich::Color(engine::Color color) {
  _color = color;
  _colorSetted = true;
}

void TextRich::TextStyle(Style style) {
  _textStyle = style;
  _styleSetted = true;
}

// The name is tested by value, not by its flag: a piece built with `ColorName::None` has the flag
// raised but still counts as uncoloured, so a log line can give it the level colour.
bool TextRich::ColorSetted() const { return _textColorName != ColorName::None || _colorSetted; }

std::string TextRich::ToString() const {
  std::string text = _text;
  if (_logColorSetted && _textColorName != ColorName::None) {
    text = std::string("<color=") + LowerCaseName(_textColorName) + ">" + text + "</color>";
  }
  // With both colours set the name's tag ends up inside:
  // "<color=#FF0000FF><color=blue>Back</color></color>".
  if (_colorSetted) text = "<color=#" + HexRgba(_color) + ">" + text + "</color>";
  // Style goes outermost: bold maroon text gives "<b><color=maroon>Back</color></b>".
  if (_styleSetted) {
    switch (_textStyle) {
      case Style::Normal: break;
      case Style::Bold: text = "<b>" + text + "</b>"; break;
      case Style::Italics: text = "<i>" + text + "</i>"; break;
      case Style::BoldAndItalics: text = "<b><i>" + text + "</i></b>"; break;
    }
  }
  return text;
}

const char* LowerCaseName(TextRich::ColorName colorName) {
  // Indexed by the enum's value, so the order must follow `ColorName`: Maroon is 11 and finds
  // "maroon". A value past the end, or a negative one made huge by the cast, gives "none".
  static constexpr const char* kNames[] = {"none",   "black",     "blue", "brown",   "cyan",   "darkblue", "green",
                                           "grey",   "lightblue", "lime", "magenta", "maroon", "navy",     "olive",
                                           "orange", "purple",    "red",  "silver",  "teal",   "white",    "yellow"};
  const auto index = static_cast<std::size_t>(colorName);
  return index < std::size(kNames) ? kNames[index] : "none";
}

std::string HexRgba(engine::Color color) {
  auto byte = [](float channel) {
    // NaN is replaced first because `std::clamp` would let it through and `std::lround` has no
    // defined result for it. Rounding brings 235/255 back to 235, written as EB.
    return static_cast<unsigned>(std::lround(std::clamp(std::isnan(channel) ? 0.0f : channel, 0.0f, 1.0f) * 255.0f));
  };
  // Eight digits and the terminating null.
  char digits[9];
  std::snprintf(digits, sizeof digits, "%02X%02X%02X%02X", byte(color.x), byte(color.y), byte(color.z), byte(color.w));
  return digits;
}

}  // namespace nelva
