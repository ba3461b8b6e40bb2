/*
 * Lists the languages that have a table in the folder, loads one JSON table at a time into memory
 * and answers look-ups from it. SetLanguage brings in a new table: it records the code, has Load
 * replace the texts, then calls the listeners, so that these already read the new texts. A table
 * that cannot be used is logged and leaves no texts, and look-ups then give empty strings.
 */
#include "desktop/json_string_tables.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/device_language.h"
#include "engine/core/log.h"

namespace desktop {
namespace {

constexpr std::string_view kExtension = ".json";

/// Keeps a code from reaching outside the folder.
bool IsIsoCode(std::string_view iso) {
  return !iso.empty() && iso.size() <= 35 && std::ranges::all_of(iso, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

std::vector<std::string> ListTables(const std::string& folder) {
  std::vector<std::string> codes;
  std::error_code error;
  // With the error code passed, a folder that cannot be opened gives an empty range instead of an
  // exception; the list stays empty and the reason is logged below.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() == kExtension && IsIsoCode(path.stem().string())) codes.push_back(path.stem().string());
  }
  if (error) engine::Log::Error("cannot list the string tables in {}: {}", folder, error.message());
  // Directory order is unspecified; sorting gives the languages a stable order.
  std::ranges::sort(codes);
  return codes;
}

}  // namespace

// The folder is listed through the member folder_, as the argument has been moved from by then;
// this relies on folder_ being declared before available_.
JsonStringTables::JsonStringTables(std::string folder, std::string_view deviceLanguage)
    : folder_(std::move(folder)), deviceLanguage_(NormaliseLanguage(deviceLanguage)), available_(ListTables(folder_)) {}

void JsonStringTables::SetLanguage(std::string_view iso) {
  currentIso_ = iso;
  Load(currentIso_);
  // A listener may remove others, or itself, while it runs: walk a copy of the ids and call only those still there.
  std::vector<ListenerId> ids;
  for (const auto& [id, listener] : listeners_) ids.push_back(id);
  for (ListenerId id : ids) {
    auto found = std::ranges::find(listeners_, id, &std::pair<ListenerId, Listener>::first);
    if (found == listeners_.end()) continue;
    // A copy, because a listener that removes itself would otherwise destroy the function while it
    // runs.
    Listener listener = found->second;
    listener();
  }
}

void JsonStringTables::Load(const std::string& iso) {
  texts_.clear();
  const std::string path = folder_ + "/" + iso + std::string(kExtension);
  auto fail = [&path](std::string_view why) { engine::Log::Error("string table {} {}; its texts are empty", path, why); };
  if (!IsIsoCode(iso)) return fail("is not a language");

  std::ifstream file(path, std::ios::binary);
  if (!file) return fail("cannot be opened");
  std::stringstream text;
  text << file.rdbuf();
  const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) return fail("is not valid JSON");
  if (!json.is_object()) return fail("is not a JSON object");
  for (const auto& [key, value] : json.items()) {
    // One value that is not a string empties the whole table, so that a half-read one is not left
    // behind.
    if (!value.is_string()) {
      texts_.clear();
      return fail("holds " + value.dump() + " for '" + key + "', not a text");
    }
    texts_.emplace(key, value.get<std::string>());
  }
}

device::SystemLanguage JsonStringTables::DeviceSystemLanguage() const { return SystemLanguageOf(deviceLanguage_); }

std::string JsonStringTables::Text(std::string_view key) const {
  auto found = texts_.find(key);
  return found == texts_.end() ? std::string() : found->second;
}

device::Localisation::ListenerId JsonStringTables::AddListener(Listener listener) {
  listeners_.emplace_back(++lastId_, std::move(listener));
  return lastId_;
}

void JsonStringTables::RemoveListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace desktop
