/*
 * Pure string helpers from which the travel items compose their localisation keys.
 */
#include "game/items/travel/item_keys.h"

#include "engine/ui/text_case.h"

namespace nelva::item_keys {

std::string Format(std::string_view format, std::string_view filler) {
  constexpr std::string_view kBlank = "{0}";
  std::string result;
  std::size_t from = 0;
  for (std::size_t at = format.find(kBlank); at != std::string_view::npos; at = format.find(kBlank, from)) {
    // The search goes on behind the blank in `format`, never in the text just inserted, so a
    // filler that itself contains "{0}" is copied literally and cannot loop. "A{0}B{0}" with "x"
    // gives "AxBx".
    result.append(format.substr(from, at - from)).append(filler);
    from = at + kBlank.size();
  }
  return result.append(format.substr(from));
}

// The empty language names the root rules, which no device setting changes.
std::string Upper(std::string_view text) { return engine::UpperCase(text, ""); }

std::string Underscored(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c == ' ') c = '_';
  }
  return result;
}

}  // namespace nelva::item_keys
