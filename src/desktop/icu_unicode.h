#pragma once
// The desktop's Unicode rules, from ICU: full case mapping by language and extended grapheme clusters.
// Holds no state; the character break rules are opened for each call.

#include <string>
#include <string_view>
#include <vector>

#include "device/unicode.h"

namespace desktop {

class IcuUnicode final : public device::Unicode {
 public:
  std::string ToUpper(std::string_view text, std::string_view iso) const override;
  std::vector<std::string_view> Characters(std::string_view text) const override;
};

}  // namespace desktop
