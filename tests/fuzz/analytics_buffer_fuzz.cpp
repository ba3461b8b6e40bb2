// The analytics record buffer: the raw file as a damaged disk may leave it, and the input's lines sealed under
// the buffer's key, so that what a line opens to is fuzzed too. Whatever opens must seal and open again unchanged.

#include <sodium.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "desktop/analytics_buffer.h"

namespace {

const desktop::AnalyticsBufferKey& Key() {
  static const desktop::AnalyticsBufferKey key = [] {
    if (sodium_init() < 0) std::abort();
    return desktop::AnalyticsBufferKeyOf("FUZZ_PHRASE");
  }();
  return key;
}

/// Each line of `text`, sealed as the buffer seals a record.
std::string SealLines(std::string_view text) {
  const desktop::AnalyticsBufferKey& key = Key();
  std::string sealed;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    sealed += desktop::SealAnalyticsText(key, line) + "\n";
    start = end + 1;
  }
  return sealed;
}

void CheckRoundTrip(const desktop::OpenedAnalyticsBuffer& opened) {
  std::string text;
  for (const desktop::BufferedRecord& record : opened.records) text += desktop::SealAnalyticsLine(Key(), record) + "\n";
  const desktop::OpenedAnalyticsBuffer again = desktop::OpenAnalyticsBuffer(Key(), text);
  if (again.damaged != 0 || again.records.size() != opened.records.size()) std::abort();
  for (std::size_t i = 0; i < again.records.size(); ++i) {
    const desktop::BufferedRecord &a = opened.records[i], &b = again.records[i];
    if (a.database != b.database || a.table != b.table || a.record != b.record) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckRoundTrip(desktop::OpenAnalyticsBuffer(Key(), input));
  CheckRoundTrip(desktop::OpenAnalyticsBuffer(Key(), SealLines(input)));
  return 0;
}
