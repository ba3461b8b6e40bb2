/*
 * Fetches a text straight from the string tables on each call, without events or a subscription.
 */
#include "game/foundation/language/string_extensions.h"

#include "game/foundation/language/language_change_subscription.h"

namespace nelva::StringExtensions {

std::string Localize(std::string_view key) {
  const device::Localisation* tables = Localisation();
  return tables ? tables->Text(key) : std::string();
}

}  // namespace nelva::StringExtensions
