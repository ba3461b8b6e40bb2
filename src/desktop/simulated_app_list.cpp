/*
 * Both methods read the JSON file through ReadList, which returns an array whatever the file
 * holds; an install rewrites the whole file.
 */
#include "desktop/simulated_app_list.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"

namespace desktop {
namespace {

nlohmann::json ReadList(const std::string& path) {
  std::ifstream in(path);
  if (!in) return nlohmann::json::array();
  // With exceptions off, malformed text gives a discarded value, which fails the array test below.
  nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
  if (!list.is_array()) {
    engine::Log::Warning("{} is not a list of app identifiers; the phone has no other app", path);
    return nlohmann::json::array();
  }
  return list;
}

}  // namespace

bool SimulatedAppList::IsInstalled(std::string_view bundleId) const {
  const nlohmann::json list = ReadList(path_);
  // The type test comes first because get throws on an entry that is not a string.
  return std::ranges::any_of(list, [&](const nlohmann::json& id) { return id.is_string() && id.get<std::string>() == bundleId; });
}

bool SimulatedAppList::Install(std::string_view bundleId) {
  if (IsInstalled(bundleId)) return true;
  nlohmann::json list = ReadList(path_);
  list.push_back(std::string(bundleId));
  // Opening truncates the file, so the list must be read before this.
  std::ofstream out(path_, std::ios::trunc);
  out << list.dump(2) << '\n';
  if (!out) {
    engine::Log::Warning("could not write {}", path_);
    return false;
  }
  return true;
}

}  // namespace desktop
