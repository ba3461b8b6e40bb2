/*
 * This builds the game that the language tests run in and offers a few ways to look at its
 * outcome. Start writes string tables, assets and a menu scene as JSON, installs the device
 * services, gives the manager its user config and loads the menu. It then hooks a probe to the
 * start-up item and runs that item unless told not to. The order matters, since services and
 * config have to be in place before the start-up item uses them, and the probe has to be listening
 * before it finishes.
 */
#include "language_fixture.h"

#include "engine/content/content_value.h"
#include "engine/content/describe.h"
#include "engine/scene/register_engine_types.h"
#include "engine/ui/font.h"
#include "game/foundation/language/language_change_subscription.h"
#include "game/foundation/register_foundation_types.h"

namespace language_test {

void FinishProbe::Describe(engine::TypeBuilder<FinishProbe>& type) { type.Base<engine::Component>(); }

// The count grows with each completion, while the language is overwritten, so it belongs to the
// latest one.
void FinishProbe::Finished(nelva::InitWrapperItemBase*) {
  ++count;
  isoAtFinish = nelva::Localisation()->CurrentIso();
}

// GoogleTest runs this once before the suite's first test. The "$type" names in the JSON refer to
// registered types, so this has to come before any Start.
void LanguageTest::SetUpTestSuite() {
  engine::RegisterEngineTypes();
  nelva::RegisterFoundationTypes();
  engine::Register<FinishProbe>("Test.FinishProbe");
}

void LanguageGame::Start(std::string_view deviceLanguage, std::string saved, bool runStartUp) {
  // The city is in lower case on purpose: the menu's Note shows it in upper case, and the letter i
  // turns out differently in English and Turkish.
  game.Write("strings/en.json", R"({"HELLO": "Hello", "CITY": "istanbul"})");
  game.Write("strings/fr.json", R"({"HELLO": "Bonjour", "CITY": "\u00e9vian"})");
  game.Write("strings/de.json", R"({"HELLO": "Hallo"})");
  // In a raw string the escape stays as written, and the JSON parser turns it into the letter.
  game.Write("strings/pt-BR.json", R"({"HELLO": "Ol\u00e1"})");
  game.Write("strings/tr.json", R"({"HELLO": "Merhaba", "CITY": "istanbul"})");
  game.Write("strings/ru.json", R"({"HELLO": "\u041f\u0440\u0438\u0432\u0435\u0442"})");
  // These texts suit the spacing rules: plain letters, a placeholder, digits, and a kana followed
  // by a separate voiced mark.
  game.Write("strings/ja.json", R"({"HELLO": "ABC", "PLACE": "{0}X", "TEN": "10", "CITY": "\u304b\u3099\u3044\u65e5"})");
  // English comes first in isoConfig, and a test that erases the first entry relies on that.
  // English and Default share the code "en", so the code alone does not tell which of the two was
  // chosen.
  game.Write("assets/language.json", R"([
    {"$type": "IsoByLanguageConfig", "$name": "IsoTable", "isoConfig": [
      {"m_Language": "English", "m_IsoCode": "en"}, {"m_Language": "Spanish", "m_IsoCode": "es"},
      {"m_Language": "Mexican", "m_IsoCode": "es-MX"}, {"m_Language": "German", "m_IsoCode": "de"},
      {"m_Language": "Italian", "m_IsoCode": "it"}, {"m_Language": "French", "m_IsoCode": "fr"},
      {"m_Language": "Brazilian", "m_IsoCode": "pt-BR"}, {"m_Language": "Turkish", "m_IsoCode": "tr"},
      {"m_Language": "Russian", "m_IsoCode": "ru"}, {"m_Language": "ChineseSimplified", "m_IsoCode": "zh-Hans"},
      {"m_Language": "ChineseTraditional", "m_IsoCode": "zh-Hant"}, {"m_Language": "Japanese", "m_IsoCode": "ja"},
      {"m_Language": "Korean", "m_IsoCode": "ko"}, {"m_Language": "Hiindi", "m_IsoCode": "hi"},
      {"m_Language": "Arabic", "m_IsoCode": "ar"}, {"m_Language": "Indonesian", "m_IsoCode": "id"},
      {"m_Language": "Polish", "m_IsoCode": "pl"}, {"m_Language": "Default", "m_IsoCode": "en"}]},
    {"$type": "ChangeLanguageGameEvent", "$name": "ChangeLanguage"},
    {"$type": "ChangeTextValueGameEvent", "$name": "ChangeText"},
    {"$type": "ChangeTextFontValueGameEvent", "$name": "ChangeFont"},
    {"$type": "Font", "$name": "Regular", "family": "Comfortaa"},
    {"$type": "Font", "$name": "SemiBold", "family": "Comfortaa", "weight": 600},
    {"$type": "Font", "$name": "Bold", "family": "Comfortaa", "weight": 700},
    {"$type": "Font", "$name": "Titles", "family": "Comfortaa", "weight": 300},
    {"$type": "Font", "$name": "TitlesBold", "family": "Comfortaa", "weight": 800},
    {"$type": "Font", "$name": "RussianRegular", "family": "Noto Sans"},
    {"$type": "Font", "$name": "RussianBold", "family": "Noto Sans", "weight": 700},
    {"$type": "NVLanguageManager", "$name": "LanguageManager",
     "onChangeTextValueEvt": {"_Event": "ChangeText"}, "onChangeTextFontValueEvt": {"_Event": "ChangeFont"},
     "onChangeLanguage": {"_Event": "ChangeLanguage"}, "isoByLanguageConfig": "IsoTable",
     "regular": "Regular", "semi_bold": "SemiBold", "bold": "Bold", "titles": "Titles", "titles_bold": "TitlesBold",
     "russian_regular": "RussianRegular", "russian_bold": "RussianBold"}
  ])");
  // Both texts are authored as "placeholder", so any other text in them was written by the running
  // game. Title and Note differ in key, font type and upper case, which lets each serve its own
  // tests.
  game.Write("scenes/menu.json", R"({"objects": [
    {"name": "Startup", "components": [{"$type": "LanguageManagerWrapper", "manager": "LanguageManager"}]},
    {"name": "Title", "components": [
      {"$type": "Text", "text": "placeholder"},
      {"$type": "NVLocalizedText", "_changeTextValueEvt": "ChangeText", "currentText": "Title", "key": "HELLO"},
      {"$type": "NVFontByType", "onChangeTextFontValue": "ChangeFont", "type": "Title", "currentText": "Title"}]},
    {"name": "Note", "components": [
      {"$type": "Text", "text": "placeholder"},
      {"$type": "NVLocalizedText", "_changeTextValueEvt": "ChangeText", "currentText": "Note", "key": "CITY",
       "applyUpperCase": true},
      {"$type": "NVFontByType", "onChangeTextFontValue": "ChangeFont", "type": "Regular", "currentText": "Note"}]},
    {"name": "Button", "components": [
      {"$type": "NVChangeLanguageCaller", "_changeLanguageEvt": "ChangeLanguage", "language": "French"}]}
  ]})");

  // Made after the string files have been written, so the folder is complete when the tables are
  // pointed at it.
  tables = std::make_unique<desktop::JsonStringTables>((game.Folder() / "content" / "strings").string(), deviceLanguage);
  files = std::make_unique<desktop::DataFolder>(game.DataFolder().string());
  engine::Engine& engine = game.Start();
  engine.SetService<device::Localisation>(tables.get());
  engine.SetService<device::Files>(files.get());
  // Left out when a test has cleared withUnicode, which therefore has to happen before Start.
  if (withUnicode) engine.SetService<device::Unicode>(&unicode);

  // The saved progress is made here rather than authored, so that it starts with the test's language.
  user = engine.assets.Create<nelva::NelvaTravelUserConfigAsset>("UserConfig");
  // An empty code stands for a player who has not saved a language yet.
  user->currentLanguage = std::move(saved);
  manager = game.Asset<nelva::NVLanguageManager>("LanguageManager");
  manager->userConfig = user;

  game.Load("menu");
  wrapper = game.Find<nelva::LanguageManagerWrapper>("Startup");
  // The probe joins OnFinish after the load and before Init, so it also hears an item that
  // finishes within the Init call.
  probe = engine.CreateObject("Probe")->AddComponent<FinishProbe>();
  wrapper->OnFinish.Add({probe, &FinishProbe::Finished});
  // A test that passes false can change the tables or break a reference first and then call Init
  // itself.
  if (runStartUp) wrapper->Init();
}

std::string LanguageGame::SavedLanguage() {
  const device::FileText saved = files->Read("userData.json");
  // Any status but Read counts as nothing written and gives an empty string.
  if (saved.status != device::FileText::Status::Read) return {};
  const engine::ContentValue json = engine::ParseJson(saved.text, "userData.json");
  const engine::ContentValue* language = json.Find("currentLanguage");
  // A file without the member gives a text that no language code equals, so a test can tell it
  // from a file that was not written.
  return language ? language->text : "(no currentLanguage)";
}

std::string LanguageGame::FontOf(std::string_view path) {
  // An element without a font gives "(none)", so a comparison fails with a readable text instead
  // of following a null pointer.
  const engine::Font* font = TextOf(path).font.Get();
  return font ? font->Name() : "(none)";
}

}  // namespace language_test
