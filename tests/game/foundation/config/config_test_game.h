#pragma once
// A test game for the data files: the private data folder on a file system whose writes, reads and renames a
// test can make fail (and whose completed saves it can count), the real HTTP client polled every frame, and
// the foundation's types registered.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/curl_http.h"
#include "desktop/data_folder.h"
#include "desktop/posix_file_system.h"
#include "device/files.h"
#include "device/http.h"
#include "game/foundation/register_foundation_types.h"
#include "support/test_game.h"

namespace config_test {

class FaultyDisk : public desktop::PosixFileSystem {
 public:
  int OpenToRead(const std::string& path, int& fd) override { return failReads ? EACCES : PosixFileSystem::OpenToRead(path, fd); }
  /// Every save of the data folder ends with one rename over the old file.
  int Rename(const std::string& from, const std::string& to) override {
    if (failSaves) return EIO;
    const int error = PosixFileSystem::Rename(from, to);
    saves += error == 0;
    return error;
  }
  int RenameNoReplace(const std::string& from, const std::string& to) override {
    return failMoveAside ? EACCES : PosixFileSystem::RenameNoReplace(from, to);
  }

  bool failReads = false;
  bool failSaves = false;
  bool failMoveAside = false;
  int saves = 0;
};

class ConfigTestGame {
 public:
  ConfigTestGame() { nelva::RegisterFoundationTypes(); }

  /// Starts the engine with the services and loads the scene "start".
  engine::Engine& Start() {
    engine::Engine& engine = game.Start();
    if (!data) data = std::make_unique<desktop::DataFolder>(game.DataFolder().string(), disk);
    engine.SetService<device::Files>(data.get());
    engine.SetService<device::Http>(&http);
    engine.AddPoller([this] { http.Poll(); });
    game.Load("start");
    return engine;
  }

  /// Steps frames until `item` has logged that it finished, for at most five seconds.
  void RunUntilFinished(const std::string& item) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!game.Logged(item + " finished init") && std::chrono::steady_clock::now() < deadline) {
      game.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(game.Logged(item + " finished init")) << item << " did not finish in five seconds";
  }

  std::filesystem::path DataPath(const std::string& name) { return game.DataFolder() / name; }
  void PutData(const std::string& name, const std::string& text) { std::ofstream(DataPath(name), std::ios::binary) << text; }
  /// The content of a data file, or "<missing>".
  std::string GetData(const std::string& name) {
    std::ifstream file(DataPath(name), std::ios::binary);
    if (!file) return "<missing>";
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> errors;
    for (const auto& line : game.Lines()) {
      if (line.level >= engine::LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
  }
  /// The error lines, one a line, for failure messages.
  std::string Errors() const {
    std::string errors;
    for (const auto& line : game.Lines()) {
      if (line.level >= engine::LogLevel::Error) errors += line.text + "\n";
    }
    return errors;
  }

  // The game goes first, so that nothing it runs outlives the services.
  FaultyDisk disk;
  std::unique_ptr<desktop::DataFolder> data;
  desktop::CurlHttp http;
  testing_support::TestGame game;
};

}  // namespace config_test
