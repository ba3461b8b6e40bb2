/*
 * Serves preferences from a map in memory and writes the whole map back as JSON when a value
 * changes. Load fills the map once through Parse, and tries to move a rejected file aside before a
 * later save can replace it. The setters go through Set, which skips the save when nothing
 * changed, and the getters never touch the disk.
 */
#include "desktop/json_preferences.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/log.h"

namespace desktop {
namespace {

using Json = nlohmann::json;

// Null means either no such key or a value of another type, so GetInt on a stored string gives the
// fallback.
template <class T>
const T* Find(const auto& values, std::string_view key) {
  auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool FitsFloat(double value) { return std::abs(value) <= std::numeric_limits<float>::max(); }

/// Why the file cannot be taken as it is, or nothing when it can.
template <class Values>
std::optional<std::string> Parse(const std::string& text, Values& values) {
  // The false turns parse exceptions off; bad text comes back as a discarded value instead.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return "it is not valid JSON";
  if (!json.is_object()) return "it is not a JSON object";
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values.emplace(key, value.template get<std::string>());
    } else if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
               value <= std::numeric_limits<int>::max()) {
      // An integer outside int, such as 3000000000, is not narrowed: it falls to the last branch
      // and the file counts as damaged.
      values.emplace(key, value.template get<int>());
    } else if (value.is_number_float() && FitsFloat(value.template get<double>())) {
      values.emplace(key, static_cast<float>(value.template get<double>()));
    } else {
      return "'" + key + "' holds " + value.dump() + ", not an int, a float or a string";
    }
  }
  return std::nullopt;
}

}  // namespace

JsonPreferences::JsonPreferences(device::Files& files) : files_(files) { Load(); }

void JsonPreferences::Load() {
  device::FileText file = files_.Read(kFileName);
  std::optional<std::string> damage;
  switch (file.status) {
    case device::FileText::Status::Missing: return;
    case device::FileText::Status::Unreadable: damage = "it cannot be read: " + file.reason; break;
    case device::FileText::Status::Read: damage = Parse(file.text, values_); break;
  }
  if (!damage) return;
  engine::Log::Error("{} is damaged ({}); starting with no preferences", files_.PathOf(kFileName), *damage);
  // Parse may have stored some entries before it met the bad one.
  values_.clear();
  files_.MoveAside(kFileName);
}

int JsonPreferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(values_, key);
  return value ? *value : fallback;
}

float JsonPreferences::GetFloat(std::string_view key, float fallback) const {
  if (const float* value = Find<float>(values_, key)) return *value;
  // A number written without a point, such as 2, was loaded as an int but still serves as a float.
  const int* value = Find<int>(values_, key);
  return value ? static_cast<float>(*value) : fallback;
}

std::string JsonPreferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(values_, key);
  return value ? *value : std::string(fallback);
}

bool JsonPreferences::HasKey(std::string_view key) const { return values_.contains(key); }

void JsonPreferences::SetInt(std::string_view key, int value) { Set(key, value); }

void JsonPreferences::SetFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity: they would be written as null, and the next Load would reject the
  // whole file.
  if (!std::isfinite(value)) {
    engine::Log::Warning("preference '{}' not set: {} cannot be stored", key, value);
    return;
  }
  Set(key, value);
}

void JsonPreferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// The type counts as well, so int 1 over float 1.0 is a change. When the save fails, the new value
// stays in memory and goes out with the next save that succeeds.
void JsonPreferences::Set(std::string_view key, Value value) {
  auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  Save();
}

void JsonPreferences::DeleteKey(std::string_view key) {
  auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  Save();
}

bool JsonPreferences::Save() {
  Json json = Json::object();
  for (const auto& [key, value] : values_) {
    // Floats widen to double, so 0.1f is written as 0.10000000149011612 and narrows back to the
    // same float on loading.
    std::visit([&json, &name = key](const auto& v) { json[name] = v; }, value);
  }
  // Bytes that are not UTF-8 become U+FFFD rather than make the whole save fail.
  return files_.Write(kFileName, json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace desktop
