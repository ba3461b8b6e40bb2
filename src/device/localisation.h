#pragma once
// The phone's string tables: one table a language, looked up by key.
// Lives as long as the game. Languages are named by ISO codes such as "en", "fr" or "pt-BR": the language
// in lower case, then '-' and the region in upper case (a four-letter script in title case, as in "zh-Hant-TW").

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "device/system_language.h"

namespace device {

/// The device language when the device names none.
inline constexpr std::string_view kUnknownLanguage = "unknown";

class Localisation {
 public:
  using Listener = std::function<void()>;
  /// Names a listener for RemoveListener; never 0, never reused by the same object.
  using ListenerId = std::uint64_t;

  virtual ~Localisation() = default;

  /// The ISO codes that have a table, sorted.
  virtual std::vector<std::string> AvailableLanguages() const = 0;
  /// The language the device is set to, or kUnknownLanguage.
  virtual std::string DeviceLanguage() const = 0;
  /// The same as the system reports it, without the region; SystemLanguage::Unknown goes with kUnknownLanguage.
  virtual SystemLanguage DeviceSystemLanguage() const = 0;

  /// Loads the table of `iso` and then calls every listener, even when the language stays the same.
  /// A table that cannot be loaded is logged and leaves every text empty. A listener must not call SetLanguage.
  virtual void SetLanguage(std::string_view iso) = 0;
  /// The ISO code last set; empty before the first SetLanguage.
  virtual const std::string& CurrentIso() const = 0;
  /// The text of `key` in the current language; empty when the table has none.
  virtual std::string Text(std::string_view key) const = 0;

  /// A listener may add or remove listeners while it is called; one added then is first called at the next change.
  virtual ListenerId AddListener(Listener listener) = 0;
  /// Unknown ids are ignored.
  virtual void RemoveListener(ListenerId id) = 0;
};

}  // namespace device
