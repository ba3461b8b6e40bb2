#pragma once
// One launch of the app after another: the phone's services and the engine on them, made together and gone
// together (the engine first, since the game's objects use the services until they are gone). The window
// outlives them all.

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/options.h"
#include "desktop/script_runner.h"

namespace engine {
class Engine;
}

namespace desktop {

class Phone;
class PhoneWindow;
class PointerInput;

class Program final : public ScriptHost {
 public:
  /// The phone is made at the start, so that whatever a script's fixtures put in its data folder is read.
  /// `builtContent` holds the files made from the content's recipes.
  Program(const Options& options, PhoneWindow& window, std::string builtContent);
  ~Program() override;

  /// Returns why the game cannot start, or an empty string.
  std::string Start();
  /// Quits as quitting does: everything is destroyed.
  void Stop();

  std::string Restart() override;
  std::string Screenshot(const std::filesystem::path& path) override;
  std::string AnswerSystemDialog(DialogAnswer answer) override;

  engine::Engine* Game() { return game_.get(); }
  std::string DataFolder() const;
  void FirstScene(std::string scene) { firstScene_ = std::move(scene); }

 private:
  const Options& options_;
  PhoneWindow& window_;
  std::string builtContent_;
  std::unique_ptr<Phone> phone_;
  std::unique_ptr<engine::Engine> game_;
  std::unique_ptr<PointerInput> pointer_;
  std::string firstScene_;
};

}  // namespace desktop
