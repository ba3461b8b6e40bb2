// The game's configuration as a download or the local copy may bring it, read as the configuration parser
// reads it: a text is taken only when it is a JSON object whose values all fit, and then fills the asset
// whole; anything else leaves the asset as it was. What the asset then holds must write out and read back.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "data_file_engine.h"
#include "engine/core/errors.h"
#include "game/foundation/config/nelva_travel_game_config_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::DataFileEngine& game = fuzz::DataFileEngine::Get();
  auto* config = game.engine->assets.Find<nelva::NelvaTravelGameConfigAsset>("GameConfig");
  if (!config) std::abort();
  static const engine::ContentValue authored = config->ToJsonValue();
  config->OverwriteFromJson(authored, "(authored)");

  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string before = config->ToJson();
  try {
    const engine::ContentValue value = engine::ParseJson(text, "_config.json");
    if (value.kind != engine::ContentValue::Kind::Object) return 0;
    config->CheckJson(value, "_config.json");
    config->Clear();
    config->OverwriteFromJson(text, "_config.json");
  } catch (const engine::ContentError&) {
    if (config->ToJson() != before) std::abort();  // a refused text changed the asset
    return 0;
  }
  const std::string saved = config->ToJson();
  config->OverwriteFromJson(saved, "(saved)");
  if (config->ToJson() != saved) std::abort();
  return 0;
}
