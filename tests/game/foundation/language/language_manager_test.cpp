/*
 * These tests cover the language service from start-up to the texts on screen: which language is
 * chosen and saved, when start-up reports completion, and how texts are spaced, put in upper case
 * and given fonts. Each builds a LanguageGame, starts it with a device language and perhaps a
 * saved code, then changes the language through the manager or sets the tables directly. The
 * results are read from the menu's text elements, the saved file, the log and a probe that counts
 * completions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/engine.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/language/string_extensions.h"
#include "language_fixture.h"

namespace language_test {
namespace {

TEST_F(LanguageTest, StartUpTakesTheSavedLanguageElseTheDevicesAndFinishesWhenTheTablesReportIt) {
  struct Case {
    const char* device;
    const char* saved;
    Language language;
    const char* iso;
    const char* hello;
  };
  // A saved code that the table lists wins over the device, as with "fr" on en_US. Without one the
  // device's language decides, and its region need not match: pt_PT gets Brazilian.
  const Case cases[] = {
      {"pt_BR.UTF-8", "", Language::Brazilian, "pt-BR", "Ol\u00e1"},
      {"pt_PT", "", Language::Brazilian, "pt-BR", "Ol\u00e1"},
      {"en_US", "fr", Language::French, "fr", "Bonjour"},
      {"de_DE", "xx-YY", Language::German, "de", "Hallo"},  // a code the table does not list follows the device
      {"C", "", Language::English, "en", "Hello"},          // the device names no language
      {"nl_NL", "", Language::Default, "en", "Hello"},      // a language the game does not offer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " saved '" + c.saved + "'");
    // A new game for each row, so neither the saved file nor the language of one row reaches the
    // next.
    LanguageGame g;
    g.Start(c.device, c.saved);
    EXPECT_EQ(g.manager->CurrentLanguage(), c.language);
    // The code in use is written back to the config and to the file, so an empty or unlisted saved
    // code is replaced: "xx-YY" becomes "de".
    EXPECT_EQ(g.user->currentLanguage, c.iso);
    EXPECT_EQ(g.SavedLanguage(), c.iso);
    EXPECT_EQ(g.TextOf("Title").text, c.hello);
    EXPECT_EQ(g.probe->count, 1);
    EXPECT_EQ(g.probe->isoAtFinish, c.iso) << "finished before the tables had switched";
    EXPECT_EQ(g.Errors(), 0);
  }
}

TEST_F(LanguageTest, StartUpFinishesOnceAlsoWhenTheLanguageStaysTheSameAndWritesNoInitLines) {
  LanguageGame g;
  // Start-up is held back so that the tables can be set to French first. Init then asks for the
  // language they already have and still has to finish.
  g.Start("fr_FR", "fr", false);
  g.tables->SetLanguage("fr");
  g.wrapper->Init();
  EXPECT_EQ(g.probe->count, 1);
  // A real change of language, which would raise the count to 2 if the start-up item were still
  // waiting for one.
  g.manager->ChangeLanguage(Language::German);
  EXPECT_EQ(g.probe->count, 1) << "a later change is not the start-up's";
  EXPECT_FALSE(g.Logged("started init"));
  EXPECT_FALSE(g.Logged("finished init"));
  // The lookup goes to the tables of the language just chosen, so it gives the German text.
  EXPECT_EQ(nelva::StringExtensions::Localize("HELLO"), "Hallo");
  // Texts are shaped and broken into lines in it.
  EXPECT_EQ(engine::ui::UiSystem::Of(engine::Engine::Current()).Language(), "de");
}

TEST_F(LanguageTest, StartUpReportsOnceWithAnErrorWhenTheServiceLacksWhatItNeeds) {
  // Each entry removes one thing the start-up needs, between a Start that does not run it and the
  // Init that does.
  const std::pair<const char*, std::function<void(LanguageGame&)>> cases[] = {
      {"no manager", [](LanguageGame& g) { g.wrapper->manager = nullptr; }},
      {"no saved progress", [](LanguageGame& g) { g.manager->userConfig = nullptr; }},
      {"no language table", [](LanguageGame& g) { g.manager->isoByLanguageConfig = nullptr; }},
  };
  for (const auto& [what, breakIt] : cases) {
    SCOPED_TRACE(what);
    LanguageGame g;
    g.Start("fr_FR", "", false);
    breakIt(g);
    EXPECT_NO_THROW(g.wrapper->Init());
    // Exactly one completion is expected even on failure, as whatever waits for this item would
    // otherwise never continue.
    EXPECT_EQ(g.probe->count, 1) << "start-up must go on";
    EXPECT_GE(g.Errors(), 1);
    // Switching the tables directly shows that the failed start-up left nothing behind that would
    // report a second time.
    g.tables->SetLanguage("de");
    EXPECT_EQ(g.probe->count, 1) << "a later change is not the start-up's";
  }
}

TEST_F(LanguageTest, ALanguageWithoutACodeFallsBackToDefault) {
  LanguageGame g;
  g.Start("en_US");
  g.manager->isoByLanguageConfig->isoConfig.erase(g.manager->isoByLanguageConfig->isoConfig.begin());  // English
  g.manager->ChangeLanguage(Language::English);
  // English has lost its entry while Default still has one, so the manager settles on Default and
  // the "en" saved below is Default's code.
  EXPECT_EQ(g.manager->CurrentLanguage(), Language::Default);
  EXPECT_EQ(g.SavedLanguage(), "en");
  EXPECT_TRUE(g.Logged("English has no ISO code", engine::LogLevel::Warning));
}

TEST_F(LanguageTest, JapaneseSpacingGoesByCharacter) {
  LanguageGame g;
  g.Start("ja_JP");
  // In "{0}X" each of the first three characters holds the next, so no blank goes in; in "10" the
  // 1 holds nothing, and the 0 has nothing after it.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"ABC", "A B C"},
      {"{0}X", "{0}X"},
      {"10", "1 0"},
      {"A0B{1}", "A 0B {1 }"},  // only "{", "}" and "0" hold the next character: {0} stays whole, {1} does not
      {"\u65e5\u672c\u8a9e", "\u65e5 \u672c \u8a9e"},
      {"\u304b\u3099\u3044", "\u304b\u3099 \u3044"},  // the voiced mark stays on its kana
      {"e\u0301t\u00e9", "e\u0301 t \u00e9"},
  };
  for (const auto& [text, spaced] : cases) EXPECT_EQ(g.manager->SpacedString(text), spaced) << text;
}

TEST_F(LanguageTest, TextRequestsSpaceOnlyJapaneseAndOnlyWhenAsked) {
  LanguageGame g;
  g.Start("ja_JP");
  struct Case {
    Language language;
    bool spaced;
    const char* expected;
  };
  const Case cases[] = {
      {Language::Japanese, true, "A B C"},
      {Language::Japanese, false, "ABC"},
      {Language::Default, true, "A B C"},  // Default on a Japanese device reads as Japanese
  };
  engine::Text& title = g.TextOf("Title");
  for (const Case& c : cases) {
    // This also switches the tables, so the next line has to come after it to bring back the
    // Japanese text "ABC" that each row expects.
    g.manager->ChangeLanguage(c.language);
    g.tables->SetLanguage("ja");  // Default's table is English's; the spacing depends on the language alone
    g.manager->ChangeTextValue("HELLO", &title, c.spaced, false);
    EXPECT_EQ(title.text, c.expected) << nelva::NameOf(c.language) << " spaced " << c.spaced;
  }
  // The last row left the language at Default on a Japanese device, which must count as neither
  // Russian nor Turkish.
  EXPECT_FALSE(g.manager->isCurrentLanguageRussianorTurkish());
}

TEST_F(LanguageTest, TextRequestsWithoutTextLeaveTheElementAsItIs) {
  LanguageGame g;
  g.Start("en_US");
  engine::Text& title = g.TextOf("Title");
  // An empty key and a key that no table lists are both requests without a text.
  for (const char* key : {"", "MISSING"}) {
    // Set again for each key, so a write caused by either one shows up.
    title.text = "kept";
    g.manager->ChangeTextValue(key, &title, true, true);
    EXPECT_EQ(title.text, "kept") << key;
  }
  g.manager->ChangeTextValue("HELLO", nullptr, true, true);  // no element: nothing to write, nothing thrown
}

TEST_F(LanguageTest, UpperCaseFollowsTheLanguageAndAFailureKeepsTheText) {
  {
    // The inner block ends this game before the second one starts, since only one may run at a
    // time.
    LanguageGame g;
    g.Start("tr_TR");
    // The table's "istanbul" is the same in English and Turkish; just the language's casing rule
    // makes the difference.
    EXPECT_EQ(g.TextOf("Note").text, "\u0130STANBUL") << "Turkish upper case dots its capital I";
    g.manager->ChangeLanguage(Language::English);
    EXPECT_EQ(g.TextOf("Note").text, "ISTANBUL");
    g.manager->ChangeLanguage(Language::French);
    EXPECT_EQ(g.TextOf("Note").text, "\u00c9VIAN");
  }

  LanguageGame without;
  // Start reads this flag when it installs the services, so it has to be cleared first.
  without.withUnicode = false;
  without.Start("en_US");
  EXPECT_EQ(without.TextOf("Note").text, "istanbul");
  // The failure ends up in the log as an exception and does not leave Start, and the text from the
  // table stays in lower case.
  EXPECT_TRUE(without.Logged("upper case failed", engine::LogLevel::Exception));
}

TEST_F(LanguageTest, FontsFollowTheLanguageAndCyrillicReadersGetTheCyrillicFaces) {
  using Type = nelva::NVFontByType::FontType;
  struct Case {
    const char* device;
    Language language;
    Type type;
    const char* font;
  };
  // The Cyrillic faces appear when either the chosen language or the device's is Russian or
  // Turkish, so English on tr_TR still gets one. There are two of them: Regular maps to
  // RussianRegular, and SemiBold, Title and TitleBold all map to RussianBold.
  const Case cases[] = {
      {"en_US", Language::English, Type::Regular, "Regular"},      {"en_US", Language::English, Type::Bold, "Bold"},
      {"en_US", Language::English, Type::Title, "Titles"},         {"en_US", Language::English, Type::TitleBold, "TitlesBold"},
      {"en_US", Language::English, Type::SemiBold, "SemiBold"},    {"en_US", Language::Russian, Type::Regular, "RussianRegular"},
      {"en_US", Language::Turkish, Type::SemiBold, "RussianBold"}, {"tr_TR", Language::English, Type::Regular, "RussianRegular"},
      {"ru_RU", Language::English, Type::Title, "RussianBold"},    {"ru_RU", Language::French, Type::TitleBold, "RussianBold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " " + std::string(nelva::NameOf(c.language)));
    LanguageGame g;
    g.Start(c.device);
    g.manager->ChangeLanguage(c.language);
    engine::Text& title = g.TextOf("Title");
    // Asks for the row's type directly, since the scene authors this element as Title.
    g.manager->ChangeFont(&title, c.type);
    EXPECT_EQ(g.FontOf("Title"), c.font);
    // The value lies outside the enumeration, and the font set just above has to survive the
    // request.
    g.manager->ChangeFont(&title, static_cast<Type>(9));
    EXPECT_EQ(g.FontOf("Title"), c.font) << "a type outside the five changes nothing";
  }
}

}  // namespace
}  // namespace language_test
