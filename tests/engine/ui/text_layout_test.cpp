#include "engine/ui/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/text_markup.h"

namespace {

using engine::TextAlign;
using engine::TextInput;
using engine::TextLayout;

/// With NELVA_TEXT_SAMPLES naming a folder, the pictures of the samples are written there to be looked at.
void Keep(const TextLayout& layout, const std::string& name) {
  const char* folder = std::getenv("NELVA_TEXT_SAMPLES");
  if (folder == nullptr || layout.Picture().Empty()) return;
  // On a dark card, so that white text shows in a viewer.
  engine::Image card = layout.Picture();
  for (std::size_t i = 0; i < card.rgba.size(); i += 4) {
    const int a = card.rgba[i + 3];
    for (int c = 0; c < 3; ++c) card.rgba[i + c] = static_cast<std::uint8_t>((card.rgba[i + c] * a + 0x30 * (255 - a)) / 255);
    card.rgba[i + 3] = 255;
  }
  std::filesystem::create_directories(folder);
  const std::vector<std::uint8_t> png = engine::EncodePng(card);
  std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

TextInput Input(std::string text, std::string language = "en") {
  TextInput input;
  input.text = std::move(text);
  input.language = std::move(language);
  input.size = 28;
  return input;
}

/// The columns that hold any ink, as [first, last]; {-1, -1} for an empty picture.
std::pair<int, int> InkColumns(const engine::Image& image) {
  int first = -1;
  int last = -1;
  for (int x = 0; x < image.width; ++x) {
    for (int y = 0; y < image.height; ++y) {
      if ((image.Pixel(x, y) & 0xFF) > 0x40) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

struct Sample {
  const char* name;
  const char* language;
  const char* text;
  const char* family;  ///< the face the script's letters must come from
};

TEST(TextLayout, EveryScriptOfTheGameHasAllItsGlyphs) {
  const Sample samples[] = {
      {"english", "en", "The little fox flies over the bright rainbow!", "Comfortaa"},
      {"polish", "pl", "Zażółć gęślą jaźń — źrebię na łące.", "Comfortaa"},
      {"turkish", "tr", "İstanbul'da ılık bir rüzgâr: IĞDIR, Şile, çiçek.", "Comfortaa"},
      {"russian", "ru", "Съешь же ещё этих мягких французских булок.", "Comfortaa"},
      {"arabic", "ar", "مرحبا بك في عالم المغامرات الجميل، هيا نستكشف!", "Noto Sans Arabic"},
      {"hindi", "hi", "नमस्ते! आज हम क्षितिज के पार नई दुनिया की खोज करेंगे।", "Noto Sans Devanagari"},
      {"japanese", "ja", "こんにちは、空の世界へようこそ。カメラで探そう！", "Noto Sans CJK JP"},
      {"korean", "ko", "하늘 세계에 오신 것을 환영합니다. 함께 탐험해요!", "Noto Sans CJK KR"},
      {"chinese_simplified", "zh-Hans", "欢迎来到天空世界，一起去探险吧！", "Noto Sans CJK SC"},
      {"chinese_traditional", "zh-Hant", "歡迎來到天空世界，一起去探險吧！", "Noto Sans CJK TC"},
  };
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.name);
    ASSERT_TRUE(engine::FontFamilyInstalled(sample.family));
    TextLayout layout;
    TextInput input = Input(sample.text, sample.language);
    input.width = 420;
    layout.Update(input);
    Keep(layout, sample.name);
    EXPECT_EQ(layout.UnknownGlyphs(), 0);
    const std::vector<std::string> families = layout.UsedFamilies();
    ASSERT_FALSE(families.empty());
    // The game's face serves every script it has; the others come from the one fallback meant for them.
    if (std::string_view(sample.family) == "Comfortaa") {
      EXPECT_EQ(families, std::vector<std::string>{"Comfortaa"});
    } else {
      EXPECT_THAT(families, testing::Contains(sample.family));
      EXPECT_THAT(families, testing::IsSubsetOf({std::string(sample.family), std::string("Comfortaa")}));
    }
    if (std::getenv("NELVA_TEXT_SAMPLES") != nullptr)
      std::printf("%s: %s\n", sample.name, testing::PrintToString(families).c_str());
    const auto [first, last] = InkColumns(layout.Picture());
    EXPECT_GE(first, 0) << "nothing was drawn";
  }

  // The count is real: a character no face has shows up in it.
  TextLayout missing;
  missing.Update(Input("a\U0010FFFD"));
  EXPECT_GT(missing.UnknownGlyphs(), 0);
}

TEST(TextLayout, NaturalAlignmentFollowsTheScriptsDirection) {
  TextInput input = Input("مرحبا بالعالم");
  input.width = 400;
  TextLayout arabic;
  arabic.Update(input);
  auto [first, last] = InkColumns(arabic.Picture());
  EXPECT_GT(first, 200);
  EXPECT_GE(last, 396);

  input.text = "Hello world";
  TextLayout latin;
  latin.Update(input);
  std::tie(first, last) = InkColumns(latin.Picture());
  EXPECT_LE(first, 3);
  EXPECT_LT(last, 200);

  // Left and right are the box's sides for either direction, wrapped or not.
  for (bool wrap : {true, false}) {
    input.text = "مرحبا بالعالم";
    input.wrap = wrap;
    input.align = TextAlign::Left;
    arabic.Update(input);
    std::tie(first, last) = InkColumns(arabic.Picture());
    EXPECT_LE(first, 3) << wrap;
    input.text = "Hello world";
    input.align = TextAlign::Right;
    latin.Update(input);
    std::tie(first, last) = InkColumns(latin.Picture());
    EXPECT_GE(last, 396) << wrap;
    input.align = TextAlign::Center;
    latin.Update(input);
    std::tie(first, last) = InkColumns(latin.Picture());
    EXPECT_NEAR((first + last) / 2.0, 200, 4) << wrap;
  }
}

TEST(TextLayout, WrapsWithinANarrowBoxInEveryScript) {
  for (const auto& [language, text] : std::vector<std::pair<std::string, std::string>>{
           {"en", "The little fox flies over the bright rainbow and lands in a garden."},
           {"ja", "こんにちは、空の世界へようこそ。カメラで探そう！"},
           {"ar", "مرحبا بك في عالم المغامرات الجميل، هيا نستكشف!"}}) {
    SCOPED_TRACE(language);
    TextInput input = Input(text, language);
    input.width = 150;
    TextLayout layout;
    layout.Update(input);
    Keep(layout, "wrapped_" + language);
    EXPECT_GE(layout.LineCount(), 3);
    EXPECT_EQ(layout.Picture().width, 150);
    EXPECT_GE(layout.LogicalExtents().x, 0);
    EXPECT_LE(layout.LogicalExtents().x + layout.LogicalExtents().width, 150.5f);
    EXPECT_TRUE(layout.Fits());
    // The box's height follows the lines when unbounded.
    EXPECT_EQ(layout.Picture().height, static_cast<int>(std::ceil(layout.LogicalExtents().height)));

    input.wrap = false;
    layout.Update(input);
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_FALSE(layout.Fits());
  }
}

// Japanese as the game shows it to young readers, a blank after every letter and three between words: lines break
// between words only, never inside one, however much of the next word would still fit.
TEST(TextLayout, LetterSpacedJapaneseBreaksOnlyBetweenWords) {
  const std::string word = "\u3042 \u3044 \u3046 \u3048";  // four kana, spaced letter by letter
  TextLayout two;
  two.Update(Input(word + "   " + word, "ja"));
  TextInput input = Input(word + "   " + word + "   " + word, "ja");
  // Room for two words and most of the third: filled letter by letter, the first line would take some of it.
  input.width = static_cast<int>(two.LogicalExtents().width * 1.35f);
  TextLayout layout;
  layout.Update(input);
  EXPECT_EQ(layout.LineCount(), 2);
  // The first line ends with the second word and the gap after it.
  EXPECT_LE(layout.LogicalExtents().width, two.LogicalExtents().width * 1.1f);
  EXPECT_TRUE(layout.Fits());

  // Unspaced Japanese still breaks between any two letters, as the language allows.
  TextInput plain = Input("\u3042\u3044\u3046\u3048\u3042\u3044\u3046\u3048\u3042\u3044\u3046\u3048", "ja");
  plain.width = static_cast<int>(two.LogicalExtents().width * 0.5f);
  layout.Update(plain);
  EXPECT_GE(layout.LineCount(), 2);
  EXPECT_TRUE(layout.Fits());
}

// Japanese spaced word by word, as a first reader is: lines break at the blanks and after punctuation, never inside
// a word, where unspaced Japanese may break anywhere.
TEST(TextLayout, WordSpacedJapaneseBreaksOnlyBetweenWords) {
  const std::string word = "\u3044\u3063\u3057\u3087\u306b";  // one word of five kana
  TextLayout one;
  one.Update(Input(word, "ja"));
  TextInput input = Input(word + " " + word + "\u3001" + word, "ja");
  // Room for a word and a half: filled letter by letter, each line would end inside a word.
  input.width = static_cast<int>(one.LogicalExtents().width * 1.5f);
  TextLayout layout;
  layout.Update(input);
  EXPECT_EQ(layout.LineCount(), 3);
  EXPECT_LE(layout.LogicalExtents().width, one.LogicalExtents().width * 1.3f) << "each line holds one word";
  EXPECT_TRUE(layout.Fits());
}

TEST(TextLayout, BestFitShrinksUntilTheTextFits) {
  TextInput input = Input("Supercalifragilistic");
  input.size = 40;
  input.width = 160;
  input.height = 60;
  TextLayout layout;
  layout.Update(input);
  EXPECT_FALSE(layout.Fits());
  EXPECT_EQ(layout.UsedSize(), 40);
  EXPECT_GE(layout.LineCount(), 2) << "a word too long for the box breaks between its letters";
  EXPECT_LE(layout.LogicalExtents().width, 160.5f);

  input.bestFit = true;
  input.minSize = 6;
  layout.Update(input);
  Keep(layout, "best_fit");
  EXPECT_TRUE(layout.Fits());
  EXPECT_LT(layout.UsedSize(), 40);
  EXPECT_GE(layout.UsedSize(), 6);
  EXPECT_EQ(layout.LineCount(), 1) << "the word stays whole";
  EXPECT_LE(layout.LogicalExtents().width, 160.5f);
  // And it is the largest size that fits: half a pixel more does not.
  TextInput larger = input;
  larger.bestFit = false;
  larger.size = layout.UsedSize() + 0.5f;
  TextLayout check;
  check.Update(larger);
  EXPECT_FALSE(check.Fits());

  // Height counts too: a paragraph shrinks until all its lines are in the box.
  input.text = "The little fox flies over the bright rainbow and lands in a garden full of flowers.";
  layout.Update(input);
  EXPECT_TRUE(layout.Fits());
  EXPECT_LE(layout.LogicalExtents().height, 60.5f);
  EXPECT_GE(layout.LineCount(), 2);

  // Lines the text breaks itself are not words cut in two; sized runs shrink with the rest.
  input.text = "Go\n<size=50>on</size>";
  input.richText = true;
  layout.Update(input);
  EXPECT_TRUE(layout.Fits());
  EXPECT_EQ(layout.LineCount(), 2);
  EXPECT_LT(layout.UsedSize(), 30) << "the 50-pixel line had to shrink for two lines in 60 pixels";
  input.richText = false;

  // A text that fits keeps its size; one that cannot fit stops at the smallest.
  input.text = "Hi";
  layout.Update(input);
  EXPECT_EQ(layout.UsedSize(), 40);
  input.text = std::string(400, 'W');
  layout.Update(input);
  EXPECT_EQ(layout.UsedSize(), 6);
  EXPECT_FALSE(layout.Fits());
}

TEST(TextLayout, LinksAreHitWhereTheyAreDrawn) {
  TextInput prefix = Input("Read the ");
  TextLayout before;
  before.Update(prefix);
  const float start = before.LogicalExtents().width;

  TextInput input = Input("Read the <link=terms><b>terms of use</b></link> or <link=faq>questions</link>.");
  input.richText = true;
  input.width = 300;
  TextLayout layout;
  layout.Update(input);
  Keep(layout, "links");
  ASSERT_GE(layout.LineCount(), 2);
  const float line = layout.LogicalExtents().height / static_cast<float>(layout.LineCount());
  EXPECT_EQ(layout.LinkAt({start + 8, line / 2}), "terms");
  EXPECT_EQ(layout.LinkAt({start - 8, line / 2}), "");
  EXPECT_EQ(layout.LinkAt({start + 8, -2}), "") << "above the text";
  EXPECT_EQ(layout.LinkAt({298, line * (layout.LineCount() - 0.5f)}), "") << "past the end of the last line";

  // The second link wrapped to the next line: it is hit there, at its start.
  bool found = false;
  for (float x = 0; x < 300 && !found; x += 2) found = layout.LinkAt({x, line * 1.5f}) == "faq";
  EXPECT_TRUE(found);

  // Plain text has no links, whatever it holds.
  input.richText = false;
  layout.Update(input);
  for (float x = 0; x < 300; x += 4) ASSERT_EQ(layout.LinkAt({x, line / 2}), "");
}

TEST(TextLayout, MarkupInPlainTextShowsAsWritten) {
  // Plain text: the tags are letters, so the text is as wide as it is written out.
  TextLayout tags;
  tags.Update(Input("<b>Tom</b>"));
  TextLayout word;
  word.Update(Input("Tom"));
  EXPECT_GT(tags.LogicalExtents().width, 2 * word.LogicalExtents().width);
  EXPECT_EQ(tags.LineCount(), 1);

  // Rich text: only the game's tags are read; the text library's markup and entities are not, so they lay
  // out exactly as the same plain text.
  for (const char* text : {"<span foreground=\"red\" size=\"900000\">big</span>", "a &amp; b &lt;", "<markup>", "<b", "x</b>"}) {
    TextInput rich = Input(text);
    rich.richText = true;
    TextLayout richLayout;
    richLayout.Update(rich);
    TextLayout plainLayout;
    plainLayout.Update(Input(text));
    EXPECT_EQ(richLayout.LogicalExtents().width, plainLayout.LogicalExtents().width) << text;
    EXPECT_TRUE(richLayout.Picture().rgba == plainLayout.Picture().rgba) << text;
  }

  // A player's name inside the game's markup.
  TextInput greeting = Input("Hello <b>" + engine::EscapeRichText("<link=x><size=90>Ann</size></link>") + "</b>");
  greeting.richText = true;
  TextLayout named;
  named.Update(greeting);
  EXPECT_EQ(named.LineCount(), 1);
  for (float x = 0; x < named.LogicalExtents().width; x += 3) ASSERT_EQ(named.LinkAt({x, 14}), "");
  EXPECT_LT(named.LogicalExtents().height, 60) << "the size tag was not read";
}

TEST(TextLayout, PictureHasStraightAlphaInTheTextsColour) {
  TextInput input = Input("Colour <color=#00FF00>green</color>");
  input.richText = true;
  input.color = {1, 0, 0, 0.5f};
  TextLayout layout;
  layout.Update(input);
  int red = 0;
  int green = 0;
  int maxAlpha = 0;
  const engine::Image& picture = layout.Picture();
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t pixel = picture.Pixel(x, y);
      const int alpha = pixel & 0xFF;
      if (alpha == 0) continue;
      maxAlpha = std::max(maxAlpha, alpha);
      // Straight alpha: every touched pixel keeps the full colour, however faint.
      if ((pixel >> 8) == 0xFF0000)
        ++red;
      else if ((pixel >> 8) == 0x00FF00)
        ++green;
      else
        ADD_FAILURE() << std::hex << pixel << " at " << x << "," << y;
    }
  }
  EXPECT_GT(red, 50);
  EXPECT_GT(green, 50);
  EXPECT_NEAR(maxAlpha, 128, 1);
}

TEST(TextLayout, BoxPlacesTheTextVertically) {
  TextInput input = Input("Hello");
  input.width = 200;
  input.height = 100;
  TextLayout layout;
  for (auto [align, top] : std::vector<std::pair<engine::TextVerticalAlign, float>>{{engine::TextVerticalAlign::Top, 0},
                                                                                    {engine::TextVerticalAlign::Middle, 0.5f},
                                                                                    {engine::TextVerticalAlign::Bottom, 1}}) {
    input.verticalAlign = align;
    layout.Update(input);
    const engine::TextRect logical = layout.LogicalExtents();
    EXPECT_EQ(layout.Picture().height, 100);
    EXPECT_NEAR(logical.y, (100 - logical.height) * top, 1);
  }

  // Line spacing spreads the baselines; the last line keeps its own height.
  input.text = "one\ntwo\nthree";
  input.height = 0;
  layout.Update(input);
  const float line = layout.LogicalExtents().height / 3;
  input.lineSpacing = 2;
  layout.Update(input);
  EXPECT_EQ(layout.LineCount(), 3);
  EXPECT_NEAR(layout.LogicalExtents().height, line * (2 * 2 + 1), 1);
}

TEST(TextLayout, TypingShowsWholeCharactersAndMovesNothing) {
  // Marks stay with their letters: "é" written as e and a combining accent is one character, like CR LF.
  TextLayout marks;
  marks.Update(Input("e\u0301e\u0301\r\nx"));
  EXPECT_EQ(marks.CharacterCount(), 4);

  for (const auto& [language, text] : std::vector<std::pair<std::string, std::string>>{
           {"ar", "مرحبا بك في عالم المغامرات"}, {"hi", "नमस्ते क्षितिज"}, {"en", "Typing never moves a line along."}}) {
    SCOPED_TRACE(language);
    TextInput input = Input(text, language);
    input.width = 200;
    TextLayout whole;
    whole.Update(input);
    const int characters = whole.CharacterCount();
    ASSERT_GT(characters, 6);
    long previous = 0;
    for (int visible : {0, 3, characters / 2, characters - 1, characters}) {
      input.visibleCharacters = visible;
      TextLayout typed;
      typed.Update(input);
      if (visible == characters / 2) Keep(typed, "typing_" + language);
      EXPECT_EQ(typed.LineCount(), whole.LineCount());
      // Every glyph shown is the one the whole text shows, in its place and shape (letters joined as in the
      // whole word): no pixel has more ink than there.
      long ink = 0;
      for (int y = 0; y < whole.Picture().height; ++y) {
        for (int x = 0; x < whole.Picture().width; ++x) {
          const int alpha = typed.Picture().Pixel(x, y) & 0xFF;
          ink += alpha;
          ASSERT_LE(alpha, static_cast<int>(whole.Picture().Pixel(x, y) & 0xFF) + 2) << visible << " at " << x << "," << y;
        }
      }
      if (visible == 0) {
        EXPECT_EQ(ink, 0);
      } else {
        EXPECT_GT(ink, previous) << visible;
      }
      if (visible == characters) {
        EXPECT_TRUE(typed.Picture().rgba == whole.Picture().rgba);
      }
      previous = ink;
    }
  }
}

TEST(TextLayout, LetterSpacingWidensTheText) {
  TextInput input = Input("spacing");
  TextLayout plain;
  plain.Update(input);
  input.letterSpacing = 4;
  TextLayout spaced;
  spaced.Update(input);
  EXPECT_NEAR(spaced.LogicalExtents().width - plain.LogicalExtents().width, 6 * 4, 1) << "between 7 letters";
}

TEST(TextLayout, LaysOutAgainOnlyWhenAnInputChanged) {
  TextInput input = Input("Same");
  TextLayout layout;
  const std::uint64_t total = TextLayout::TotalRebuilds();
  EXPECT_TRUE(layout.Update(input));
  EXPECT_FALSE(layout.Update(input));
  EXPECT_FALSE(layout.Update(TextInput(input)));
  EXPECT_EQ(layout.Rebuilds(), 1u);
  EXPECT_EQ(TextLayout::TotalRebuilds(), total + 1);

  const engine::Image before = layout.Picture();
  input.color = {0, 0, 1, 1};
  EXPECT_TRUE(layout.Update(input));
  EXPECT_TRUE(layout.Picture().rgba != before.rgba);
  input.language = "tr";
  EXPECT_TRUE(layout.Update(input));
  input.font.weight = 700;
  EXPECT_TRUE(layout.Update(input));
  EXPECT_EQ(layout.Rebuilds(), 4u);
  EXPECT_EQ(TextLayout::TotalRebuilds(), total + 4);
}

TEST(TextLayout, FontAssetsNameTheFace) {
  EXPECT_EQ(engine::TextFontOf(nullptr), engine::TextFont{});
  engine::Font font;
  font.weight = 700;
  font.italic = true;
  EXPECT_EQ(engine::TextFontOf(&font), (engine::TextFont{"Comfortaa", 700, true}));
  font.family = "Noto Sans";
  EXPECT_EQ(engine::TextFontOf(&font).family, "Noto Sans");

  EXPECT_EQ(engine::TextLibraryWeight(400), 400);
  EXPECT_EQ(engine::TextLibraryWeight(600), 600);
  EXPECT_EQ(engine::TextLibraryWeight(700), 700);
  EXPECT_EQ(engine::TextLibraryWeight(5), 100);

  EXPECT_EQ(engine::FontFallbackList("Comfortaa", "ja").rfind("Comfortaa,Noto Sans,", 0), 0u);
  for (const auto& [language, cjk] : std::vector<std::pair<const char*, const char*>>{
           {"ja", "JP"}, {"ko", "KR"}, {"zh-Hans", "SC"}, {"zh", "SC"}, {"zh-Hant", "TC"}, {"zh-TW", "TC"}, {"en", "JP"}}) {
    const std::string list = engine::FontFallbackList("Comfortaa", language);
    EXPECT_NE(list.find(std::string("Noto Sans CJK ") + cjk + ","), std::string::npos) << language;
    EXPECT_EQ(list.find("CJK"), list.find(std::string("CJK ") + cjk)) << language << " comes first";
  }

  // A bold face is wider than the regular one: the weight reaches the text library.
  TextLayout regular;
  regular.Update(Input("Bold words"));
  TextInput bold = Input("Bold words");
  bold.font.weight = 700;
  TextLayout heavy;
  heavy.Update(bold);
  EXPECT_GT(heavy.LogicalExtents().width, regular.LogicalExtents().width);
}

}  // namespace
