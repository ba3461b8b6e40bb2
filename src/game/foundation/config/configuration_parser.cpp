#include "game/foundation/config/configuration_parser.h"

#include "engine/content/describe.h"

namespace nelva {

void ConfigurationParser::Describe(engine::TypeBuilder<ConfigurationParser>& type) {
  type.Base<FileParser>().Field("fileName", &ConfigurationParser::fileName);
}

std::string ConfigurationParser::GetRemoteURL() {
  if (!Configs) return "";
  return Configs->GetConfigURL().value_or("");
}

}  // namespace nelva
