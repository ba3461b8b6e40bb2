#pragma once
// Which faces text is drawn in: the face a Font asset names, and the families that stand in for it where it
// has no glyph (Comfortaa has Latin, Cyrillic and Greek only). Plain values and free functions; the font
// asset may be null, which means the game's own face.

#include <string>
#include <string_view>

namespace engine {

class Font;

/// The game's own face, used when a text names none.
inline constexpr std::string_view kDefaultFontFamily = "Comfortaa";

struct TextFont {
  std::string family{kDefaultFontFamily};
  int weight = 400;  ///< CSS-like: 400 regular, 600 semibold, 700 bold
  bool italic = false;

  bool operator==(const TextFont&) const = default;
};

/// The face `font` names; null or an empty family gives the game's own face in the asset's weight.
TextFont TextFontOf(const Font* font);

/// The comma-separated list of families to ask for: `family` first, then the fallbacks for every script the
/// game is translated into. Han characters look different in Japanese, Korean and the two Chinese scripts,
/// so the CJK family that matches `language` (an ISO code such as "ja", "zh-Hant", "ko") comes first.
std::string FontFallbackList(std::string_view family, std::string_view language);

/// The text library's weight for a CSS-like one: 400, 600 and 700 map to regular, semibold and bold exactly,
/// others to the nearest weight it knows, within 100 (thin) to 1000 (ultra heavy).
int TextLibraryWeight(int weight);

/// Whether a family of that name is installed (exactly, not a stand-in).
bool FontFamilyInstalled(std::string_view family);

}  // namespace engine
