#pragma once
// The phone's analytics client: it keeps records (a map of named values) in a local buffer and uploads them
// to the analytics service when asked. Lives as long as the game; reached as
// `engine.Service<device::AnalyticsClient>()` (null in runs without one).
//
// Records leave the buffer only once the service has accepted them, so a record survives a failed upload, a
// quit and a restart. The buffer is encrypted with the encryption phrase and holds a bounded number of records:
// when it is full, the oldest record makes room. Without a service address an upload does nothing, and nothing
// ever leaves the phone.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace device {

using AnalyticsValue = std::variant<bool, float, int, std::string>;
using AnalyticsRecord = std::map<std::string, AnalyticsValue, std::less<>>;

class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  /// The write key of the account, handed over once before the first scene loads; empty keeps the configured one.
  virtual void SetWriteKey(std::string_view key) = 0;
  virtual void SetDefaultDatabase(std::string_view database) = 0;
  /// Empty keeps the configured key.
  virtual void SetDefaultWriteKey(std::string_view key) = 0;
  /// The phrase from which the buffer's key is made; empty keeps the configured or generated one.
  virtual void SetEncryptionPhrase(std::string_view phrase) = 0;
  virtual void SetDefaultTable(std::string_view table) = 0;

  /// A global session spans the run: its records carry the session's id. With custom and lifecycle events on
  /// (switched on before or after the session opens), its start and end add a "session_start" and a
  /// "session_end" record to the default table.
  virtual void StartGlobalSession() = 0;
  virtual void EndGlobalSession() = 0;

  virtual void EnableCustomEvents() = 0;
  virtual void EnableAppLifecycleEvents() = 0;
  /// Each adds its columns to every record that is uploaded from then on.
  virtual void EnableAutoAppendUniqueId() = 0;
  virtual void EnableAutoAppendModelInformation() = 0;
  virtual void EnableAutoAppendAppInformation() = 0;
  virtual void EnableAutoAppendLocaleInformation() = 0;
  /// Asks the service to stamp each record with the time it received it, in `column`.
  virtual void EnableServerSideUploadTimestamp(std::string_view column) = 0;

  /// Buffers one record (custom events must be on, or it is dropped).
  virtual void AddEvent(std::string_view database, std::string_view table, const AnalyticsRecord& record) = 0;

  using SuccessCallback = std::function<void()>;
  using ErrorCallback = std::function<void(const std::string& code, const std::string& message)>;
  /// Uploads what the buffer holds now. One of the callbacks is called later, on the main thread; neither
  /// when the client is destroyed first. With no address, none is called and nothing is sent.
  virtual void UploadEvents(SuccessCallback onSuccess, ErrorCallback onError) = 0;
};

}  // namespace device
