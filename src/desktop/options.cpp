/*
 * Turns the command line into an Options value. CLI11 writes most flags straight into the caller's
 * struct, while the window size goes through a local string; that size and the scene name are then
 * checked by hand. A returned number is the status to exit with, and nullopt means the run goes
 * on. Flags that are not given leave the struct's defaults, and fields may already be filled when
 * a status comes back.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <regex>

namespace desktop {

const char* Version();

// Taking unsigned char matters, since isalnum is undefined for a negative char. A name such as
// "../x" fails on its dots and slash.
bool IsSceneName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
  CLI::App app{"Nelva Skyvale: travel the globe, find animals with the camera, and dress up for new careers."};
  app.set_version_flag("--version", std::string("nelva ") + Version());
  std::string window;
  app.add_option("--data-dir", options.dataFolder, "The private data folder (it then holds the gallery too)");
  app.add_option("--content", options.contentFolder, "Where the game's content is read from");
  app.add_option("--language", options.language, "The device's language, such as en, de or pt-BR");
  app.add_option("--window", window, "The window's size, WxH (540x960 by default)");
  app.add_option("--seed", options.seed, "The seed of every random choice");
  app.add_flag("--headless", options.headless, "Run without a window, as fast as the machine allows");
  app.add_option("--frames", options.frames, "Stop after this many frames");
  auto* script = app.add_option("--script", options.script, "Play a script, one command a line");
  app.add_option("--random-player", options.randomInputs,
                 "Play this many random inputs from --seed, as a child's hands would, then reach the menu")
      ->check(CLI::PositiveNumber)
      ->excludes(script);
  app.add_option("--scene", options.scene, "Start in this scene of the content instead of the game's (a developer scene)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help and --version as ParseError too; exit prints the text and gives 0 for
    // those two.
    return app.exit(error);
  }
  if (!IsSceneName(options.scene)) {
    std::fprintf(stderr, "--scene: expected a scene name (letters, digits and _), not \"%s\"\n", options.scene.c_str());
    return 2;
  }
  if (!window.empty()) {
    std::smatch size;
    // The whole string has to match, and at most five digits a side keep stoi in range: "540x960"
    // gives 540 and 960, while "5x960" is refused.
    if (!std::regex_match(window, size, std::regex(R"((\d{2,5})x(\d{2,5}))"))) {
      std::fprintf(stderr, "--window: expected WxH, such as 540x960, not \"%s\"\n", window.c_str());
      return 2;
    }
    options.width = std::stoi(size[1]);
    options.height = std::stoi(size[2]);
  }
  return std::nullopt;
}

}  // namespace desktop
