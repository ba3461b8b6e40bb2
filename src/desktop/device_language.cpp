/*
 * Turns the user's locale settings into one ISO code, and such a code into a SystemLanguage.
 * DeviceLanguageFromEnvironment reads the variables, PickDeviceLanguage takes the first name that
 * is set and NormaliseLanguage rewrites it. SystemLanguageOf is a separate step that compares case
 * exactly, so it needs the form that NormaliseLanguage gives.
 */
#include "desktop/device_language.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "device/localisation.h"

namespace desktop {
namespace {

// These four helpers compare ASCII ranges by hand, so the result does not depend on the C locale,
// and a byte outside ASCII is simply not a letter.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLetterOrDigit(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

/// Appends one subtag after the language in its usual case; false when it is not a subtag at all.
bool AppendSubtag(std::string& code, std::string_view subtag) {
  if (subtag.empty() || subtag.size() > 8 || !std::ranges::all_of(subtag, IsLetterOrDigit)) return false;
  code += '-';
  for (std::size_t i = 0; i < subtag.size(); ++i) {
    // Length decides the case: "br" gives "BR", "hant" gives "Hant", and "419" has no case to
    // change.
    const bool upper = subtag.size() == 2 || (subtag.size() == 4 && i == 0);
    code += upper ? Upper(subtag[i]) : Lower(subtag[i]);
  }
  return true;
}

using device::SystemLanguage;

/// Language subtags, the retired ones that older systems still report included ("iw", "in").
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 47> kLanguages{{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
}};

// The first subtag that decides wins, so a script beats the region after it: "zh-Hant-CN" is
// traditional. Plain "zh" never enters the loop and stays Chinese.
SystemLanguage ChineseOf(std::string_view iso) {
  for (std::size_t start = iso.find('-'); start != std::string_view::npos; start = iso.find('-', start + 1)) {
    // In "zh-Hant-TW" start is 2 and the next hyphen is at 7, so 7 - 2 - 1 = 4 letters are taken.
    // For the last subtag find gives npos, and substr cuts the huge length down to the end of the
    // text.
    const std::string_view subtag = iso.substr(start + 1, iso.find('-', start + 1) - start - 1);
    if (subtag == "Hans" || subtag == "CN" || subtag == "SG") return SystemLanguage::ChineseSimplified;
    if (subtag == "Hant" || subtag == "TW" || subtag == "HK" || subtag == "MO") return SystemLanguage::ChineseTraditional;
  }
  return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage SystemLanguageOf(std::string_view iso) {
  const std::string_view language = iso.substr(0, iso.find('-'));
  for (const auto& [subtag, value] : kLanguages) {
    // Whole subtags are compared, so "fil" does not pass for "fi".
    if (subtag == language) return value == SystemLanguage::Chinese ? ChineseOf(iso) : value;
  }
  return SystemLanguage::Unknown;
}

std::string NormaliseLanguage(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  std::string unknown(device::kUnknownLanguage);
  const auto end = name.find_first_of("-_");
  const std::string_view language = name.substr(0, end);
  if (language.size() < 2 || language.size() > 3 || !std::ranges::all_of(language, IsLetter)) return unknown;

  std::string code;
  for (char c : language) code += Lower(c);
  for (std::size_t start = end; start != std::string_view::npos;) {
    const auto next = name.find_first_of("-_", start + 1);
    // One bad subtag spoils the whole name: "pt_" leaves an empty one after the underscore and
    // gives the unknown code, not "pt".
    if (!AppendSubtag(code, name.substr(start + 1, next == std::string_view::npos ? next : next - start - 1))) {
      return unknown;
    }
    start = next;
  }
  return code;
}

std::string PickDeviceLanguage(std::string_view option, std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang) {
  for (std::string_view name : {option, lcAll, lcMessages, lang}) {
    // The first name that is set decides, even when it is no language: LC_ALL=C with LANG=de_DE
    // gives the unknown code, not "de-DE".
    if (!name.empty()) return NormaliseLanguage(name);
  }
  return std::string(device::kUnknownLanguage);
}

std::string DeviceLanguageFromEnvironment(std::string_view option) {
  auto variable = [](const char* name) -> std::string_view {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, and a string_view must not be made from null. The
    // empty text makes PickDeviceLanguage pass on to the next name.
    return value ? value : "";
  };
  return PickDeviceLanguage(option, variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
}

}  // namespace desktop
