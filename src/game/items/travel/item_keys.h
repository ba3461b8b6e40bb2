#pragma once
// Building the localisation keys of destinations, hotspots and items from their identifiers.

#include <string>
#include <string_view>

namespace nelva::item_keys {

/// `format` with every "{0}" replaced by `filler`.
std::string Format(std::string_view format, std::string_view filler);
/// Upper case by the invariant rules of ASCII: identifiers are ASCII, and a key must not depend on the device's
/// language (a Turkish phone upper-cases "i" differently).
std::string Upper(std::string_view text);
/// Every blank turned into an underscore, one for one.
std::string Underscored(std::string_view text);

}  // namespace nelva::item_keys
