/*
 * Checks how a locale name becomes a language tag, which setting supplies it, and which
 * SystemLanguage it stands for. Whatever names no language ends as "unknown", which maps to
 * SystemLanguage::Unknown.
 */
#include "desktop/device_language.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceLanguage, NormalisesLocaleNamesAndLanguageTags) {
  // The encoding after a dot and the variant after an @ are dropped, and each part gets its usual
  // case: zh_hant_tw becomes zh-Hant-TW. One malformed part spoils the whole name, so "en_" does
  // not fall back to "en".
  const std::pair<std::string, std::string> cases[] = {
      {"pt_BR.UTF-8", "pt-BR"}, {"pt-br", "pt-BR"},           {"EN", "en"},         {"de_DE@euro", "de-DE"},
      {"sr_RS@latin", "sr-RS"}, {"zh_hant_tw", "zh-Hant-TW"}, {"es-419", "es-419"}, {"fil_PH", "fil-PH"},
      {"C", "unknown"},         {"C.UTF-8", "unknown"},       {"POSIX", "unknown"}, {"", "unknown"},
      {"e", "unknown"},         {"en_", "unknown"},           {"1x_US", "unknown"}, {"en/../../x", "unknown"},
  };
  for (const auto& [name, iso] : cases) EXPECT_EQ(desktop::NormaliseLanguage(name), iso) << name;
}

// The first value that is not empty decides, even when it names no language: "C" ends the search
// although es_ES follows.
TEST(DeviceLanguage, TheOptionComesFirstThenTheVariablesInTheCLibrarysOrder) {
  EXPECT_EQ(desktop::PickDeviceLanguage("fr", "de_DE", "it_IT", "es_ES"), "fr");
  EXPECT_EQ(desktop::PickDeviceLanguage("", "de_DE", "it_IT", "es_ES"), "de-DE");
  EXPECT_EQ(desktop::PickDeviceLanguage("", "", "it_IT", "es_ES"), "it-IT");
  EXPECT_EQ(desktop::PickDeviceLanguage("", "", "", "es_ES.UTF-8"), "es-ES");
  EXPECT_EQ(desktop::PickDeviceLanguage("", "C", "", "es_ES"), "unknown") << "LC_ALL=C asks for no language";
  EXPECT_EQ(desktop::PickDeviceLanguage("", "", "", ""), "unknown");
}

TEST(DeviceLanguage, NamesTheSystemLanguageOfACodeAndTellsChineseScriptsApart) {
  using device::SystemLanguage;
  // For Chinese a script outweighs the region, so zh-Hans-HK is Simplified; without a script the
  // region decides, and bare zh stays general.
  const std::pair<std::string, SystemLanguage> cases[] = {
      {"pt-BR", SystemLanguage::Portuguese},
      {"pt", SystemLanguage::Portuguese},
      {"en-GB", SystemLanguage::English},
      {"tr-TR", SystemLanguage::Turkish},
      {"iw-IL", SystemLanguage::Hebrew},
      {"nb-NO", SystemLanguage::Norwegian},
      {"zh", SystemLanguage::Chinese},
      {"zh-CN", SystemLanguage::ChineseSimplified},
      {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
      {"zh-TW", SystemLanguage::ChineseTraditional},
      {"zh-Hant", SystemLanguage::ChineseTraditional},
      {"hi-IN", SystemLanguage::Unknown},
      {"unknown", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
  };
  for (const auto& [iso, language] : cases) EXPECT_EQ(desktop::SystemLanguageOf(iso), language) << iso;
}

}  // namespace
