// The player's saved progress as the disk may hold it. A file that loads must save to one that loads again to
// the same progress; one that does not load must be moved aside, never kept as the progress.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "data_file_engine.h"
#include "game/foundation/config/nelva_travel_user_config_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::DataFileEngine& game = fuzz::DataFileEngine::Get();
  auto* user = game.engine->assets.Find<nelva::NelvaTravelUserConfigAsset>("UserConfig");
  if (!user) std::abort();
  static const engine::ContentValue fresh = user->ToJsonValue();
  static const std::string freshText = user->ToJson();
  user->OverwriteFromJson(fresh, "(new data)");

  const std::string name = user->FileName();
  game.files.files = {{name, std::string(reinterpret_cast<const char*>(data), size)}};
  game.files.movedAside = 0;
  if (!user->ParseFromFile(name)) {
    if (game.files.movedAside != 1 || user->ToJson() != freshText) std::abort();
    return 0;
  }
  const std::string saved = user->ToJson();
  game.files.files[name] = saved;
  if (!user->ParseFromFile(name) || user->ToJson() != saved) std::abort();
  return 0;
}
