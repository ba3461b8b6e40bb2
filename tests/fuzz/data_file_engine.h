#pragma once
// One engine for the whole fuzz run, on a content folder that holds the game's own data-file assets (the
// player's progress, the configuration) and nothing else, with the private data folder in memory.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/engine.h"
#include "game/foundation/register_foundation_types.h"
#include "memory_files.h"
#include "quiet_log.h"

namespace fuzz {

struct DataFileEngine {
  static DataFileEngine& Get() {
    static DataFileEngine* instance = new DataFileEngine;  // kept to the end: the fuzzer exits from anywhere
    return *instance;
  }

  MemoryFiles files;
  std::unique_ptr<engine::Engine> engine;

 private:
  DataFileEngine() {
    QuietLog();
    nelva::RegisterFoundationTypes();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("nelva-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "assets");
    std::filesystem::copy_file(std::filesystem::path(NELVA_CONTENT_DIR) / "assets/foundation/config.json",
                               folder / "assets/config.json", std::filesystem::copy_options::overwrite_existing);
    engine = std::make_unique<engine::Engine>(folder.string());
    engine->SetService<device::Files>(&files);
    std::filesystem::remove_all(folder);
  }
};

}  // namespace fuzz
