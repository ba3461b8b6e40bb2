/*
 * Turns analytics records into sealed text lines and back. Sealing wraps a record in a JSON
 * object, encrypts it under a fresh nonce and writes nonce and ciphertext as one base64 line;
 * opening splits the text at line breaks and undoes those steps line by line. The key is derived
 * from the phrase alone, so the same phrase opens the lines again in a later run. No state is kept
 * between calls.
 */
#include "desktop/analytics_buffer.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

#include <optional>

namespace desktop {
namespace {

using nlohmann::json;

// Mixed into the key so that the phrase alone, hashed elsewhere, does not give the buffer's key.
constexpr std::string_view kKeyContext = "nelva analytics buffer v1";

/// The plain text of one line, or nothing when the line is damaged or was sealed under another key.
std::optional<std::string> Open(const AnalyticsBufferKey& key, std::string_view line) {
  std::vector<unsigned char> sealed(line.size());
  std::size_t length = 0;
  // Decoded base64 is shorter than its text, so a buffer of the line's size suffices. The length
  // check keeps the subtraction below from wrapping around.
  if (sodium_base642bin(sealed.data(), sealed.size(), line.data(), line.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
    return std::nullopt;
  }
  std::string plain(length - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), sealed.data() + crypto_secretbox_NONCEBYTES,
                                 length - crypto_secretbox_NONCEBYTES, sealed.data(), key.data()) != 0) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace

AnalyticsBufferKey AnalyticsBufferKeyOf(std::string_view phrase) {
  AnalyticsBufferKey key(crypto_secretbox_KEYBYTES);
  crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char*>(phrase.data()), phrase.size(),
                     reinterpret_cast<const unsigned char*>(kKeyContext.data()), kKeyContext.size());
  return key;
}

std::string SealAnalyticsText(const AnalyticsBufferKey& key, std::string_view plain) {
  // Layout: nonce, authentication tag, ciphertext. Ten bytes of text make 24 + 16 + 10 = 50 bytes,
  // which become 68 base64 characters.
  std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
  unsigned char* nonce = sealed.data();
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                        nonce, key.data());
  std::string text(sodium_base64_encoded_len(sealed.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), sodium_base64_VARIANT_ORIGINAL);
  // The encoded length counts a terminating zero, which must not end up in the file.
  text.pop_back();
  return text;
}

std::string SealAnalyticsLine(const AnalyticsBufferKey& key, const BufferedRecord& record) {
  // The record is parsed so that it nests as an object; as a quoted string it would count as
  // damaged on opening.
  const json line = {{"database", record.database}, {"table", record.table}, {"record", json::parse(record.record)}};
  return SealAnalyticsText(key, line.dump(-1, ' ', false, json::error_handler_t::replace));
}

OpenedAnalyticsBuffer OpenAnalyticsBuffer(const AnalyticsBufferKey& key, std::string_view text) {
  OpenedAnalyticsBuffer opened;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // At the last line end is text.size(), so start passes it and the loop ends, with or without a
    // final line break.
    start = end + 1;
    if (line.empty()) continue;
    const std::optional<std::string> plain = Open(key, line);
    // A line that does not open gives a null value and bad JSON a discarded one; neither is an
    // object, so one check catches both.
    const json parsed = plain ? json::parse(*plain, nullptr, false) : json();
    if (!parsed.is_object() || !parsed.contains("database") || !parsed["database"].is_string() || !parsed.contains("table") ||
        !parsed["table"].is_string() || !parsed.contains("record") || !parsed["record"].is_object()) {
      ++opened.damaged;
      continue;
    }
    opened.records.push_back(
        {parsed["database"], parsed["table"], parsed["record"].dump(-1, ' ', false, json::error_handler_t::replace)});
  }
  return opened;
}

}  // namespace desktop
