#pragma once
// Building the localisation keys of destinations, hotspots and items from their identifiers.

#include <string>
#include <string_view>

namespace nelva::item_keys {

/// `format` with every "{0}" replaced by `filler`.
std::string Format(std::string_view format, std::string_view filler);
/// Upper case by the rules of no particular language, for every letter, not only ASCII ones: a key must not depend
/// on the device's language (a Turkish phone upper-cases "i" differently), and an accented identifier must still
/// match the capitals of its string table entry.
std::string Upper(std::string_view text);
/// Every blank turned into an underscore, one for one.
std::string Underscored(std::string_view text);

}  // namespace nelva::item_keys
