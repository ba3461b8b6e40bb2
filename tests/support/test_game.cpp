/*
 * Runs an engine on a temporary content folder and records what is logged. Construction creates
 * the folder and puts in a log sink; Write and CopyContent fill the folder, and Start must come
 * before the calls that use `engine_`. Destruction takes these down in reverse.
 */
#include "support/test_game.h"

#include <fstream>
#include <random>

namespace testing_support {

TestGame::TestGame() {
  std::random_device random;
  // The random number keeps test processes that run at the same time out of each other's folders.
  folder_ = std::filesystem::temp_directory_path() / ("nelva-test-" + std::to_string(random()));
  std::filesystem::create_directories(folder_ / "content");
  previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
    lines_.push_back({level, std::string(line)});
  });
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
}

TestGame::~TestGame() {
  // The engine goes first, while its files and the sink are still there. The sink captures `this`,
  // so the old one must be back before `lines_` is destroyed.
  Stop();
  engine::Log::SetSink(previousSink_);
  std::error_code ignored;
  // With an error code a failed removal is not thrown, which in a destructor would end the
  // process.
  std::filesystem::remove_all(folder_, ignored);
}

void TestGame::Write(const std::string& relativePath, std::string_view text) {
  const std::filesystem::path path = folder_ / "content" / relativePath;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

engine::Engine& TestGame::Start(const std::string& builtFolder) {
  engine_ = std::make_unique<engine::Engine>((folder_ / "content").string(), builtFolder);
  return *engine_;
}

void TestGame::CopyContent(const std::filesystem::path& from, const std::string& relativePath) {
  const std::filesystem::path to = folder_ / "content" / relativePath;
  std::filesystem::create_directories(to.parent_path());
  std::filesystem::copy(from / relativePath, to, std::filesystem::copy_options::recursive);
}

engine::Scene TestGame::Load(const std::string& scene, engine::LoadSceneMode mode) { return engine_->scenes.Load(scene, mode); }

void TestGame::Frame(int count) {
  for (int i = 0; i < count; ++i) engine_->Frame(1.0 / 60.0);
}

void TestGame::Stop() { engine_.reset(); }

std::filesystem::path TestGame::DataFolder() {
  const std::filesystem::path data = folder_ / "data";
  std::filesystem::create_directories(data);
  return data;
}

bool TestGame::Logged(std::string_view part, engine::LogLevel level) const {
  for (const Line& line : lines_) {
    if (line.level == level && line.text.find(part) != std::string::npos) return true;
  }
  return false;
}

int TestGame::Errors() const {
  int count = 0;
  for (const Line& line : lines_) count += line.level >= engine::LogLevel::Error;
  return count;
}

engine::SceneObject* TestGame::FindObject(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view root = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  // For "Origin/Rig/Camera" the root is "Origin" and "Rig/Camera" is left to its Find. The first
  // root with that name decides, even when the rest is not found under it.
  for (engine::Scene scene : engine_->scenes.Open()) {
    for (engine::SceneObject* object : engine_->scenes.Roots(scene)) {
      if (object->Name() == root) return rest.empty() ? object : object->Find(rest);
    }
  }
  return nullptr;
}

}  // namespace testing_support
