#pragma once
// A small content folder written by a test, and an engine running on it: files are added with `Write`, then
// `Start` creates the engine (which reads every asset) and `Frame` steps it by 1/60 s.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace testing_support {

class TestGame {
 public:
  TestGame();
  ~TestGame();

  /// Writes `text` to `relativePath` under the content folder ("assets/events.json", "scenes/start.json").
  void Write(const std::string& relativePath, std::string_view text);
  /// Starts the engine; types must be registered first. `builtFolder` holds files made at build time (models).
  engine::Engine& Start(const std::string& builtFolder = {});
  /// Copies a folder of the game's own content (say "assets") into the content folder, as it is.
  void CopyContent(const std::filesystem::path& from, const std::string& relativePath);
  /// Loads a scene at once and returns its handle.
  engine::Scene Load(const std::string& scene, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
  void Frame(int count = 1);
  /// Quits: destroys the engine as quitting does.
  void Stop();

  engine::Engine& Engine() { return *engine_; }
  const std::filesystem::path& Folder() const { return folder_; }
  /// A fresh folder beside the content, for data files.
  std::filesystem::path DataFolder();

  /// The lines logged since the start, with their levels.
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  const std::vector<Line>& Lines() const { return lines_; }
  bool Logged(std::string_view part, engine::LogLevel level = engine::LogLevel::Info) const;
  int Errors() const;

  template <class T>
  T* Asset(std::string_view name) {
    return engine_->assets.Find<T>(name);
  }
  /// The first component of type T on the object at `path` (from a root of the open scenes).
  template <class T>
  T* Find(std::string_view path) {
    engine::SceneObject* object = FindObject(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  engine::SceneObject* FindObject(std::string_view path);

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<Line> lines_;
  engine::LogSink previousSink_;
};

}  // namespace testing_support
