#pragma once
// The game as the benchmark drives it: started headless on its own content and a fresh data folder, as the
// program starts it, and played by a play script as the play tests are. A script marks what is measured with
// comment lines: the commands between `# bench: NAME` and `# bench: end` are in section NAME.

#include <functional>
#include <memory>
#include <string>

#include "desktop/options.h"

namespace desktop {
class PhoneWindow;
class Program;
}  // namespace desktop
namespace engine {
class Engine;
}

namespace bench {

/// The game running on `contentFolder` (the game's own when empty), with a data folder of its own.
class Game {
 public:
  Game(desktop::PhoneWindow& window, const std::string& dataFolder, const std::string& contentFolder = {});
  ~Game();
  /// Starts it in `scene`; returns why it cannot, or an empty string.
  std::string Start(const std::string& scene);
  engine::Engine& Engine();
  desktop::Program& Program() { return *program_; }

 private:
  desktop::Options options_;
  std::unique_ptr<desktop::Program> program_;
};

/// Steps the engine for one frame of 1/60 s; `section` is the marked section of the command being played ("" when
/// none).
using FrameRunner = std::function<void(const std::string& section, engine::Engine& game)>;

/// Plays the playthrough script (benchmarks/play/NAME.play) to its end, one `frame` a frame. Returns why it
/// failed, or an empty string.
std::string Playthrough(desktop::PhoneWindow& window, const std::string& name, const FrameRunner& frame);

/// The frame of a run that measures nothing.
void PlainFrame(const std::string& section, engine::Engine& game);

}  // namespace bench
