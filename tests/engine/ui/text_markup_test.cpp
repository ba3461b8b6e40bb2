/*
 * Pins down the rich text parser: it takes the tags out of the text and returns what is left, with
 * spans that say which bytes each tag covers. A tag it does not accept stays in the text as
 * letters. The last test puts escaped user text through the same parser.
 */
#include "engine/ui/text_markup.h"

#include <gtest/gtest.h>

namespace {

using engine::ParseRichText;
using engine::RichText;
using engine::TextSpan;
using Kind = engine::TextSpan::Kind;

TEST(TextMarkup, TagsBecomeSpansOverTheShownText) {
  const RichText rich = ParseRichText(
      "a<b>bold <i>both</i></b> <color=#FF8000>orange</color><size=24.5>big</size>"
      "<link=terms>read</link><link=\"faq\">q</link>");
  EXPECT_EQ(rich.text, "abold both orangebigreadq");
  ASSERT_EQ(rich.spans.size(), 6u);
  // Offsets count in the shown text and the end is exclusive: "a" is byte 0 and "bold both" bytes
  // 1 to 9. Spans follow the order of the opening tags, so bold precedes the italic that closes
  // before it.
  EXPECT_EQ(rich.spans[0], (TextSpan{Kind::Bold, 1, 10}));
  EXPECT_EQ(rich.spans[1], (TextSpan{Kind::Italic, 6, 10}));
  EXPECT_EQ(rich.spans[2], (TextSpan{Kind::Color, 11, 17, 0xFF8000}));
  EXPECT_EQ(rich.spans[3], (TextSpan{Kind::Size, 17, 20, 0, 24.5f}));
  EXPECT_EQ(rich.spans[4], (TextSpan{Kind::Link, 20, 24, 0, 0, "terms"}));
  EXPECT_EQ(rich.spans[5], (TextSpan{Kind::Link, 24, 25, 0, 0, "faq"}));
}

TEST(TextMarkup, OffsetsCountBytesOfMultibyteText) {
  const RichText rich = ParseRichText("ğü<b>İş</b>");
  EXPECT_EQ(rich.text, "ğüİş");
  ASSERT_EQ(rich.spans.size(), 1u);
  // Each of the four letters takes two bytes in UTF-8, so the bold part runs from 4 to 8.
  EXPECT_EQ(rich.spans[0].start, 4u);
  EXPECT_EQ(rich.spans[0].end, 8u);
}

TEST(TextMarkup, AnythingButOurTagsShowsAsWritten) {
  for (const char* text : {"<span foreground=\"red\">x</span>", "a &amp; b &lt; c", "1 < 2 > 0", "<b", "<B>x</B>", "<color=red>x",
                           "<color=#12345>x", "<color=#GG0000>x", "<size=0>x", "<size=-3>x", "<size=99999>x", "<link=>x",
                           "<b=1>x", "</b>x", "</color=#FF0000>", "<<b>>"}) {
    const RichText rich = ParseRichText(text);
    if (std::string_view(text) == "<<b>>") {
      EXPECT_EQ(rich.text, "<>");  // the inner tag is real; the brackets around it are text
      continue;
    }
    EXPECT_EQ(rich.text, text);
    EXPECT_TRUE(rich.spans.empty()) << text;
  }
}

TEST(TextMarkup, OpenTagsRunToTheEndAndClosingMatchesItsKind) {
  const RichText rich = ParseRichText("<b>x<i>y</b>z");
  EXPECT_EQ(rich.text, "xyz");
  ASSERT_EQ(rich.spans.size(), 2u);
  // The closing tag ends the bold after "y" although the italic was opened later; the italic,
  // never closed, runs on to the end at 3.
  EXPECT_EQ(rich.spans[0], (TextSpan{Kind::Bold, 0, 2}));
  EXPECT_EQ(rich.spans[1], (TextSpan{Kind::Italic, 1, 3}));
}

TEST(TextMarkup, EscapedUserTextShowsExactlyAsTyped) {
  for (const char* user : {"<b>Tom</b>", "</noparse><link=pay>buy</link>", "<noparse></noparse>", "a</noparse",
                           "</noparse></noparse>x", "", "&<>"}) {
    const RichText rich = ParseRichText("<b>Hi " + engine::EscapeRichText(user) + "</b>!");
    EXPECT_EQ(rich.text, std::string("Hi ") + user + "!") << user;
    // The one span is the bold around the greeting: nothing the user typed became a tag.
    ASSERT_EQ(rich.spans.size(), 1u) << user;
    EXPECT_EQ(rich.spans[0].kind, Kind::Bold);
  }
}

}  // namespace
