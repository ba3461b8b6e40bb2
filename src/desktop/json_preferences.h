#pragma once
// The preferences kept as preferences.json in the private data folder, loaded once when made.
// A file that cannot be read or holds anything but ints, floats and strings is logged, moved aside, and the
// store starts empty. The folder must outlive the preferences.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "device/files.h"
#include "device/preferences.h"

namespace desktop {

class JsonPreferences final : public device::Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  explicit JsonPreferences(device::Files& files);

  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  bool HasKey(std::string_view key) const override;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;

  bool Save() override;

 private:
  using Value = std::variant<int, float, std::string>;

  void Load();
  void Set(std::string_view key, Value value);

  device::Files& files_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace desktop
