/*
 * Changes the language of a small running game, by its button and by setting keys, and reads back
 * the words, the font and the saved choice. A change starts at the button component and reaches
 * the texts that are enabled; a text that is enabled later, or given a new key, asks for its words
 * itself.
 */
#include <gtest/gtest.h>

#include "game/foundation/language/nv_change_language_caller.h"
#include "game/foundation/language/nv_localized_text.h"
#include "language_fixture.h"

namespace language_test {
namespace {

TEST_F(LanguageTest, TheLanguageButtonRewritesEveryEnabledTextAndFontAndSaves) {
  LanguageGame g;
  g.Start("en_US", "en");
  EXPECT_EQ(g.TextOf("Title").text, "Hello");
  EXPECT_EQ(g.FontOf("Title"), "Titles");
  EXPECT_EQ(g.TextOf("Note").text, "ISTANBUL");

  auto* button = g.game.Find<nelva::NVChangeLanguageCaller>("Button");
  button->CallEvt();
  EXPECT_EQ(g.manager->CurrentLanguage(), Language::French);
  EXPECT_EQ(g.TextOf("Title").text, "Bonjour");
  EXPECT_EQ(g.TextOf("Note").text, "\u00c9VIAN");
  EXPECT_EQ(g.SavedLanguage(), "fr");

  // Note is switched off before the change, so it keeps its French text and font while Title goes
  // on to Russian.
  g.game.FindObject("Note")->SetActive(false);
  button->language = Language::Russian;
  button->CallEvt();
  EXPECT_EQ(g.TextOf("Title").text, "\u041f\u0440\u0438\u0432\u0435\u0442");
  EXPECT_EQ(g.FontOf("Title"), "RussianBold");
  EXPECT_EQ(g.TextOf("Note").text, "\u00c9VIAN") << "a disabled text no longer follows the language";
  EXPECT_EQ(g.FontOf("Note"), "Regular");
  EXPECT_EQ(g.SavedLanguage(), "ru");

  g.game.FindObject("Note")->SetActive(true);
  EXPECT_EQ(g.FontOf("Note"), "RussianRegular") << "enabling asks again";
  EXPECT_EQ(g.Errors(), 0);
}

TEST_F(LanguageTest, AFailingTextIsLoggedAndTheTextsAfterItAndTheSavedChoiceStillFollow) {
  LanguageGame g;
  g.Start("en_US", "en");
  g.game.Find<nelva::NVLocalizedText>("Title")->_changeTextValueEvt = nullptr;  // asks, then throws
  g.game.Find<nelva::NVChangeLanguageCaller>("Button")->CallEvt();
  // The entry names the object and its component, so the log tells which text failed.
  EXPECT_TRUE(g.game.Logged("in the language change of Title (NVLocalizedText)", engine::LogLevel::Exception));
  EXPECT_EQ(g.TextOf("Title").text, "Hello");
  EXPECT_EQ(g.TextOf("Note").text, "\u00c9VIAN");
  EXPECT_EQ(g.SavedLanguage(), "fr");
}

TEST_F(LanguageTest, ANewKeyIsLookedUpAtOnceAndAnElementlessTextAsksNothing) {
  LanguageGame g;
  g.Start("en_US");
  auto* title = g.game.Find<nelva::NVLocalizedText>("Title");
  title->SetKey("CITY");
  EXPECT_EQ(g.TextOf("Title").text, "istanbul");

  // With no element to write to, the old word stays on screen although the key is now HELLO; an
  // empty key is taken without an error as well.
  title->currentText = nullptr;
  title->SetKey("HELLO");
  EXPECT_EQ(g.TextOf("Title").text, "istanbul");
  title->SetKey("");
  EXPECT_EQ(g.Errors(), 0);
}

}  // namespace
}  // namespace language_test
