#pragma once
// The program's command line.

#include <cstdint>
#include <optional>
#include <string>

namespace desktop {

struct Options {
  std::string dataFolder;  ///< empty: the user's data folder
  std::string contentFolder;
  std::string language;  ///< the device's language; empty: from the environment
  int width = 540;
  int height = 960;
  std::uint64_t seed = 0;
  bool headless = false;
  long frames = -1;  ///< -1: until the game quits
  std::string script;
  long randomInputs = 0;        ///< above 0: a random player's script of this many inputs, from `seed`
  std::string scene = "start";  ///< the scene the game starts in
};

/// A scene's name as the content names its files: letters, digits and _, so that it stays inside scenes/.
bool IsSceneName(const std::string& name);

/// Parses the command line. Returns the exit status when the program should stop at once (--help, --version,
/// a bad flag), having printed what it has to say.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

}  // namespace desktop
