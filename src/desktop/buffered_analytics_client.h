#pragma once
// The desktop's analytics client. Records are kept in `analytics/buffer` of the data folder, one line each,
// every line sealed on its own with libsodium's secret box under a key made from the encryption phrase, so a
// damaged line costs that record alone and the file holds nothing readable (analytics_buffer.h). The file is
// rewritten whole, as the data folder writes (data_folder.h), at every change, and holds at most `maxRecords` lines.
//
// An upload sends one POST a table to `ADDRESS/DATABASE/TABLE`: a JSON body {"records": [...],
// "server_upload_time_column": ...}, with the phone's columns added to each record as it leaves and the write key
// in the header `X-Write-Key`. A table's records leave the buffer when its POST is answered with a 2xx status.
// Nothing waits in a shown window: requests are polled once a frame, and quitting drops a request in flight, whose
// records stay for the next run (a headless run waits for each answer instead; see FinishUpload).
//
// The settings come from the environment and are never logged:
//   NELVA_ANALYTICS_URL        the service's address; unset, nothing is ever sent
//   NELVA_ANALYTICS_WRITE_KEY  the account's write key
//   NELVA_ANALYTICS_PHRASE     the encryption phrase; unset, one is generated once and kept in
//                              `analytics/phrase`, readable by the user alone

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop/data_folder.h"
#include "device/analytics_client.h"

namespace device {
class Http;
class HttpRequest;
}  // namespace device

namespace desktop {

struct AnalyticsSettings {
  std::string address;
  std::string writeKey;
  std::string phrase;
  std::size_t maxRecords = 2000;

  static AnalyticsSettings FromEnvironment();
};

/// What the client says about the phone in the columns it adds.
struct AnalyticsDeviceFacts {
  std::string model = "Simulated phone";
  std::string appName = "Nelva Skyvale";
  std::string appVersion;
  std::string locale;
};

class BufferedAnalyticsClient final : public device::AnalyticsClient {
 public:
  /// Keeps its files in the folder "analytics" of `dataFolder`, and writes them as it does; the data folder's
  /// file system must outlive the client.
  BufferedAnalyticsClient(const DataFolder& dataFolder, device::Http& http, AnalyticsSettings settings,
                          AnalyticsDeviceFacts facts);
  ~BufferedAnalyticsClient() override;
  BufferedAnalyticsClient(const BufferedAnalyticsClient&) = delete;
  BufferedAnalyticsClient& operator=(const BufferedAnalyticsClient&) = delete;

  void SetWriteKey(std::string_view key) override;
  void SetDefaultDatabase(std::string_view database) override;
  void SetDefaultWriteKey(std::string_view key) override;
  void SetEncryptionPhrase(std::string_view phrase) override;
  void SetDefaultTable(std::string_view table) override;
  void StartGlobalSession() override;
  void EndGlobalSession() override;
  void EnableCustomEvents() override;
  void EnableAppLifecycleEvents() override;
  void EnableAutoAppendUniqueId() override { appendUniqueId_ = true; }
  void EnableAutoAppendModelInformation() override { appendModel_ = true; }
  void EnableAutoAppendAppInformation() override { appendApp_ = true; }
  void EnableAutoAppendLocaleInformation() override { appendLocale_ = true; }
  void EnableServerSideUploadTimestamp(std::string_view column) override { uploadTimeColumn_ = column; }
  void AddEvent(std::string_view database, std::string_view table, const device::AnalyticsRecord& record) override;
  void UploadEvents(SuccessCallback onSuccess, ErrorCallback onError) override;

  /// Moves an upload on; called once a frame.
  void Poll();
  /// Polls the HTTP client until the upload in flight is answered, for at most `limit` once an upload, then moves
  /// it on as Poll does. A headless run calls it in place of Poll, so that the frames of a script do not depend on
  /// how fast the service answers.
  void FinishUpload(std::chrono::milliseconds limit);
  std::size_t BufferedCount();

  struct Entry;
  struct Upload;

 private:
  /// Records the session's start once a session is open with custom and lifecycle events on, in any order.
  void RecordSessionStart();
  void EnsureLoaded();
  void Load();
  void Save();
  void Append(std::string database, std::string table, std::string recordJson);
  /// The text of a file of the analytics folder; empty when it is missing or unreadable (with a warning).
  std::string ReadText(std::string_view name);

  DataFolder files_;
  bool bufferSaved_ = true;  ///< the last write of the buffer succeeded
  device::Http& http_;
  AnalyticsSettings settings_;
  AnalyticsDeviceFacts facts_;
  std::string database_, table_, writeKey_, uploadTimeColumn_;
  std::string phrase_;
  std::vector<unsigned char> key_;
  std::string installationId_;
  std::string sessionId_;
  bool sessionStartRecorded_ = false;
  bool loaded_ = false;
  bool customEvents_ = false, lifecycleEvents_ = false;
  bool appendUniqueId_ = false, appendModel_ = false, appendApp_ = false, appendLocale_ = false;
  std::uint64_t nextSequence_ = 1;
  std::vector<Entry> entries_;
  std::unique_ptr<Upload> upload_;
};

}  // namespace desktop
