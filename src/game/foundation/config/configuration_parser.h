#pragma once
// The game's configuration parser: the local file is `fileName` in the private data folder, and the download
// address is the one of the current build type in `Configs`. With no address (no Configs, no entry for the
// build type, or an empty one) it makes no request and works from the local file or the fallback alone.

#include <string>

#include "game/foundation/config/file_parser.h"

namespace nelva {

class ConfigurationParser : public FileParser {
 public:
  static void Describe(engine::TypeBuilder<ConfigurationParser>& type);

  using FileParser::GetPath;
  std::string GetPath() override { return fileName; }
  std::string GetRemoteURL() override;

  std::string fileName = "_config.json";
};

}  // namespace nelva
