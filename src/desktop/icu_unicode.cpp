#include "desktop/icu_unicode.h"

#include <unicode/ubrk.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>

#include <climits>
#include <memory>
#include <string>

namespace desktop {
namespace {

void Check(UErrorCode status, std::string_view step) {
  if (U_FAILURE(status)) throw device::TextEncodingError(std::string(step) + ": " + u_errorName(status));
}

/// ICU wants "tr_TR"-style names; the codes here are "tr-TR".
std::string LocaleOf(std::string_view iso) {
  std::string locale(iso);
  for (char& c : locale) c = c == '-' ? '_' : c;
  return locale;
}

std::u16string ToUtf16(std::string_view text) {
  if (text.size() > INT_MAX) throw device::TextEncodingError("text too long");
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  // Preflighting with no buffer reports malformed input as U_INVALID_CHAR_FOUND, unlike the lenient converters.
  u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) status = U_ZERO_ERROR;
  Check(status, "reading UTF-8");
  std::u16string wide(static_cast<std::size_t>(length), u'\0');
  u_strFromUTF8(wide.data(), length, nullptr, text.data(), static_cast<int32_t>(text.size()), &status);
  Check(status, "reading UTF-8");
  return wide;
}

std::string ToUtf8(std::u16string_view wide) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strToUTF8(nullptr, 0, &length, wide.data(), static_cast<int32_t>(wide.size()), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) status = U_ZERO_ERROR;
  Check(status, "writing UTF-8");
  std::string text(static_cast<std::size_t>(length), '\0');
  u_strToUTF8(text.data(), length, nullptr, wide.data(), static_cast<int32_t>(wide.size()), &status);
  Check(status, "writing UTF-8");
  return text;
}

}  // namespace

std::string IcuUnicode::ToUpper(std::string_view text, std::string_view iso) const {
  const std::u16string wide = ToUtf16(text);
  const std::string locale = LocaleOf(iso);
  UErrorCode status = U_ZERO_ERROR;
  // Full mapping may grow the text (ß gives SS): ask for the length first.
  const int32_t length = u_strToUpper(nullptr, 0, wide.data(), static_cast<int32_t>(wide.size()), locale.c_str(), &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) status = U_ZERO_ERROR;
  Check(status, "upper case");
  std::u16string upper(static_cast<std::size_t>(length), u'\0');
  u_strToUpper(upper.data(), length, wide.data(), static_cast<int32_t>(wide.size()), locale.c_str(), &status);
  Check(status, "upper case");
  return ToUtf8(upper);
}

std::vector<std::string_view> IcuUnicode::Characters(std::string_view text) const {
  std::vector<std::string_view> characters;
  if (text.empty()) return characters;
  UErrorCode status = U_ZERO_ERROR;
  // A UTF-8 text keeps its byte offsets as the break iterator's positions.
  std::unique_ptr<UText, UText* (*)(UText*)> utext(
      utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status), &utext_close);
  std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)> breaks(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status),
                                                                    &ubrk_close);
  if (U_SUCCESS(status)) ubrk_setUText(breaks.get(), utext.get(), &status);
  if (U_FAILURE(status)) {
    // The break rules are part of ICU's data. Without them the text stays whole rather than have a letter split.
    return {text};
  }
  int32_t start = ubrk_first(breaks.get());
  for (int32_t end = ubrk_next(breaks.get()); end != UBRK_DONE; start = end, end = ubrk_next(breaks.get())) {
    characters.push_back(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
  }
  return characters;
}

}  // namespace desktop
