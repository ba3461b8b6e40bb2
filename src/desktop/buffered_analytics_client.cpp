/*
 * Collects analytics events in memory, mirrors them to a sealed file after each change, and posts
 * them grouped by database and table. Files and key are loaded on first need, by the first
 * recorded event, upload or count, so a phrase set before that decides which key opens the buffer.
 * UploadEvents takes a snapshot of the entries and Poll later removes those the service accepted,
 * matching them by sequence number. Events added in between therefore stay for the next upload.
 */
#include "desktop/buffered_analytics_client.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <thread>
#include <utility>

#include "desktop/analytics_buffer.h"
#include "device/http.h"
#include "engine/core/log.h"

namespace desktop {
namespace {

using nlohmann::json;

constexpr std::string_view kPhraseLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_";
// Each letter is drawn from 27, so a generated phrase has 27^24 possible values.
constexpr std::size_t kPhraseLength = 24;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Two digits a byte, so 16 bytes give 32 characters; the extra one holds the terminating zero that
// sodium_bin2hex writes and pop_back removes.
std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  std::string hex(bytes * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), random.data(), random.size());
  hex.pop_back();
  return hex;
}

json ToJson(const device::AnalyticsRecord& record) {
  json out = json::object();
  for (const auto& [name, value] : record) {
    // Each alternative of the value is stored under its own JSON type, so numbers stay numbers.
    // The key is captured by a new name because structured bindings are awkward to capture
    // directly.
    std::visit([&, &key = name](const auto& v) { out[key] = v; }, value);
  }
  return out;
}

}  // namespace

/// A record with the added columns, and its place in the buffer.
struct BufferedAnalyticsClient::Entry : BufferedRecord {
  // Unique within a run and not written to the file: Load numbers the records anew. It identifies
  // an entry even after older ones have been erased from the front.
  std::uint64_t sequence = 0;
};

// One upload in flight: a POST for each table, and the callbacks of everyone who asked while it
// ran.
struct BufferedAnalyticsClient::Upload {
  struct Batch {
    std::unique_ptr<device::HttpRequest> request;
    // The entries this request carries, to be erased from the buffer once it succeeds.
    std::vector<std::uint64_t> sequences;
  };
  std::vector<Batch> batches;
  std::vector<SuccessCallback> onSuccess;
  std::vector<ErrorCallback> onError;
  bool waitedFor = false;  ///< FinishUpload has waited for it once

  // True also without batches, so an upload of an empty buffer succeeds at the next Poll.
  bool Answered() const {
    return std::ranges::all_of(batches, [](const Batch& batch) { return batch.request->IsDone(); });
  }
};

AnalyticsSettings AnalyticsSettings::FromEnvironment() {
  AnalyticsSettings settings;
  settings.address = Environment("NELVA_ANALYTICS_URL");
  settings.writeKey = Environment("NELVA_ANALYTICS_WRITE_KEY");
  settings.phrase = Environment("NELVA_ANALYTICS_PHRASE");
  return settings;
}

BufferedAnalyticsClient::BufferedAnalyticsClient(const DataFolder& dataFolder, device::Http& http, AnalyticsSettings settings,
                                                 AnalyticsDeviceFacts facts)
    : files_(dataFolder, "analytics"), http_(http), settings_(std::move(settings)), facts_(std::move(facts)) {
  while (!settings_.address.empty() && settings_.address.back() == '/') settings_.address.pop_back();
  writeKey_ = settings_.writeKey;
}

// Defined here because Entry and Upload are incomplete types in the header.
BufferedAnalyticsClient::~BufferedAnalyticsClient() = default;

// An empty key leaves the present one in place, so the key from the settings survives a caller
// that has none.
void BufferedAnalyticsClient::SetWriteKey(std::string_view key) {
  if (!key.empty()) writeKey_ = key;
}

void BufferedAnalyticsClient::SetDefaultDatabase(std::string_view database) { database_ = database; }

void BufferedAnalyticsClient::SetDefaultWriteKey(std::string_view key) { SetWriteKey(key); }

void BufferedAnalyticsClient::SetEncryptionPhrase(std::string_view phrase) {
  if (phrase.empty() || phrase == phrase_) return;
  phrase_ = phrase;
  // Before loading there is nothing to seal again; EnsureLoaded will use this phrase ahead of the
  // settings and the stored file.
  if (!loaded_) return;
  // Records read under the old key are sealed again under the new one.
  key_ = AnalyticsBufferKeyOf(phrase_);
  Save();
}

void BufferedAnalyticsClient::SetDefaultTable(std::string_view table) { table_ = table; }

void BufferedAnalyticsClient::StartGlobalSession() {
  sessionId_ = RandomHex(16);
  sessionStartRecorded_ = false;
  RecordSessionStart();
}

void BufferedAnalyticsClient::EndGlobalSession() {
  if (sessionId_.empty()) return;
  // Recorded before the id is cleared, so that the event still carries its session_id.
  if (lifecycleEvents_ && customEvents_) AddEvent(database_, table_, {{"event_name", std::string("session_end")}});
  sessionId_.clear();
}

void BufferedAnalyticsClient::EnableCustomEvents() {
  customEvents_ = true;
  RecordSessionStart();
}

void BufferedAnalyticsClient::EnableAppLifecycleEvents() {
  lifecycleEvents_ = true;
  RecordSessionStart();
}

// Called from each of the three places that can complete the conditions; the flag makes sure the
// event is recorded once a session, whichever comes last.
void BufferedAnalyticsClient::RecordSessionStart() {
  if (sessionStartRecorded_ || sessionId_.empty() || !customEvents_ || !lifecycleEvents_) return;
  sessionStartRecorded_ = true;
  AddEvent(database_, table_, {{"event_name", std::string("session_start")}});
}

void BufferedAnalyticsClient::EnsureLoaded() {
  if (loaded_) return;
  // Set before the work, so a failed start is not tried again at every event. In that case key_
  // stays empty, which turns Append and Save into no-ops.
  loaded_ = true;
  if (sodium_init() < 0) {
    engine::Log::Error("analytics: the encryption library could not start; nothing is buffered");
    return;
  }
  // Order of preference: a phrase set by the caller, then the settings, then the stored file, and
  // last a newly generated one.
  if (phrase_.empty()) phrase_ = settings_.phrase;
  if (phrase_.empty()) phrase_ = ReadText("phrase");
  if (phrase_.empty()) {
    for (std::size_t i = 0; i < kPhraseLength; ++i) phrase_ += kPhraseLetters[randombytes_uniform(kPhraseLetters.size())];
    if (!files_.Write("phrase", phrase_)) {
      engine::Log::Warning("analytics: could not keep the generated encryption phrase; the buffer lasts this run only");
    }
  }
  key_ = AnalyticsBufferKeyOf(phrase_);
  installationId_ = ReadText("installation_id");
  if (installationId_.empty()) {
    installationId_ = RandomHex(16);
    files_.Write("installation_id", installationId_);
  }
  // Needs key_, so it comes after the phrase is settled.
  Load();
}

std::string BufferedAnalyticsClient::ReadText(std::string_view name) {
  device::FileText file = files_.Read(name);
  if (file.status == device::FileText::Status::Unreadable) {
    engine::Log::Warning("analytics: could not read {}: {}", files_.PathOf(name), file.reason);
  }
  return file.status == device::FileText::Status::Read ? std::move(file.text) : std::string();
}

void BufferedAnalyticsClient::Load() {
  OpenedAnalyticsBuffer opened = OpenAnalyticsBuffer(key_, ReadText("buffer"));
  // Records keep the order of the file, oldest first, which the trimming in Append relies on.
  for (BufferedRecord& record : opened.records) entries_.push_back({std::move(record), nextSequence_++});
  if (opened.damaged > 0) engine::Log::Warning("analytics: {} damaged buffered record(s) were dropped", opened.damaged);
}

void BufferedAnalyticsClient::Save() {
  if (key_.empty()) return;
  std::string text;
  for (const Entry& entry : entries_) {
    text += SealAnalyticsLine(key_, entry);
    text += '\n';
  }
  const bool saved = files_.Write("buffer", text);
  // Warns only when a write fails after one that succeeded, not at each event while the disk stays
  // unwritable.
  if (!saved && bufferSaved_) engine::Log::Warning("analytics: the record buffer is not on disk; its records are kept in memory");
  bufferSaved_ = saved;
}

void BufferedAnalyticsClient::Append(std::string database, std::string table, std::string recordJson) {
  EnsureLoaded();
  if (key_.empty()) return;
  entries_.push_back({{std::move(database), std::move(table), std::move(recordJson)}, nextSequence_++});
  // The oldest records go first: with a limit of 2000, the 2001st record pushes out one. A record
  // dropped during an upload does no harm, as Poll then finds no entry with its number.
  if (entries_.size() > settings_.maxRecords) {
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(entries_.size() - settings_.maxRecords));
  }
  Save();
}

void BufferedAnalyticsClient::AddEvent(std::string_view database, std::string_view table, const device::AnalyticsRecord& record) {
  // Events are dropped, not held back, until custom events are enabled.
  if (!customEvents_) return;
  EnsureLoaded();
  json values = ToJson(record);
  // The session id is fixed now because a buffered record may be sent during a later session or
  // run, unlike the phone's columns, which UploadEvents adds.
  if (!sessionId_.empty()) values["session_id"] = sessionId_;
  Append(std::string(database.empty() ? database_ : database), std::string(table.empty() ? table_ : table), values.dump());
}

void BufferedAnalyticsClient::UploadEvents(SuccessCallback onSuccess, ErrorCallback onError) {
  // Without an address neither callback is ever called, and records just stay in the buffer.
  if (settings_.address.empty()) return;
  EnsureLoaded();
  if (upload_) {
    // The running upload answers this request too.
    upload_->onSuccess.push_back(std::move(onSuccess));
    upload_->onError.push_back(std::move(onError));
    return;
  }
  upload_ = std::make_unique<Upload>();
  upload_->onSuccess.push_back(std::move(onSuccess));
  upload_->onError.push_back(std::move(onError));
  // Keyed by database and table, so records of one table share a request and keep their buffer
  // order within it.
  std::map<std::pair<std::string, std::string>, std::pair<json, std::vector<std::uint64_t>>> tables;
  for (const Entry& entry : entries_) {
    auto& [records, sequences] = tables[{entry.database, entry.table}];
    // A copy is changed; the buffered entry stays without the phone's columns, and a retry adds
    // them afresh.
    json values = json::parse(entry.record);
    // The phone's own columns are the same for every record, so they are added as they leave.
    if (appendUniqueId_) values["uuid"] = installationId_;
    if (appendModel_) values["device_model"] = facts_.model;
    if (appendApp_) {
      values["app_name"] = facts_.appName;
      values["app_version"] = facts_.appVersion;
    }
    if (appendLocale_) values["locale"] = facts_.locale;
    records.push_back(std::move(values));
    sequences.push_back(entry.sequence);
  }
  for (auto& [where, batch] : tables) {
    json body = {{"records", std::move(batch.first)}};
    if (!uploadTimeColumn_.empty()) body["server_upload_time_column"] = uploadTimeColumn_;
    Upload::Batch sent;
    sent.request = http_.Post(settings_.address + "/" + where.first + "/" + where.second, body.dump(), "application/json",
                              {"X-Write-Key: " + writeKey_});
    sent.sequences = std::move(batch.second);
    upload_->batches.push_back(std::move(sent));
  }
}

void BufferedAnalyticsClient::FinishUpload(std::chrono::milliseconds limit) {
  if (upload_ && !upload_->waitedFor) {
    // Marked before waiting, so a service that never answers costs the limit once and later calls
    // go straight to Poll.
    upload_->waitedFor = true;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!upload_->Answered() && std::chrono::steady_clock::now() < deadline) {
      http_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  Poll();
}

void BufferedAnalyticsClient::Poll() {
  // Waits until all batches are answered, so that the callbacks get one outcome for the whole
  // upload.
  if (!upload_ || !upload_->Answered()) return;
  // Taken out of upload_ first, so a callback may call UploadEvents and start a new upload.
  std::unique_ptr<Upload> done = std::move(upload_);
  std::string code, message;
  bool removed = false;
  for (const Upload::Batch& batch : done->batches) {
    const device::HttpRequest& request = *batch.request;
    // Status 302 divided by 100 is 3, so a redirect keeps its records although the HTTP result is
    // Success. Each table is judged by itself: accepted ones are erased even when another fails.
    if (request.Result() == device::HttpResult::Success && request.StatusCode() / 100 == 2) {
      removed = true;
      std::erase_if(entries_, [&](const Entry& entry) {
        // Only the first failure is reported; its code is "network" or the status, such as "503".
        return std::ranges::find(batch.sequences, entry.sequence) != batch.sequences.end();
      });
    } else if (code.empty()) {
      // The request's own error names the address, which is never to be logged.
      const bool unreachable = request.Result() == device::HttpResult::NetworkError;
      code = unreachable ? "network" : std::to_string(request.StatusCode());
      message = unreachable ? "the analytics service could not be reached" : "the analytics service refused the records";
    }
  }
  // The file is brought up to date before the callbacks run, with one write however many tables
  // succeeded.
  if (removed) Save();
  if (code.empty()) {
    for (const SuccessCallback& callback : done->onSuccess) {
      if (callback) callback();
    }
  } else {
    for (const ErrorCallback& callback : done->onError) {
      if (callback) callback(code, message);
    }
  }
}

std::size_t BufferedAnalyticsClient::BufferedCount() {
  EnsureLoaded();
  return entries_.size();
}

}  // namespace desktop
