#pragma once
// The analytics record buffer's file format: one line a record, each sealed on its own with libsodium's secret
// box under a key made from the encryption phrase, so that a damaged line costs that record alone. A line opens
// to {"database": ..., "table": ..., "record": {...}}. libsodium must have been started (sodium_init).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

struct BufferedRecord {
  std::string database, table;
  std::string record;  ///< the record's JSON object, as text
};

using AnalyticsBufferKey = std::vector<unsigned char>;

AnalyticsBufferKey AnalyticsBufferKeyOf(std::string_view phrase);

/// `plain` sealed as one line of the file, without its line break.
std::string SealAnalyticsText(const AnalyticsBufferKey& key, std::string_view plain);
/// The line of a record.
std::string SealAnalyticsLine(const AnalyticsBufferKey& key, const BufferedRecord& record);

struct OpenedAnalyticsBuffer {
  std::vector<BufferedRecord> records;
  std::size_t damaged = 0;  ///< lines that did not open, or opened to something else than a record
};

/// Every record of `text` that opens under `key`; anything else in it is counted as damaged, never thrown.
OpenedAnalyticsBuffer OpenAnalyticsBuffer(const AnalyticsBufferKey& key, std::string_view text);

}  // namespace desktop
