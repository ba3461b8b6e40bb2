// The ways out of the game for grown-ups, and the language popup's ring of languages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/device_info.h"
#include "device/system_links.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "game/foundation/language/nv_language_manager.h"
#include "game/register_game_types.h"
#include "game/shell/gate/support_mail.h"
#include "game/shell/gate/ui_popup_faq.h"
#include "game/shell/gate/ui_popup_privacy_statement.h"
#include "game/shell/gate/ui_popup_travel_guide_settings_controller.h"
#include "support/test_game.h"

namespace shell_test {
namespace {

/// A phone that keeps the addresses it is asked to open.
class FakeLinks : public device::SystemLinks, public device::DeviceInfo {
 public:
  // The text is copied because a string_view may not outlive the call. The answer is always
  // success, so a refusal has to be read from the empty list and the error log.
  bool Open(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }
  // The three values appear in the expected mail, so changing one means changing that text too.
  // The blanks in two of them also exercise the escaping.
  std::string Model() const override { return "Test phone"; }
  std::string OperatingSystem() const override { return "TestOS 2"; }
  std::string ApplicationVersion() const override { return "1.2.3"; }
  std::vector<std::string> opened;
};

class LinksTest : public ::testing::Test {
 protected:
  // Types have to be registered before JSON that names them in $type is loaded. The language suite
  // inherits this function, so it runs once for each suite, and the registration has to bear being
  // repeated in one process.
  static void SetUpTestSuite() {
    nelva::RegisterGameTypes();
    engine::RegisterRenderTypes();
  }
  /// A configuration as it might come from a download; `platforms` is its list of store entries.
  void Start(const std::string& support, const std::string& terms, const std::string& platforms) {
    // The texts are pasted into the JSON without escaping, so support and terms must hold no quote
    // or backslash, and platforms has to be a complete JSON array.
    game.Write("assets/config.json", R"([{"$type": "NelvaTravelGameConfigAsset", "$name": "Config", "json_version": 3,
      "platforms": [], "nelvaTravelPlatforms": )" +
                                         platforms + R"(, "supportUrl": ")" + support + R"(", "termsUrl": ")" + terms +
                                         R"(", "videoAdsAvailable": false}])");
    // The three components sit on one object, so Buttons<T>() can tell them apart by type alone.
    game.Write("scenes/start.json", R"({"objects": [{"name": "Buttons", "components": [
      {"$type": "UI_Popup_FAQ", "gameConfig": "Config", "supportSubject": "Help me"},
      {"$type": "UI_Popup_Privacy_Statement", "gameConfig": "Config"},
      {"$type": "UI_Popup_TravelGuide_SettingsController", "gameConfig": "Config"}]}]})");
    // One fake serves under both interfaces. It is set before the scene loads, so the components
    // can reach it from the start.
    game.Start().SetService<device::SystemLinks>(&links);
    game.Engine().SetService<device::DeviceInfo>(&links);
    game.Load("start");
  }
  template <class T>
  T* Buttons() {
    return game.Find<T>("Buttons");
  }

  FakeLinks links;  // declared before the game, which holds it as a service, so that it outlives it
  testing_support::TestGame game;
};

TEST_F(LinksTest, TheSupportMailCarriesThePhoneInItsBodyWithBlanksAsPercentTwenty) {
  // The entry for platform 1 comes first and has a rating address of its own. The store links
  // opened below come from the platform 0 entry, so the choice goes by the platform number and not
  // by the position in the list.
  Start("help@example.org", "https://example.org/terms",
        R"([{"platform": 1, "rateUsUrl": "https://example.org/ios"}, {"platform": 0, "EULA": "https://example.org/licence",
            "updateUrl": "market://details?id=org.example.nelva", "rateUsUrl": "market://details?id=org.example.nelva&rate=1"}])");
  Buttons<nelva::UI_Popup_FAQ>()->GoToSupport();
  ASSERT_EQ(links.opened.size(), 1u);
  // A line break becomes %0A, and a blank becomes %20 because a mail program may show a + as a
  // plus sign. The comma and the apostrophe are escaped too, as %2C and %27.
  EXPECT_EQ(links.opened[0],
            "mailto:help@example.org?subject=Help%20me&body=The%20following%20information%20is%20needed%20to%20help%20us%20"
            "resolve%20your%20issue%20as%20soon%20as%20possible%3A%0A%0A-%20Model%3A%20Test%20phone%0A%0A-%20OS%3A%20"
            "TestOS%202%0A%0A-%20AppVersion%3A%201.2.3%0A%0AThis%20information%20won%27t%20be%20used%2C%20shared%20or%20"
            "kept%20in%20any%20circumstances.");
  // The trademark sign is three bytes in UTF-8, E2 84 A2, and each byte gets its own escape. The
  // blank becomes + here, so the mail text cannot be this function's result unchanged.
  EXPECT_EQ(nelva::EscapeFormText("Nelva\u2122 Skyvale"), "Nelva%E2%84%A2+Skyvale") << "a form's own escape keeps '+'";

  auto* settings = Buttons<nelva::UI_Popup_TravelGuide_SettingsController>();
  settings->GoToEula();
  settings->GoToUpdateUrl();
  settings->GoToRateUs();
  Buttons<nelva::UI_Popup_Privacy_Statement>()->GoToTerms();
  // The first element is compared with itself, since the mail was checked above. What counts here
  // is the four links after it and their order.
  EXPECT_EQ(links.opened,
            (std::vector<std::string>{links.opened[0], "https://example.org/licence", "market://details?id=org.example.nelva",
                                      "market://details?id=org.example.nelva&rate=1", "https://example.org/terms"}));
  EXPECT_EQ(game.Errors(), 0);
}

TEST_F(LinksTest, ADownloadedAddressThatIsNoPlainLinkIsRefusedWithAnErrorAndNothingOpens) {
  // Five kinds of address that must be refused: a support address with a mail header added, a file
  // address, a script, a web address with a blank in it and a command without a scheme. The raw
  // string needs the delimiter x, because the closing bracket and quote after alert(1 would end a
  // plain one.
  Start("help@example.org?cc=someone@example.org", "file:///etc/passwd",
        R"x([{"platform": 0, "EULA": "javascript:alert(1)", "updateUrl": "https://example.org/a b",
            "rateUsUrl": "sh -c reboot"}])x");
  Buttons<nelva::UI_Popup_FAQ>()->GoToSupport();
  Buttons<nelva::UI_Popup_Privacy_Statement>()->GoToTerms();
  auto* settings = Buttons<nelva::UI_Popup_TravelGuide_SettingsController>();
  settings->GoToEula();
  settings->GoToUpdateUrl();
  settings->GoToRateUs();
  // The message is evaluated when the check fails, and then the list has a first element. On
  // success front() is not called.
  EXPECT_TRUE(links.opened.empty()) << links.opened.front();
  // One error for each of the five calls above, so a refusal that stays silent or reports twice
  // fails the test.
  EXPECT_EQ(game.Errors(), 5);
  EXPECT_TRUE(game.Logged("refused to open 'file:///etc/passwd'", engine::LogLevel::Error));
}

TEST_F(LinksTest, WithoutAnEntryForThePlatformTheStoreLinksOpenNothing) {
  // A missing entry and an empty terms address count as ordinary states: nothing opens and, unlike
  // with a refused address, no error is logged.
  Start("help@example.org", "", R"([{"platform": 1, "EULA": "https://example.org/ios"}])");
  auto* settings = Buttons<nelva::UI_Popup_TravelGuide_SettingsController>();
  settings->GoToEula();
  settings->GoToRateUs();
  Buttons<nelva::UI_Popup_Privacy_Statement>()->GoToTerms();
  EXPECT_TRUE(links.opened.empty());
  EXPECT_EQ(game.Errors(), 0);
}

// Reuses the type registration and the game of LinksTest but not its Start. Both Start and Open
// write scenes/start.json, so a test calls one or the other.
class LanguagePopupTest : public LinksTest {
 protected:
  /// A popup with five languages in a ring of rows 100 apart, opened while `current` is the language.
  void Open(nelva::NVLanguageManager::Language current) {
    // This order is the ring order. The names serve as object names, as the ends of paths and as
    // values of m_Language, so they have to match the language enumeration.
    const char* languages[] = {"English", "Spanish", "German", "Italian", "French"};
    std::string rows, toggles;
    for (int i = 0; i < 5; ++i) {
      // Row i lies at -100 * i, from English at 0 to French at -400. The comma goes in front of
      // the rows after the first, which keeps the JSON list valid.
      rows += std::string(i ? ", " : "") + R"({"name": ")" + languages[i] +
              R"(", "components": [{"$type": "RectTransform", "anchoredPosition": [0, )" + std::to_string(-100 * i) +
              R"(], "sizeDelta": [300, 80]}, {"$type": "Toggle"}]})";
      toggles += std::string(i ? ", " : "") + R"({"m_toggle": "Popup/List/Content/)" + languages[i] + R"(", "m_Language": ")" +
                 languages[i] + R"("})";
    }
    game.Write("assets/language.json", R"([{"$type": "NVLanguageManager", "$name": "Languages"}])");
    // The popup starts inactive, so that the language can be chosen before the popup arranges
    // itself. Five rows take up 480 (four steps of 100 and a row of 80) in a list 250 high, so
    // they do not all fit at once.
    game.Write("scenes/start.json", R"({"objects": [{"name": "Popup", "active": false, "components": [{"$type": "RectTransform"},
      {"$type": "UI_Popup_Language", "manager": "Languages", "toggles": [)" +
                                        toggles + R"(], "scroll": "Popup/List"}],
      "children": [{"name": "List", "components": [{"$type": "RectTransform", "sizeDelta": [300, 250]},
                     {"$type": "ScrollRect", "content": "Popup/List/Content", "horizontal": false, "vertical": true},
                     {"$type": "EndlessScroll"}],
                    "children": [{"name": "Content", "components": [{"$type": "RectTransform"}], "children": [)" +
                                        rows + "]}]}]}]}");
    game.Start();
    // The asset can be found once the game has started, and the language must be set before the
    // popup is activated below, as the rows are arranged for the language of that moment.
    game.Asset<nelva::NVLanguageManager>("Languages")->currentLanguage = current;
    game.Load("start");
    game.FindObject("Popup")->SetActive(true);
  }
  float Place(const char* language) {
    return game.Find<engine::ui::RectTransform>(std::string("Popup/List/Content/") + language)->anchoredPosition.y;
  }
};

TEST_F(LanguagePopupTest, TheCurrentLanguageComesFirstAndTheOthersFollowInTheirRingOrder) {
  // Italian has index 3 of five, so row i moves to -100 * ((i - 3 + 5) % 5). French, index 4,
  // gives 1 and lands at -100; English, index 0, wraps round to 2 and -200; German, index 2, gives
  // 4 and comes last at -400.
  Open(nelva::NVLanguageManager::Language::Italian);
  EXPECT_EQ(Place("Italian"), 0);
  EXPECT_EQ(Place("French"), -100);
  EXPECT_EQ(Place("English"), -200);
  EXPECT_EQ(Place("Spanish"), -300);
  EXPECT_EQ(Place("German"), -400);
  auto* italian = game.Find<engine::ui::Toggle>("Popup/List/Content/Italian");
  EXPECT_TRUE(italian->isOn);
  EXPECT_FALSE(italian->interactable) << "the chosen language cannot be pressed again";
}

TEST_F(LanguagePopupTest, ALanguageWithoutAToggleOpensThePopupAsAuthored) {
  // Japanese is a valid language but has no row in this popup. There is nothing to bring to the
  // front, so the rows keep the places given in the scene, and this is not logged as an error.
  Open(nelva::NVLanguageManager::Language::Japanese);
  EXPECT_EQ(Place("English"), 0);
  EXPECT_EQ(Place("French"), -400);
  EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
}  // namespace shell_test
