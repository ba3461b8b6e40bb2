/*
 * Lets a test run the game's analytics without a device or a server: added events are kept in
 * order of arrival, sessions and uploads are counted, the upload time column is stored, and the
 * other settings are ignored.
 */
#pragma once
// An analytics client that only remembers what it was asked.

#include <string>
#include <vector>

#include "device/analytics_client.h"

class RecordingClient final : public device::AnalyticsClient {
 public:
  struct Added {
    std::string database, table;
    device::AnalyticsRecord record;
  };

  void SetWriteKey(std::string_view) override {}
  void SetDefaultDatabase(std::string_view) override {}
  void SetDefaultWriteKey(std::string_view) override {}
  void SetEncryptionPhrase(std::string_view) override {}
  void SetDefaultTable(std::string_view) override {}
  void StartGlobalSession() override { ++sessionsStarted; }
  void EndGlobalSession() override { ++sessionsEnded; }
  void EnableCustomEvents() override {}
  void EnableAppLifecycleEvents() override {}
  void EnableAutoAppendUniqueId() override {}
  void EnableAutoAppendModelInformation() override {}
  void EnableAutoAppendAppInformation() override {}
  void EnableAutoAppendLocaleInformation() override {}
  void EnableServerSideUploadTimestamp(std::string_view column) override { uploadTimeColumn = column; }
  void AddEvent(std::string_view database, std::string_view table, const device::AnalyticsRecord& record) override {
    // The names come as views, which do not keep their text alive, so they are copied into strings
    // along with the record.
    added.push_back({std::string(database), std::string(table), record});
  }
  // Neither callback is run, so the caller gets no answer to an upload.
  void UploadEvents(SuccessCallback, ErrorCallback) override { ++uploads; }

  std::vector<Added> added;
  std::string uploadTimeColumn;
  int uploads = 0, sessionsStarted = 0, sessionsEnded = 0;
};
