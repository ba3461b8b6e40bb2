#include "desktop/buffered_analytics_client.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "device/http.h"
#include "engine/core/log.h"

namespace desktop {
namespace {

using nlohmann::json;

constexpr std::string_view kPhraseLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_";
constexpr std::size_t kPhraseLength = 24;
// Mixed into the key so that the phrase alone, hashed elsewhere, does not give the buffer's key.
constexpr std::string_view kKeyContext = "nelva analytics buffer v1";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  std::string hex(bytes * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), random.data(), random.size());
  hex.pop_back();
  return hex;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Writes `text` through a temporary file renamed over `path`, readable by the user alone.
bool WritePrivateFile(const std::filesystem::path& path, std::string_view text) {
  const std::string temporary = path.string() + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, 0600) == 0;
  for (std::size_t written = 0; ok && written < text.size();) {
    const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
    ok = count > 0;
    if (ok) written += static_cast<std::size_t>(count);
  }
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temporary.c_str());
  return ok;
}

std::vector<unsigned char> KeyOf(std::string_view phrase) {
  std::vector<unsigned char> key(crypto_secretbox_KEYBYTES);
  crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char*>(phrase.data()), phrase.size(),
                     reinterpret_cast<const unsigned char*>(kKeyContext.data()), kKeyContext.size());
  return key;
}

std::string Seal(const std::vector<unsigned char>& key, std::string_view plain) {
  std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
  unsigned char* nonce = sealed.data();
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
                        nonce, key.data());
  std::string text(sodium_base64_encoded_len(sealed.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), sodium_base64_VARIANT_ORIGINAL);
  text.pop_back();
  return text;
}

/// The plain text of one line, or nothing when the line is damaged or was sealed under another key.
std::optional<std::string> Open(const std::vector<unsigned char>& key, std::string_view line) {
  std::vector<unsigned char> sealed(line.size());
  std::size_t length = 0;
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

json ToJson(const device::AnalyticsRecord& record) {
  json out = json::object();
  for (const auto& [name, value] : record) {
    std::visit([&, &key = name](const auto& v) { out[key] = v; }, value);
  }
  return out;
}

}  // namespace

struct BufferedAnalyticsClient::Entry {
  std::uint64_t sequence = 0;
  std::string database, table;
  std::string record;  ///< the record's JSON text, with the added columns
};

struct BufferedAnalyticsClient::Upload {
  struct Batch {
    std::unique_ptr<device::HttpRequest> request;
    std::vector<std::uint64_t> sequences;
  };
  std::vector<Batch> batches;
  std::vector<SuccessCallback> onSuccess;
  std::vector<ErrorCallback> onError;
};

AnalyticsSettings AnalyticsSettings::FromEnvironment() {
  AnalyticsSettings settings;
  settings.address = Environment("NELVA_ANALYTICS_URL");
  settings.writeKey = Environment("NELVA_ANALYTICS_WRITE_KEY");
  settings.phrase = Environment("NELVA_ANALYTICS_PHRASE");
  return settings;
}

BufferedAnalyticsClient::BufferedAnalyticsClient(std::string dataFolder, device::Http& http, AnalyticsSettings settings,
                                                 AnalyticsDeviceFacts facts)
    : dataFolder_(std::move(dataFolder)), http_(http), settings_(std::move(settings)), facts_(std::move(facts)) {
  while (!settings_.address.empty() && settings_.address.back() == '/') settings_.address.pop_back();
  writeKey_ = settings_.writeKey;
}

BufferedAnalyticsClient::~BufferedAnalyticsClient() = default;

std::string BufferedAnalyticsClient::Folder() const { return dataFolder_ + "/analytics"; }

void BufferedAnalyticsClient::SetWriteKey(std::string_view key) {
  if (!key.empty()) writeKey_ = key;
}

void BufferedAnalyticsClient::SetDefaultDatabase(std::string_view database) { database_ = database; }

void BufferedAnalyticsClient::SetDefaultWriteKey(std::string_view key) { SetWriteKey(key); }

void BufferedAnalyticsClient::SetEncryptionPhrase(std::string_view phrase) {
  if (phrase.empty() || phrase == phrase_) return;
  phrase_ = phrase;
  if (!loaded_) return;
  // Records read under the old key are sealed again under the new one.
  key_ = KeyOf(phrase_);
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

void BufferedAnalyticsClient::RecordSessionStart() {
  if (sessionStartRecorded_ || sessionId_.empty() || !customEvents_ || !lifecycleEvents_) return;
  sessionStartRecorded_ = true;
  AddEvent(database_, table_, {{"event_name", std::string("session_start")}});
}

void BufferedAnalyticsClient::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  if (sodium_init() < 0) {
    engine::Log::Error("analytics: the encryption library could not start; nothing is buffered");
    return;
  }
  std::error_code error;
  std::filesystem::create_directories(Folder(), error);
  ::chmod(Folder().c_str(), 0700);
  const std::filesystem::path phrasePath = Folder() + "/phrase";
  if (phrase_.empty()) phrase_ = settings_.phrase;
  if (phrase_.empty()) phrase_ = ReadFile(phrasePath);
  if (phrase_.empty()) {
    for (std::size_t i = 0; i < kPhraseLength; ++i) phrase_ += kPhraseLetters[randombytes_uniform(kPhraseLetters.size())];
    if (!WritePrivateFile(phrasePath, phrase_)) {
      engine::Log::Warning("analytics: could not keep the generated encryption phrase; the buffer lasts this run only");
    }
  }
  key_ = KeyOf(phrase_);
  const std::filesystem::path idPath = Folder() + "/installation_id";
  installationId_ = ReadFile(idPath);
  if (installationId_.empty()) {
    installationId_ = RandomHex(16);
    WritePrivateFile(idPath, installationId_);
  }
  Load();
}

void BufferedAnalyticsClient::Load() {
  std::istringstream lines(ReadFile(Folder() + "/buffer"));
  std::size_t damaged = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    const std::optional<std::string> plain = Open(key_, line);
    json parsed = plain ? json::parse(*plain, nullptr, false) : json();
    if (!parsed.is_object() || !parsed["database"].is_string() || !parsed["table"].is_string() || !parsed["record"].is_object()) {
      ++damaged;
      continue;
    }
    entries_.push_back({nextSequence_++, parsed["database"], parsed["table"], parsed["record"].dump()});
  }
  if (damaged > 0) engine::Log::Warning("analytics: {} damaged buffered record(s) were dropped", damaged);
}

void BufferedAnalyticsClient::Save() {
  if (key_.empty()) return;
  std::string text;
  for (const Entry& entry : entries_) {
    const json line = {{"database", entry.database}, {"table", entry.table}, {"record", json::parse(entry.record)}};
    text += Seal(key_, line.dump());
    text += '\n';
  }
  if (!WritePrivateFile(Folder() + "/buffer", text)) {
    engine::Log::Warning("analytics: could not write the record buffer; its records are kept in memory");
  }
}

void BufferedAnalyticsClient::Append(std::string database, std::string table, std::string recordJson) {
  EnsureLoaded();
  if (key_.empty()) return;
  entries_.push_back({nextSequence_++, std::move(database), std::move(table), std::move(recordJson)});
  if (entries_.size() > settings_.maxRecords) {
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(entries_.size() - settings_.maxRecords));
  }
  Save();
}

void BufferedAnalyticsClient::AddEvent(std::string_view database, std::string_view table, const device::AnalyticsRecord& record) {
  if (!customEvents_) return;
  EnsureLoaded();
  json values = ToJson(record);
  if (!sessionId_.empty()) values["session_id"] = sessionId_;
  Append(std::string(database.empty() ? database_ : database), std::string(table.empty() ? table_ : table), values.dump());
}

void BufferedAnalyticsClient::UploadEvents(SuccessCallback onSuccess, ErrorCallback onError) {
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
  std::map<std::pair<std::string, std::string>, std::pair<json, std::vector<std::uint64_t>>> tables;
  for (const Entry& entry : entries_) {
    auto& [records, sequences] = tables[{entry.database, entry.table}];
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

void BufferedAnalyticsClient::Poll() {
  if (!upload_) return;
  for (const Upload::Batch& batch : upload_->batches) {
    if (!batch.request->IsDone()) return;
  }
  std::unique_ptr<Upload> done = std::move(upload_);
  std::string code, message;
  bool removed = false;
  for (const Upload::Batch& batch : done->batches) {
    const device::HttpRequest& request = *batch.request;
    if (request.Result() == device::HttpResult::Success && request.StatusCode() / 100 == 2) {
      removed = true;
      std::erase_if(entries_, [&](const Entry& entry) {
        return std::ranges::find(batch.sequences, entry.sequence) != batch.sequences.end();
      });
    } else if (code.empty()) {
      // The request's own error names the address, which is never to be logged.
      const bool unreachable = request.Result() == device::HttpResult::NetworkError;
      code = unreachable ? "network" : std::to_string(request.StatusCode());
      message = unreachable ? "the analytics service could not be reached" : "the analytics service refused the records";
    }
  }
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
