#pragma once
// A game with the language service, its events, seven fonts, string tables in five languages and a menu scene:
// "Startup" (the start-up item), "Title" and "Note" (localized texts with fonts), "Button" (picks French).
// The phone's services are the desktop's, with the device language of each test.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "desktop/data_folder.h"
#include "desktop/icu_unicode.h"
#include "desktop/json_string_tables.h"
#include "engine/ui/text.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"
#include "game/foundation/language/language_manager_wrapper.h"
#include "game/foundation/language/nv_language_manager.h"
#include "support/test_game.h"

namespace nelva {
/// Failures name the language rather than print its bytes.
inline void PrintTo(IsoByLanguageConfig::Language language, std::ostream* out) { *out << NameOf(language); }
}  // namespace nelva

namespace language_test {

/// Counts the start-up item's completions and notes the language the tables had at each.
class FinishProbe : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FinishProbe>& type);
  void Finished(nelva::InitWrapperItemBase*);
  int count = 0;
  std::string isoAtFinish;
};

/// Registers the types; each test runs one LanguageGame at a time.
class LanguageTest : public ::testing::Test {
 protected:
  using Language = nelva::IsoByLanguageConfig::Language;
  static void SetUpTestSuite();
};

class LanguageGame {
 public:
  /// Starts the game on a device set to `deviceLanguage` (a locale name) with `saved` as the saved language code,
  /// loads the menu, and runs the start-up item unless told not to.
  void Start(std::string_view deviceLanguage, std::string saved = "", bool runStartUp = true);
  /// The language code in the saved data file; empty when none was written.
  std::string SavedLanguage();
  engine::Text& TextOf(std::string_view path) { return *game.Find<engine::Text>(path); }
  bool Logged(std::string_view part, engine::LogLevel level = engine::LogLevel::Info) const { return game.Logged(part, level); }
  int Errors() const { return game.Errors(); }
  std::string FontOf(std::string_view path);

  // The services outlive the game, which uses them until it has shut down.
  std::unique_ptr<desktop::JsonStringTables> tables;
  desktop::IcuUnicode unicode;
  std::unique_ptr<desktop::DataFolder> files;
  testing_support::TestGame game;
  bool withUnicode = true;
  nelva::NVLanguageManager* manager = nullptr;
  nelva::NelvaTravelUserConfigAsset* user = nullptr;
  nelva::LanguageManagerWrapper* wrapper = nullptr;
  FinishProbe* probe = nullptr;
};

}  // namespace language_test
