/*
 * Checks upper-casing by language and the splitting of UTF-8 text into the characters a reader
 * sees. The two treat malformed bytes differently: ToUpper throws, while Characters carries on.
 */
#include "desktop/icu_unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(IcuUnicode, UpperCaseFollowsTheLanguage) {
  const desktop::IcuUnicode unicode;
  struct Case {
    const char* text;
    const char* iso;
    const char* upper;
  };
  const Case cases[] = {
      {"istanbul", "tr", "\u0130STANBUL"},  // dotted capital I
      {"\u0131s\u0131k", "tr-TR", "ISIK"},  // dotless i
      {"istanbul", "en", "ISTANBUL"},
      {"stra\u00dfe", "de", "STRASSE"},  // grows by a byte
      {"\u043f\u0440\u0438\u0432\u0435\u0442", "ru", "\u041f\u0420\u0418\u0412\u0415\u0422"},
      {"caf\u00e9 {0}", "", "CAF\u00c9 {0}"},
      {"\u3072\u3089\u304c\u306a", "ja", "\u3072\u3089\u304c\u306a"},  // no case: unchanged
      {"", "fr", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(unicode.ToUpper(c.text, c.iso), c.upper) << c.text << " in " << c.iso;
}

TEST(IcuUnicode, UpperCaseRefusesMalformedText) {
  const desktop::IcuUnicode unicode;
  // The byte 0xff can never occur in UTF-8.
  EXPECT_THROW(unicode.ToUpper("ab\xff", "en"), device::TextEncodingError);
  EXPECT_THROW(unicode.ToUpper("\xc3", "en"), device::TextEncodingError) << "a letter cut after its first byte";
}

TEST(IcuUnicode, CharactersKeepLettersWithTheirMarks) {
  const desktop::IcuUnicode unicode;
  using List = std::vector<std::string_view>;
  EXPECT_EQ(unicode.Characters(""), List{});
  EXPECT_EQ(unicode.Characters("A{0}"), (List{"A", "{", "0", "}"}));
  EXPECT_EQ(unicode.Characters("\u304b\u3099\u3044"), (List{"\u304b\u3099", "\u3044"})) << "kana with a combining voiced mark";
  EXPECT_EQ(unicode.Characters("e\u0301\u00e9"), (List{"e\u0301", "\u00e9"}));
  EXPECT_EQ(unicode.Characters("\U0001F469\u200D\U0001F467!"), (List{"\U0001F469\u200D\U0001F467", "!"}))
      << "an emoji sequence is one character";
  // Split in two because a hex escape takes in every hex digit that follows, and b is one.
  const List malformed = unicode.Characters(
      "a\xff"
      "b");
  // The bad byte becomes a character of its own, and its neighbours are kept.
  EXPECT_EQ(malformed, (List{"a", "\xff", "b"}));
}

}  // namespace
