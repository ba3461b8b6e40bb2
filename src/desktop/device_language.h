#pragma once
// Which language the desktop's user speaks, as the ISO code form that device::Localisation uses.

#include <string>
#include <string_view>

#include "device/system_language.h"

namespace desktop {

/// Turns a locale name or language tag into an ISO code: "pt_BR.UTF-8" and "pt-br" give "pt-BR",
/// "sr_RS@latin" gives "sr-RS", "zh_hant_tw" gives "zh-Hant-TW". The encoding after '.' and the variant after
/// '@' are dropped, '_' becomes '-'; the language (two or three letters) is put in lower case, a region of two
/// letters in upper case, a script of four letters in title case. "C", "POSIX", an empty name and anything
/// else that does not start with a language give device::kUnknownLanguage.
std::string NormaliseLanguage(std::string_view name);

/// The system language of an ISO code as NormaliseLanguage makes it. Chinese takes its script from the code, or
/// from its region when it names none (CN and SG write simplified, TW, HK and MO traditional).
device::SystemLanguage SystemLanguageOf(std::string_view iso);

/// The first of these that is set, normalised: the --language option, LC_ALL, LC_MESSAGES, LANG
/// (the order in which the C library itself picks the language of messages).
std::string PickDeviceLanguage(std::string_view option, std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang);
/// The same with the variables of this process.
std::string DeviceLanguageFromEnvironment(std::string_view option);

}  // namespace desktop
