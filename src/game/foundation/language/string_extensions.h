#pragma once
// Looking a text up by key from anywhere, for code that has no text element to hand to the language service.

#include <string>
#include <string_view>

namespace nelva::StringExtensions {

/// The text of `key` in the current language; empty when there is none or the phone has no string tables.
std::string Localize(std::string_view key);

}  // namespace nelva::StringExtensions
