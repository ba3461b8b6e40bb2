#pragma once
// The languages a phone reports as its system language, one value each, and one for a language it cannot name.
// Only the language is reported; the region is in the ISO code (Localisation::DeviceLanguage), except that Chinese
// is told apart by its script.

#include <cstdint>

namespace device {

enum class SystemLanguage : std::uint8_t {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,  ///< Chinese whose script the device does not say
  ChineseSimplified,
  ChineseTraditional,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Unknown,  ///< the device names no language, or one that is not in this list
};

}  // namespace device
