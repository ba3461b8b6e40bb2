#pragma once
// The language service: chooses the game's language at start-up (the saved one, else one derived from the device
// language), switches the string tables to it, and answers the text and font requests of text elements.
// An asset: it listens to its three request events from load to shutdown. Any of its references may be missing
// in content; the table, the saved progress and the string tables are needed once start-up runs.

#include <string>

#include "device/system_language.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "game/foundation/common/described_asset.h"
#include "game/foundation/language/change_language_game_event.h"
#include "game/foundation/language/change_text_font_value_game_event.h"
#include "game/foundation/language/change_text_value_game_event.h"
#include "game/foundation/language/iso_by_language_config.h"
#include "game/foundation/language/language_change_subscription.h"
#include "game/foundation/language/nv_font_by_type.h"

namespace nelva {

class NelvaTravelUserConfigAsset;

class NVLanguageManager : public DescribedAsset {
 public:
  using Language = IsoByLanguageConfig::Language;

  static void Describe(engine::TypeBuilder<NVLanguageManager>& type);

  Language CurrentLanguage() const { return currentLanguage; }

  /// Switches to the saved language, or to the device's when none is saved or the saved code is not in the table.
  /// `callback`, when set, is called once, when the string tables report that change (or at once, after an error,
  /// when the table or the saved progress is missing).
  void Init(engine::Callback<> callback);
  /// Switches the string tables to the language's code and saves that code.
  void ChangeLanguage(Language lang);
  void SetSystemDefaultLanguage();
  /// Writes the text of `key` into the element; an empty key or a key without text leaves it unchanged.
  void ChangeTextValue(std::string key, engine::Ref<engine::Text> textToChange, bool applySpacedText, bool applyUpperText);
  /// Gives the element the game's font of that kind; the Cyrillic faces when Russian or Turkish may be read.
  void ChangeFont(engine::Ref<engine::Text> textToChange, NVFontByType::FontType type);

  bool IsCurrentLanguageJapanese() const;
  /// Also true for any language on a device set to Russian or Turkish, whose players may read those letters only.
  bool isCurrentLanguageRussianorTurkish() const;
  /// The device's ISO code, or the code listed for Default when the phone names no language.
  std::string GetSystemLanguageIsoCode() const;
  /// A blank after every character but the last, and after none of "{", "}" and "0", so that {0} stays whole.
  virtual std::string SpacedString(std::string stringToSpace) const;

  /// The language the device's system language stands for in this game.
  static Language LanguageOfDevice(device::SystemLanguage system);

  ChangeTextValueGameEventHandle onChangeTextValueEvt;
  ChangeTextFontValueGameEventHandle onChangeTextFontValueEvt;
  ChangeLanguageGameEventHandle onChangeLanguage;
  engine::Ref<IsoByLanguageConfig> isoByLanguageConfig;
  engine::Ref<engine::Font> regular, semi_bold, bold, titles, titles_bold;
  engine::Ref<engine::Font> russian_regular, russian_bold;  ///< for Russian and Turkish
  engine::Ref<NelvaTravelUserConfigAsset> userConfig;
  Language currentLanguage = Language::Default;
  engine::Callback<> wrapperCallback;  ///< kept from Init until the first change is reported

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnFirstLanguageChanged();

  LanguageChangeSubscription startUpChange_;
};

}  // namespace nelva
