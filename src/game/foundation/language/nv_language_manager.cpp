/*
 * Decides which language the game runs in and serves the text and font requests that elements
 * raise as events. Every choice, at start-up or later, goes through ChangeLanguage, which records
 * it in currentLanguage, informs the UI system and the string tables, and last saves the code.
 * ChangeTextValue and ChangeFont answer from the tables and from currentLanguage. The start-up
 * callback waits in wrapperCallback until startUpChange_ hears the first change; OnEnabled clears
 * both, so it must run before Init.
 */
#include "game/foundation/language/nv_language_manager.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "device/unicode.h"
#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"

namespace nelva {
namespace {

std::string UpperCase(const std::string& text, std::string_view iso) {
  device::Unicode* unicode = engine::Engine::Current().Service<device::Unicode>();
  // Thrown to ChangeTextValue, which catches it and shows the text without upper case.
  if (!unicode) throw std::runtime_error("the phone offers no Unicode rules");
  return unicode->ToUpper(text, iso);
}

}  // namespace

void NVLanguageManager::Describe(engine::TypeBuilder<NVLanguageManager>& type) {
  type.Base<DescribedAsset>()
      .Field("onChangeTextValueEvt", &NVLanguageManager::onChangeTextValueEvt)
      .Field("onChangeTextFontValueEvt", &NVLanguageManager::onChangeTextFontValueEvt)
      .Field("onChangeLanguage", &NVLanguageManager::onChangeLanguage)
      .Field("isoByLanguageConfig", &NVLanguageManager::isoByLanguageConfig)
      .Field("regular", &NVLanguageManager::regular)
      .Field("semi_bold", &NVLanguageManager::semi_bold)
      .Field("bold", &NVLanguageManager::bold)
      .Field("titles", &NVLanguageManager::titles)
      .Field("titles_bold", &NVLanguageManager::titles_bold)
      .Field("russian_regular", &NVLanguageManager::russian_regular)
      .Field("russian_bold", &NVLanguageManager::russian_bold)
      .Field("userConfig", &NVLanguageManager::userConfig)
      .Field("currentLanguage", &NVLanguageManager::currentLanguage)
      .Method("ChangeLanguage", &NVLanguageManager::ChangeLanguage)
      .Method("SetSystemDefaultLanguage", &NVLanguageManager::SetSystemDefaultLanguage);
}

void NVLanguageManager::OnEnabled() {
  // currentLanguage is a described field, so a value loaded with the asset is dropped here, along
  // with any callback or subscription left from an earlier run.
  currentLanguage = Language::Default;
  wrapperCallback = {};
  startUpChange_.Stop();
  onChangeTextValueEvt.AddEventListener({this, &NVLanguageManager::ChangeTextValue});
  onChangeTextFontValueEvt.AddEventListener({this, &NVLanguageManager::ChangeFont});
  onChangeLanguage.AddEventListener({this, &NVLanguageManager::ChangeLanguage});
}

void NVLanguageManager::OnDisabled() {
  onChangeTextValueEvt.RemoveEventListener({this, &NVLanguageManager::ChangeTextValue});
  onChangeTextFontValueEvt.RemoveEventListener({this, &NVLanguageManager::ChangeFont});
  onChangeLanguage.RemoveEventListener({this, &NVLanguageManager::ChangeLanguage});
  startUpChange_.Stop();
}

void NVLanguageManager::Init(engine::Callback<> callback) {
  bool waiting = false;
  if (callback) {
    wrapperCallback = callback;
    // Subscribes before the language is switched, because the change that ChangeLanguage sets off
    // is the one start-up waits for.
    waiting = startUpChange_.Start({this, &NVLanguageManager::OnFirstLanguageChanged});
    if (!waiting) engine::Log::Error("{}: the phone has no string tables; start-up goes on without a language", Name());
  }

  try {
    const std::string saved = userConfig->currentLanguage;
    const std::optional<Language> listed = saved.empty() ? std::nullopt : isoByLanguageConfig->FindLanguageByIso(saved);
    if (listed) {
      currentLanguage = *listed;
      ChangeLanguage(*listed);
    } else {
      // A code that the table does not list (an older build's, or a hand-edited file) is treated as no choice at
      // all, rather than as Default: the player then gets the device's language.
      if (!saved.empty()) engine::Log::Warning("{}: the saved language '{}' is not listed; using the device's", Name(), saved);
      SetSystemDefaultLanguage();
    }
  } catch (const std::exception& error) {
    // Start-up goes on: the callback is still called once, now, and no later change is taken for it.
    engine::Log::Error("{} could not choose a language: {}", Name(), error.what());
    // If the tables had already reported the change before the exception, OnFirstLanguageChanged
    // has emptied wrapperCallback, and this test keeps the callback from running twice.
    if (wrapperCallback) OnFirstLanguageChanged();
    return;
  }

  // Without a subscription no report will arrive, so the callback is called by hand once the
  // language is set.
  if (callback && !waiting) OnFirstLanguageChanged();
}

void NVLanguageManager::OnFirstLanguageChanged() {
  // The subscription ends first so that later changes do not count as start-up. The field is
  // emptied before the call, so an Init made from inside the callback can store its own without
  // losing it.
  startUpChange_.Stop();
  const engine::Callback<> callback = wrapperCallback;
  wrapperCallback = {};
  callback();
}

void NVLanguageManager::ChangeLanguage(Language lang) {
  std::string iso = isoByLanguageConfig->GetIsoByLanguage(lang);
  // Default is exempt, since it is the fallback itself: an empty code for it is passed on as it
  // is. For another language, say Korean without a code, lang becomes Default, and Default's code
  // is what gets applied and saved.
  if (iso.empty() && lang != Language::Default) {
    engine::Log::Warning("{}: {} has no ISO code in {}; using Default's", Name(), NameOf(lang), isoByLanguageConfig->Name());
    lang = Language::Default;
    iso = isoByLanguageConfig->GetIsoByLanguage(lang);
  }
  // Set before the tables switch, because elements that react to the tables' report ask for fonts
  // and spacing, and those are chosen by currentLanguage.
  currentLanguage = lang;
  engine::ui::UiSystem::Of(engine::Engine::Current()).SetLanguage(iso);
  if (device::Localisation* tables = Localisation()) {
    tables->SetLanguage(iso);
  } else {
    engine::Log::Error("{}: the phone has no string tables to switch to '{}'", Name(), iso);
  }
  userConfig->ChangeLanguage(iso);
}

void NVLanguageManager::SetSystemDefaultLanguage() {
  const device::Localisation* tables = Localisation();
  // Without string tables the device counts as Unknown, which LanguageOfDevice maps to English.
  ChangeLanguage(LanguageOfDevice(tables ? tables->DeviceSystemLanguage() : device::SystemLanguage::Unknown));
}

// Plain Chinese is read as Simplified and Portuguese as Brazilian. Unknown gives English, whereas
// a system language that is known but has no case here gives Default.
NVLanguageManager::Language NVLanguageManager::LanguageOfDevice(device::SystemLanguage system) {
  using device::SystemLanguage;
  switch (system) {
    case SystemLanguage::Arabic: return Language::Arabic;
    case SystemLanguage::Chinese: return Language::ChineseSimplified;
    case SystemLanguage::ChineseSimplified: return Language::ChineseSimplified;
    case SystemLanguage::ChineseTraditional: return Language::ChineseTraditional;
    case SystemLanguage::English: return Language::English;
    case SystemLanguage::French: return Language::French;
    case SystemLanguage::German: return Language::German;
    case SystemLanguage::Indonesian: return Language::Indonesian;
    case SystemLanguage::Italian: return Language::Italian;
    case SystemLanguage::Japanese: return Language::Japanese;
    case SystemLanguage::Korean: return Language::Korean;
    case SystemLanguage::Polish: return Language::Polish;
    case SystemLanguage::Portuguese: return Language::Brazilian;
    case SystemLanguage::Russian: return Language::Russian;
    case SystemLanguage::Spanish: return Language::Spanish;
    case SystemLanguage::Turkish: return Language::Turkish;
    case SystemLanguage::Unknown: return Language::English;
    default: return Language::Default;
  }
}

void NVLanguageManager::ChangeTextValue(std::string key, engine::Ref<engine::Text> textToChange, bool applySpacedText,
                                        bool applyUpperText) {
  if (key.empty() || !textToChange) return;
  const device::Localisation* tables = Localisation();
  if (!tables) return;
  std::string text = tables->Text(key);
  if (text.empty()) return;
  if (applySpacedText && IsCurrentLanguageJapanese()) text = SpacedString(std::move(text));
  if (applyUpperText) {
    // UpperCase gets the tables' code because case rules depend on the language: Turkish turns i
    // into a dotted capital. If it throws, the assignment has not happened, and the text goes out
    // with any spacing already applied.
    try {
      text = UpperCase(text, tables->CurrentIso());
    } catch (const std::exception& error) {
      engine::Log::Write(
          engine::LogLevel::Exception,
          fmt::format("{}: the text of '{}' stays as it is, since upper case failed: {}", Name(), key, error.what()));
    }
  }
  textToChange->text = std::move(text);
}

void NVLanguageManager::ChangeFont(engine::Ref<engine::Text> textToChange, NVFontByType::FontType type) {
  if (!textToChange) return;
  const bool cyrillic = isCurrentLanguageRussianorTurkish();
  engine::Ref<engine::Font> font;
  // Two Cyrillic faces serve all five kinds: Regular has its own and the other four share
  // russian_bold. A value outside the enum leaves the element's font alone.
  switch (type) {
    case NVFontByType::FontType::Regular: font = cyrillic ? russian_regular : regular; break;
    case NVFontByType::FontType::Bold: font = cyrillic ? russian_bold : bold; break;
    case NVFontByType::FontType::Title: font = cyrillic ? russian_bold : titles; break;
    case NVFontByType::FontType::TitleBold: font = cyrillic ? russian_bold : titles_bold; break;
    case NVFontByType::FontType::SemiBold: font = cyrillic ? russian_bold : semi_bold; break;
    default: return;
  }
  textToChange->font = font;
}

bool NVLanguageManager::IsCurrentLanguageJapanese() const {
  if (currentLanguage == Language::Japanese) return true;
  // The device's code counts only while the language is Default: with English chosen on a device
  // set to ja-JP the result is false.
  return currentLanguage == Language::Default && GetSystemLanguageIsoCode().find("ja") != std::string::npos;
}

bool NVLanguageManager::isCurrentLanguageRussianorTurkish() const {
  if (currentLanguage == Language::Turkish || currentLanguage == Language::Russian) return true;
  const std::string iso = GetSystemLanguageIsoCode();
  return iso.find("ru") != std::string::npos || iso.find("tr") != std::string::npos;
}

std::string NVLanguageManager::GetSystemLanguageIsoCode() const {
  const device::Localisation* tables = Localisation();
  if (tables && tables->DeviceLanguage() != device::kUnknownLanguage) return tables->DeviceLanguage();
  return isoByLanguageConfig ? isoByLanguageConfig->GetIsoByLanguage(Language::Default) : std::string();
}

std::string NVLanguageManager::SpacedString(std::string stringToSpace) const {
  if (stringToSpace.empty()) return {};
  const device::Unicode* unicode = engine::Engine::Current().Service<device::Unicode>();
  if (!unicode) {
    engine::Log::Warning("{}: the phone offers no Unicode rules; the text is not spaced", Name());
    return stringToSpace;
  }
  // Works on characters as the Unicode service splits them, not on bytes, so that a blank does not
  // fall inside a multi-byte Japanese letter.
  const std::vector<std::string_view> characters = unicode->Characters(stringToSpace);
  std::string spaced;
  spaced.reserve(stringToSpace.size() + characters.size());
  for (std::size_t i = 0; i < characters.size(); ++i) {
    spaced += characters[i];
    const bool keepsNext = characters[i] == "{" || characters[i] == "}" || characters[i] == "0";
    // "ab{0}c" becomes "a b {0}c": a and b are followed by a blank, the three placeholder
    // characters are not, and c is last.
    if (i + 1 < characters.size() && !keepsNext) spaced += ' ';
  }
  return spaced;
}

}  // namespace nelva
