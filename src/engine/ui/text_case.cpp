#include "engine/ui/text_case.h"

#include <unicode/ustring.h>

#include <vector>

namespace engine {

std::string UpperCase(std::string_view text, std::string_view language) {
  if (text.empty()) return {};
  // ICU's casing takes UTF-16; its locale names use '_' where ISO codes use '-'.
  std::string locale(language);
  for (char& c : locale) {
    if (c == '-') c = '_';
  }
  UErrorCode status = U_ZERO_ERROR;
  std::vector<UChar> wide(text.size() + 1);
  std::int32_t wideLength = 0;
  u_strFromUTF8(wide.data(), static_cast<std::int32_t>(wide.size()), &wideLength, text.data(),
                static_cast<std::int32_t>(text.size()), &status);
  if (U_FAILURE(status)) return std::string(text);

  // Capitals may take more code units than the letters they replace ("ß" becomes "SS"); ICU says how many.
  std::vector<UChar> upper(static_cast<std::size_t>(wideLength) + 16);
  std::int32_t upperLength = 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    status = U_ZERO_ERROR;
    upperLength =
        u_strToUpper(upper.data(), static_cast<std::int32_t>(upper.size()), wide.data(), wideLength, locale.c_str(), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR) break;
    upper.resize(static_cast<std::size_t>(upperLength) + 1);
  }
  if (U_FAILURE(status)) return std::string(text);

  std::string result(static_cast<std::size_t>(upperLength) * 3 + 1, '\0');
  std::int32_t resultLength = 0;
  status = U_ZERO_ERROR;
  u_strToUTF8(result.data(), static_cast<std::int32_t>(result.size()), &resultLength, upper.data(), upperLength, &status);
  if (U_FAILURE(status)) return std::string(text);
  result.resize(static_cast<std::size_t>(resultLength));
  return result;
}

}  // namespace engine
