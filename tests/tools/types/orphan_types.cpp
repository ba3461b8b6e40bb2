// Lists the registered component and asset types that no content file names.
//   orphan_types CONTENT_FOLDER
// A type counts as named when some JSON file below the folder gives it as a "$type" (a callback's "component"
// only picks among the components that a "$type" put there). Each line is one type that none names: its registered name,
// "component" or "asset", "abstract" when content could not make one anyway, and how many named types derive from it (naming the
// first few), when any do.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/content_value.h"
#include "engine/content/describe.h"
#include "engine/scene/component.h"
#include "game/register_game_types.h"

namespace {

namespace fs = std::filesystem;
using engine::ContentValue;
using engine::TypeInfo;

constexpr std::size_t kHeirsShown = 4;

void CollectNamedTypes(const ContentValue& value, std::set<std::string>& names) {
  for (const auto& [key, member] : value.members) {
    if (key == "$type" && member.kind == ContentValue::Kind::String) names.insert(member.text);
    CollectNamedTypes(member, names);
  }
  for (const ContentValue& item : value.items) CollectNamedTypes(item, names);
}

/// The types that the content's files name, found in the registry; a name it does not know is an error.
std::set<const TypeInfo*> NamedTypes(const fs::path& content, int& unknown) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    CollectNamedTypes(engine::ParseJson(text.str(), entry.path().string()), names);
  }
  std::set<const TypeInfo*> types;
  for (const std::string& name : names) {
    if (const TypeInfo* type = engine::TypeRegistry::Find(name)) {
      types.insert(type);
    } else {
      std::cerr << "content names a type the registry does not know: " << name << "\n";
      ++unknown;
    }
  }
  return types;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: orphan_types CONTENT_FOLDER\n";
    return 2;
  }
  nelva::RegisterGameTypes();
  int unknown = 0;
  const std::set<const TypeInfo*> named = NamedTypes(argv[1], unknown);
  const TypeInfo& component = engine::TypeOf<engine::Component>();
  const TypeInfo& asset = engine::TypeOf<engine::Asset>();

  std::vector<const TypeInfo*> registered = engine::TypeRegistry::All();
  std::sort(registered.begin(), registered.end(), [](const TypeInfo* a, const TypeInfo* b) { return a->name < b->name; });
  registered.erase(std::unique(registered.begin(), registered.end()), registered.end());
  int orphans = 0;
  for (const TypeInfo* type : registered) {
    const bool isComponent = type->IsA(component);
    if (named.contains(type) || (!isComponent && !type->IsA(asset))) continue;
    std::string line = type->name + (isComponent ? "  component" : "  asset");
    if (!type->create) line += "  abstract";
    std::vector<std::string> heirs;
    for (const TypeInfo* used : named) {
      if (used != type && used->IsA(*type)) heirs.emplace_back(used->ShortName());
    }
    std::sort(heirs.begin(), heirs.end());
    if (!heirs.empty()) line += "  base of " + std::to_string(heirs.size()) + ":";
    for (std::size_t i = 0; i < heirs.size() && i < kHeirsShown; ++i) line += (i ? ", " : " ") + heirs[i];
    if (heirs.size() > kHeirsShown) line += ", ...";
    std::cout << line << "\n";
    ++orphans;
  }
  std::cout << orphans << " of " << registered.size() << " registered types are named by no content file\n";
  return unknown == 0 ? 0 : 1;
}
