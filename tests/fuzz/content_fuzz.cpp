// The content loader on an authored file it has never seen, with every type of the game known: as an asset
// file, the engine starts or stops with a content error; as a scene, the load fails with a logged error or the
// scene runs a frame. Nothing else may escape or crash.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/errors.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/engine.h"
#include "game/register_game_types.h"
#include "quiet_log.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    fuzz::QuietLog();
    engine::RegisterRenderTypes();
    nelva::RegisterGameTypes();
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("nelva-fuzz-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path / "assets");
    std::filesystem::create_directories(path / "scenes");
    return path;
  }();
  return folder;
}

void Put(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& folder = Folder();
  std::filesystem::remove(folder / "scenes/fuzz.json");
  Put(folder / "assets/fuzz.json", data, size);
  try {
    engine::Engine started(folder.string());
  } catch (const engine::ContentError&) {
  }

  std::filesystem::remove(folder / "assets/fuzz.json");
  Put(folder / "scenes/fuzz.json", data, size);
  engine::Engine engine(folder.string());
  engine.scenes.Load("fuzz", engine::LoadSceneMode::Single);
  engine.Frame(1.0 / 60.0);
  return 0;
}
