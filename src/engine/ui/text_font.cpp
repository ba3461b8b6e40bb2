/*
 * Turns a font asset and a language into what Pango is asked for: a face, an ordered family list
 * and a weight. The functions share no state and can be called in any order.
 */
#include "engine/ui/text_font.h"

#include <pango/pango.h>

#include <algorithm>
#include <array>

#include "engine/ui/font.h"

namespace engine {

TextFont TextFontOf(const Font* font) {
  TextFont face;
  if (font == nullptr) return face;
  if (!font->family.empty()) face.family = font->family;
  face.weight = font->weight;
  face.italic = font->italic;
  return face;
}

std::string FontFallbackList(std::string_view family, std::string_view language) {
  // Chinese written in Taiwan, Hong Kong and Macau is Traditional unless the code says otherwise.
  const bool traditional = language.starts_with("zh") &&
                           (language.find("Hant") != std::string_view::npos || language.find("TW") != std::string_view::npos ||
                            language.find("HK") != std::string_view::npos || language.find("MO") != std::string_view::npos);
  std::array<std::string_view, 4> cjk = {"Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans CJK TC"};
  std::string_view first = "Noto Sans CJK JP";
  if (language.starts_with("ko")) first = "Noto Sans CJK KR";
  if (language.starts_with("zh")) first = traditional ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
  // Rotating keeps all four families and their circular order: "ko" gives KR, SC, TC, JP. `first`
  // must match an array entry exactly, or nothing moves.
  std::rotate(cjk.begin(), std::find(cjk.begin(), cjk.end(), first), cjk.end());

  std::string list(family.empty() ? kDefaultFontFamily : family);
  for (std::string_view fallback :
       {"Noto Sans", "Noto Sans Arabic", "Noto Sans Devanagari", "Noto Sans Hebrew", "Noto Sans Thai", "Noto Sans Bengali"}) {
    list += ',';
    list += fallback;
  }
  // These come last because they hold Latin letters too, which the families before them should
  // supply.
  for (std::string_view fallback : cjk) {
    list += ',';
    list += fallback;
  }
  return list;
}

int TextLibraryWeight(int weight) {
  switch (weight) {
    case 400: return PANGO_WEIGHT_NORMAL;
    case 600: return PANGO_WEIGHT_SEMIBOLD;
    case 700: return PANGO_WEIGHT_BOLD;
    // Weights within the range pass through unchanged, 500 as 500; 50 becomes 100 and 1200 becomes
    // 1000.
    default: return std::clamp(weight, static_cast<int>(PANGO_WEIGHT_THIN), static_cast<int>(PANGO_WEIGHT_ULTRAHEAVY));
  }
}

}  // namespace engine
