/*
 * Checks capitals at two levels: the string function alone, whose result depends on the language
 * code, and the layout's upperCase flag, which must give the same pixels as a text already written
 * in capitals.
 */
#include "engine/ui/text_case.h"

#include <gtest/gtest.h>

#include "engine/ui/text_layout.h"

namespace {

using engine::UpperCase;

TEST(TextCase, CapitalsFollowTheLanguage) {
  EXPECT_EQ(UpperCase("istanbul'da ılık", "tr"), "İSTANBUL'DA ILIK");
  EXPECT_EQ(UpperCase("istanbul", "az"), "İSTANBUL");
  EXPECT_EQ(UpperCase("istanbul ılık", "en"), "ISTANBUL ILIK");
  EXPECT_EQ(UpperCase("straße", "de"), "STRASSE");
  EXPECT_EQ(UpperCase("ещё żółw", "ru"), "ЕЩЁ ŻÓŁW");
  // Greek capitals drop the accent, so the result is a plain alpha.
  EXPECT_EQ(UpperCase("ά", "el"), "Α");
  // A letter keeps its combining mark; scripts without case pass through.
  EXPECT_EQ(UpperCase("e\u0301t\u00e9", "fr"), "E\u0301T\u00c9");
  EXPECT_EQ(UpperCase("مرحبا नमस्ते 空", "ar"), "مرحبا नमस्ते 空");
  EXPECT_EQ(UpperCase("", "tr"), "");
  // The byte after the letter is not valid UTF-8; the whole string then comes back as it was, its
  // letter still small.
  EXPECT_EQ(UpperCase("a\xff", "en"), "a\xff");
}

TEST(TextCase, LayoutUpperCasesTheShownTextOnly) {
  engine::TextInput input;
  input.text = "<link=info>istanbul</link> ve <b>ılık</b>";
  input.richText = true;
  input.upperCase = true;
  input.language = "tr";
  engine::TextLayout upper;
  upper.Update(input);

  engine::TextInput expected = input;
  expected.text = "<link=info>İSTANBUL</link> VE <b>ILIK</b>";
  expected.upperCase = false;
  engine::TextLayout written;
  written.Update(expected);
  EXPECT_TRUE(upper.Picture().rgba == written.Picture().rgba);
  EXPECT_EQ(upper.LinkAt({10, 10}), "info") << "the link id and range survive the change of length";
}

}  // namespace
