#pragma once
// Upper-casing by the rules of the text's language: Turkish and Azerbaijani "i" becomes "İ" and "ı" becomes
// "I", German "ß" becomes "SS", Greek drops its accents. Goes by character, so a letter and its marks stay
// together and the result may be longer or shorter in bytes. Free functions on UTF-8.

#include <string>
#include <string_view>

namespace engine {

/// `text` in capitals as `language` (an ISO code: "tr", "de", "el") writes them. Invalid UTF-8 comes back
/// unchanged.
std::string UpperCase(std::string_view text, std::string_view language);

}  // namespace engine
