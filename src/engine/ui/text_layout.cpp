#include "engine/ui/text_layout.h"

#include <cairo.h>
#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/text_case.h"
#include "engine/ui/text_markup.h"

namespace engine {

namespace {

std::atomic<std::uint64_t> totalRebuilds{0};

// Larger pictures than a phone screen in both directions only come from a mistake (a size of 1000 in an
// unbounded box); they would take a lot of memory for nothing.
constexpr int kMaxPictureSide = 4096;

/// One font map for the run: it holds fontconfig's view of the installed faces and its glyph caches, which
/// live until the process ends anyway.
PangoFontMap* FontMap() {
  static PangoFontMap* const map = pango_cairo_font_map_new();
  return map;
}

/// Says once for each face that is not installed, since the text library quietly draws another in its place.
void WarnIfNotInstalled(std::string_view family) {
  static std::set<std::string, std::less<>> checked;
  if (family.empty() || !checked.emplace(family).second) return;
  PangoFontFamily** families = nullptr;
  int count = 0;
  pango_font_map_list_families(FontMap(), &families, &count);
  bool installed = false;
  for (int i = 0; i < count && !installed; ++i) {
    installed = g_ascii_strcasecmp(pango_font_family_get_name(families[i]), std::string(family).c_str()) == 0;
  }
  g_free(families);
  if (!installed) Log::Warning("the font {} is not installed: its texts are drawn in another face", family);
}

struct Link {
  int start = 0;  ///< byte range in the laid-out text
  int end = 0;
  std::string id;
};

double Units(int pangoUnits) { return static_cast<double>(pangoUnits) / PANGO_SCALE; }

}  // namespace

struct TextLayout::State {
  PangoContext* context = nullptr;
  PangoLayout* layout = nullptr;
  TextInput input;
  std::vector<Link> links;
  double originX = 0;  ///< where the layout's top-left lies in the picture
  double originY = 0;

  State() {
    context = pango_font_map_create_context(FontMap());
    // Text is drawn once and then scaled with the user interface: outlines unhinted, grey antialiasing
    // (sub-pixel colours would fringe once scaled or rotated), positions not rounded to whole pixels.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    layout = pango_layout_new(context);
  }
  ~State() {
    g_object_unref(layout);
    g_object_unref(context);
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;
};

TextLayout::TextLayout() = default;
TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

std::uint64_t TextLayout::TotalRebuilds() { return totalRebuilds.load(std::memory_order_relaxed); }

namespace {

/// Upper-cases the shown text piece by piece between the tags' edges, so that the ranges move with their letters.
void UpperCaseShown(RichText& rich, std::string_view language) {
  std::vector<std::size_t> cuts = {0, rich.text.size()};
  for (const TextSpan& span : rich.spans) {
    cuts.push_back(span.start);
    cuts.push_back(span.end);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  std::vector<std::size_t> moved(cuts.size());
  std::string upper;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    moved[i] = upper.size();
    upper += UpperCase(std::string_view(rich.text).substr(cuts[i], cuts[i + 1] - cuts[i]), language);
  }
  moved.back() = upper.size();
  const auto move = [&](std::size_t offset) { return moved[std::lower_bound(cuts.begin(), cuts.end(), offset) - cuts.begin()]; };
  for (TextSpan& span : rich.spans) {
    span.start = move(span.start);
    span.end = move(span.end);
  }
  rich.text = std::move(upper);
}

/// The byte ranges of the words of a text written letter by letter, as Japanese is shown to young readers: one blank
/// after each letter ("{", "}" and "0" excepted), and words apart by longer gaps, a line's end, or a blank after a
/// comma or a full stop. A line may break only between such words; a run that is not spaced letter by letter
/// breaks as the language's rules say.
std::vector<std::pair<std::size_t, std::size_t>> LetterSpacedWords(std::string_view text) {
  std::vector<std::pair<std::size_t, std::size_t>> words;
  std::size_t start = 0;
  bool spaced = true;     // every letter so far in the run is followed by one blank
  bool blanks = false;    // the run has a blank between letters at all
  std::string_view last;  // the last letter of the run, and whether a blank follows it
  bool lastBlank = false;
  const auto close = [&](std::size_t end) {
    if (spaced && blanks && end > start) words.emplace_back(start, end);
    spaced = true;
    blanks = false;
    last = {};
    lastBlank = false;
  };
  for (std::size_t at = 0; at < text.size();) {
    const char* next = g_utf8_next_char(text.data() + at);
    const auto length = static_cast<std::size_t>(next - (text.data() + at));
    const std::string_view character = text.substr(at, length);
    if (character == " ") {
      if (last.empty() || lastBlank || last == "\u3001" || last == "\u3002" || last == "\uff01" || last == "\uff1f") {
        // a second blank, or one after a comma or a full stop: a gap between words
        if (!last.empty()) close(at - (lastBlank ? 1 : 0));
        start = at + 1;
      } else {
        lastBlank = true;
      }
    } else if (character == "\n") {
      close(at);
      start = at + 1;
    } else {
      if (!last.empty()) {
        if (lastBlank) {
          blanks = true;
        } else if (last != "{" && last != "}" && last != "0") {
          spaced = false;
        }
      }
      last = character;
      lastBlank = false;
    }
    at += length;
  }
  close(text.size() - (lastBlank ? 1 : 0));
  return words;
}

/// The byte ranges of the words of a text written word by word, as Japanese is also shown to young readers: a blank
/// between words and none inside one. A line may break only at a blank or after a comma, a full stop, "!" or "?". A
/// text with no blank after a letter beyond Latin and before another is not spaced so: it breaks as the language says.
std::vector<std::pair<std::size_t, std::size_t>> WordSpacedWords(std::string_view text) {
  std::vector<std::pair<std::size_t, std::size_t>> words;
  bool spaced = false;     // a blank stands between two letters beyond Latin
  bool wideBlank = false;  // the last character was a blank after such a letter
  bool lastWide = false;
  std::size_t start = 0;
  const auto close = [&](std::size_t end) {
    if (end > start) words.emplace_back(start, end);
  };
  for (std::size_t at = 0; at < text.size();) {
    const char* next = g_utf8_next_char(text.data() + at);
    const auto length = static_cast<std::size_t>(next - (text.data() + at));
    const std::string_view character = text.substr(at, length);
    if (character == " " || character == "\n") {
      close(at);
      start = at + length;
      wideBlank = lastWide && character == " ";
      lastWide = false;
    } else {
      lastWide = static_cast<unsigned char>(character[0]) >= 0x80;
      if (wideBlank && lastWide) spaced = true;
      wideBlank = false;
      if (character == "\u3001" || character == "\u3002" || character == "\uff01" || character == "\uff1f") {
        close(at + length);
        start = at + length;
      }
    }
    at += length;
  }
  close(text.size());
  if (!spaced) words.clear();
  return words;
}

void ApplyFont(PangoLayout* layout, const TextInput& input, const RichText& rich, float size) {
  PangoFontDescription* font = pango_font_description_new();
  WarnIfNotInstalled(input.font.family.empty() ? kDefaultFontFamily : std::string_view(input.font.family));
  const std::string families = FontFallbackList(input.font.family, input.language);
  pango_font_description_set_family(font, families.c_str());
  pango_font_description_set_weight(font, static_cast<PangoWeight>(TextLibraryWeight(input.font.weight)));
  pango_font_description_set_style(font, input.font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  // Attributes are made from the parsed markup directly: no text of the game's ever goes through the text
  // library's own markup parser, so nothing in it can be read as that markup.
  PangoAttrList* attributes = pango_attr_list_new();
  const float scale = size / std::max(input.size, 1.0f);  // best fit shrinks sized runs with the rest
  for (const TextSpan& span : rich.spans) {
    PangoAttribute* attribute = nullptr;
    switch (span.kind) {
      case TextSpan::Kind::Bold: attribute = pango_attr_weight_new(PANGO_WEIGHT_BOLD); break;
      case TextSpan::Kind::Italic: attribute = pango_attr_style_new(PANGO_STYLE_ITALIC); break;
      case TextSpan::Kind::Color:
        attribute = pango_attr_foreground_new(static_cast<guint16>(((span.rgb >> 16) & 0xFF) * 257),
                                              static_cast<guint16>(((span.rgb >> 8) & 0xFF) * 257),
                                              static_cast<guint16>((span.rgb & 0xFF) * 257));
        break;
      case TextSpan::Kind::Size:
        attribute = pango_attr_size_new_absolute(static_cast<int>(std::lround(span.size * scale * PANGO_SCALE)));
        break;
      case TextSpan::Kind::Link: break;
    }
    if (attribute == nullptr || span.start == span.end) {
      if (attribute != nullptr) pango_attribute_destroy(attribute);
      continue;
    }
    attribute->start_index = static_cast<guint>(span.start);
    attribute->end_index = static_cast<guint>(span.end);
    pango_attr_list_insert(attributes, attribute);
  }
  if (input.language.starts_with("ja")) {
    for (const auto& words : {LetterSpacedWords(rich.text), WordSpacedWords(rich.text)}) {
      for (const auto& [start, end] : words) {
        PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
        whole->start_index = static_cast<guint>(start);
        whole->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attributes, whole);
      }
    }
  }
  if (input.letterSpacing != 0) {
    pango_attr_list_insert(
        attributes, pango_attr_letter_spacing_new(static_cast<int>(std::lround(input.letterSpacing * scale * PANGO_SCALE))));
  }
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
}

/// The characters typing counts, and the byte where the first `visible` of them end (-1: all).
std::pair<int, int> TypedCharacters(PangoLayout* layout, int visible) {
  const char* text = pango_layout_get_text(layout);
  int count = 0;
  const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout, &count);
  int characters = 0;
  int end = -1;
  // A cursor may stand only between whole characters, never between a letter and its marks.
  for (int i = 1; i < count; ++i) {
    if (!attributes[i].is_cursor_position) continue;
    if (++characters == visible) end = static_cast<int>(g_utf8_offset_to_pointer(text, i) - text);
  }
  if (visible == 0) end = 0;
  return {characters, end};
}

/// Whether a line starts where no line may break: a word too long for the box, cut between its letters.
bool BreaksInsideWord(PangoLayout* layout) {
  const char* text = pango_layout_get_text(layout);
  int count = 0;
  const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout, &count);
  for (GSList* lines = pango_layout_get_lines_readonly(layout); lines != nullptr; lines = lines->next) {
    const auto* line = static_cast<const PangoLayoutLine*>(lines->data);
    if (line->start_index == 0) continue;
    const auto character = static_cast<int>(g_utf8_pointer_to_offset(text, text + line->start_index));
    if (character < count && !attributes[character].is_line_break && !attributes[character].is_mandatory_break) {
      return true;
    }
  }
  return false;
}

/// Whether the laid-out text lies within the box, every line and every word whole.
bool FitsBox(PangoLayout* layout, const TextInput& input) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  // A quarter pixel of slack: sizes in whole units round up now and then.
  const int slack = PANGO_SCALE / 4;
  if (input.width > 0 && (logical.x < -slack || logical.x + logical.width > input.width * PANGO_SCALE + slack)) return false;
  if (input.height > 0 && logical.height > input.height * PANGO_SCALE + slack) return false;
  return input.width <= 0 || !BreaksInsideWord(layout);
}

}  // namespace

bool TextLayout::Update(const TextInput& input) {
  if (state_ && state_->input == input) return false;
  if (!state_) state_ = std::make_unique<State>();
  State& state = *state_;
  state.input = input;
  ++rebuilds_;
  totalRebuilds.fetch_add(1, std::memory_order_relaxed);

  // The text library wants valid UTF-8; bytes that are not become U+FFFD before any offset is counted.
  gchar* valid = g_utf8_make_valid(input.text.data(), static_cast<gssize>(input.text.size()));
  RichText rich = input.richText ? ParseRichText(valid) : RichText{valid, {}};
  g_free(valid);
  if (input.upperCase) UpperCaseShown(rich, input.language);

  PangoLayout* layout = state.layout;
  pango_context_set_language(state.context, pango_language_from_string(input.language.c_str()));
  // The layout decides each paragraph's direction from its first strong letter, and swaps left and right for
  // paragraphs that run against the context's direction. With a left-to-right context "left" is where each
  // paragraph starts; with the text's own direction, left and right are the box's sides.
  pango_context_set_base_dir(state.context, PANGO_DIRECTION_LTR);
  pango_layout_context_changed(layout);
  pango_layout_set_auto_dir(layout, TRUE);
  pango_layout_set_text(layout, rich.text.data(), static_cast<int>(rich.text.size()));
  const auto* first = static_cast<const PangoLayoutLine*>(pango_layout_get_lines_readonly(layout)->data);
  const bool rightToLeft = first->resolved_dir == PANGO_DIRECTION_RTL;
  if (input.align != TextAlign::Natural && rightToLeft) {
    pango_context_set_base_dir(state.context, PANGO_DIRECTION_RTL);
    pango_layout_context_changed(layout);
  }

  const bool wrapped = input.wrap && input.width > 0;
  pango_layout_set_width(layout, wrapped ? input.width * PANGO_SCALE : -1);
  // A word wider than the box is broken between letters rather than cut off at the box's edge; best fit
  // counts that as not fitting, and shrinks until every word is whole.
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  PangoAlignment alignment = PANGO_ALIGN_LEFT;
  if (input.align == TextAlign::Center) alignment = PANGO_ALIGN_CENTER;
  if (input.align == TextAlign::Right) alignment = PANGO_ALIGN_RIGHT;
  pango_layout_set_alignment(layout, alignment);
  pango_layout_set_line_spacing(layout, input.lineSpacing == 1 ? 0.0f : std::max(input.lineSpacing, 0.0f));

  const float maxSize = std::max(input.size, 1.0f);
  float size = maxSize;
  ApplyFont(layout, input, rich, size);
  fits_ = FitsBox(layout, input);
  if (!fits_ && input.bestFit) {
    // The largest size, in half pixels, that fits: sizes that fit are all smaller than those that don't.
    int low = static_cast<int>(std::ceil(std::clamp(input.minSize, 1.0f, maxSize) * 2));
    int high = static_cast<int>(std::floor(maxSize * 2)) - 1;
    int best = low;
    bool any = false;
    while (low <= high) {
      const int middle = (low + high) / 2;
      ApplyFont(layout, input, rich, middle / 2.0f);
      if (FitsBox(layout, input)) {
        best = middle;
        any = true;
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    size = best / 2.0f;
    ApplyFont(layout, input, rich, size);
    fits_ = any;
  }
  usedSize_ = size;

  const auto [characters, typedEnd] = TypedCharacters(layout, input.visibleCharacters);
  characters_ = characters;
  if (input.visibleCharacters >= 0 && typedEnd >= 0) {
    // The rest is laid out but not seen: colours don't take part in shaping or line breaking, so no glyph
    // changes shape or moves as the text types. 1 is the least alpha; 0 would mean "unset".
    PangoAttrList* set = pango_layout_get_attributes(layout);
    PangoAttrList* attributes = set != nullptr ? pango_attr_list_copy(set) : pango_attr_list_new();
    PangoAttribute* hidden = pango_attr_foreground_alpha_new(1);
    hidden->start_index = static_cast<guint>(typedEnd);
    pango_attr_list_insert(attributes, hidden);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
  }

  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_extents(layout, &ink, &logical);
  const double textWidth = Units(logical.width);
  const double textHeight = Units(logical.height);
  const int width = std::min(input.width > 0 ? input.width : static_cast<int>(std::ceil(textWidth)), kMaxPictureSide);
  const int height = std::min(input.height > 0 ? input.height : static_cast<int>(std::ceil(textHeight)), kMaxPictureSide);

  // Where the layout sits in the box. A wrapped layout has the box's width and aligns its lines itself; an
  // unwrapped one is as wide as its widest line and is placed in the box as a block.
  double x = 0;
  if (!wrapped) {
    double free = width - textWidth;
    double share = 0;
    if (input.align == TextAlign::Center) share = 0.5;
    if (input.align == TextAlign::Right || (input.align == TextAlign::Natural && rightToLeft)) share = 1;
    x = free * share - Units(logical.x);
  }
  double share = 0;
  if (input.verticalAlign == TextVerticalAlign::Middle) share = 0.5;
  if (input.verticalAlign == TextVerticalAlign::Bottom) share = 1;
  double y = (height - textHeight) * share - Units(logical.y);
  // Whole pixels keep baselines crisp and the same from one frame to the next.
  state.originX = std::round(x);
  state.originY = std::round(y);

  image_ = Image(std::max(width, 0), std::max(height, 0));
  if (!image_.Empty()) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image_.width, image_.height);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, input.color.x, input.color.y, input.color.z);
    cairo_move_to(cairo, state.originX, state.originY);
    pango_cairo_show_layout(cairo, layout);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    // Cairo keeps premultiplied pixels in native 32-bit words (0xAARRGGBB); the picture wants straight RGBA
    // bytes. The text's alpha is applied here, since colour tags would replace the source's.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const float alphaScale = std::clamp(input.color.w, 0.0f, 1.0f);
    for (int row = 0; row < image_.height; ++row) {
      const auto* source = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
      std::uint8_t* target = &image_.rgba[static_cast<std::size_t>(row) * image_.width * 4];
      for (int column = 0; column < image_.width; ++column, target += 4) {
        const std::uint32_t pixel = source[column];
        const std::uint32_t a = pixel >> 24;
        if (a == 0) continue;
        const auto straight = [a](std::uint32_t c) { return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a)); };
        target[0] = straight((pixel >> 16) & 0xFF);
        target[1] = straight((pixel >> 8) & 0xFF);
        target[2] = straight(pixel & 0xFF);
        target[3] = static_cast<std::uint8_t>(std::lround(static_cast<float>(a) * alphaScale));
      }
    }
    cairo_surface_destroy(surface);
  }

  ink_ = {static_cast<float>(Units(ink.x) + state.originX), static_cast<float>(Units(ink.y) + state.originY),
          static_cast<float>(Units(ink.width)), static_cast<float>(Units(ink.height))};
  logical_ = {static_cast<float>(Units(logical.x) + state.originX), static_cast<float>(Units(logical.y) + state.originY),
              static_cast<float>(textWidth), static_cast<float>(textHeight)};
  lines_ = rich.text.empty() ? 0 : pango_layout_get_line_count(layout);
  unknownGlyphs_ = pango_layout_get_unknown_glyphs_count(layout);

  state.links.clear();
  for (const TextSpan& span : rich.spans) {
    if (span.kind == TextSpan::Kind::Link && span.start < span.end) {
      state.links.push_back({static_cast<int>(span.start), static_cast<int>(span.end), span.link});
    }
  }
  return true;
}

std::string TextLayout::LinkAt(Vector2 point) const {
  if (!state_ || state_->links.empty()) return {};
  const double x = point.x - state_->originX;
  const double y = point.y - state_->originY;
  int index = 0;
  int trailing = 0;
  if (!pango_layout_xy_to_index(state_->layout, static_cast<int>(std::lround(x * PANGO_SCALE)),
                                static_cast<int>(std::lround(y * PANGO_SCALE)), &index, &trailing)) {
    return {};
  }
  // The nearest character is not enough: the point must lie on it, not in the empty part of a short line.
  PangoRectangle box;
  pango_layout_index_to_pos(state_->layout, index, &box);
  const double left = Units(std::min(box.x, box.x + box.width));
  const double right = Units(std::max(box.x, box.x + box.width));
  if (x < left || x >= right || y < Units(box.y) || y >= Units(box.y + box.height)) return {};
  for (const Link& link : state_->links) {
    if (index >= link.start && index < link.end) return link.id;
  }
  return {};
}

std::vector<std::string> TextLayout::UsedFamilies() const {
  std::vector<std::string> families;
  if (!state_) return families;
  for (GSList* lines = pango_layout_get_lines_readonly(state_->layout); lines != nullptr; lines = lines->next) {
    for (GSList* runs = static_cast<PangoLayoutLine*>(lines->data)->runs; runs != nullptr; runs = runs->next) {
      PangoFont* font = static_cast<PangoGlyphItem*>(runs->data)->item->analysis.font;
      if (font == nullptr) continue;
      PangoFontDescription* description = pango_font_describe(font);
      std::string family = pango_font_description_get_family(description);
      pango_font_description_free(description);
      if (std::find(families.begin(), families.end(), family) == families.end()) families.push_back(std::move(family));
    }
  }
  return families;
}

bool FontFamilyInstalled(std::string_view family) {
  PangoFontFamily** families = nullptr;
  int count = 0;
  pango_font_map_list_families(FontMap(), &families, &count);
  bool found = false;
  for (int i = 0; i < count && !found; ++i) found = family == pango_font_family_get_name(families[i]);
  g_free(families);
  return found;
}

}  // namespace engine
