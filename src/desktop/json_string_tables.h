#pragma once
// The string tables of the desktop: <folder>/<iso>.json, each a flat JSON object of key to UTF-8 text.
// The folder is listed once, when the object is made. Holds no table until the first SetLanguage.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "device/localisation.h"

namespace desktop {

class JsonStringTables final : public device::Localisation {
 public:
  /// `deviceLanguage` is normalised as NormaliseLanguage does.
  JsonStringTables(std::string folder, std::string_view deviceLanguage);

  std::vector<std::string> AvailableLanguages() const override { return available_; }
  std::string DeviceLanguage() const override { return deviceLanguage_; }
  device::SystemLanguage DeviceSystemLanguage() const override;

  void SetLanguage(std::string_view iso) override;
  const std::string& CurrentIso() const override { return currentIso_; }
  std::string Text(std::string_view key) const override;

  ListenerId AddListener(Listener listener) override;
  void RemoveListener(ListenerId id) override;

 private:
  void Load(const std::string& iso);

  const std::string folder_;
  const std::string deviceLanguage_;
  std::vector<std::string> available_;
  std::string currentIso_;
  std::map<std::string, std::string, std::less<>> texts_;
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace desktop
