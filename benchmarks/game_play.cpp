/*
 * Runs the game from a play script and tells the caller, frame by frame, which marked section is
 * being played. Playthrough first maps script lines to sections, then starts the game in the
 * script's scene and alternates the script runner with the caller's frame function. Failures come
 * back as text, and an empty string means success.
 */
#include "game_play.h"

#include <fstream>
#include <map>

#include "desktop/phone_window.h"
#include "desktop/program.h"
#include "desktop/script_parser.h"
#include "desktop/script_runner.h"
#include "engine/scene/engine.h"
#include "figures.h"

namespace bench {
namespace {

/// The section of each line of a script that lies in one.
std::map<int, std::string> Sections(const std::string& path) {
  std::map<int, std::string> sections;
  std::ifstream file(path);
  const std::string marker = "# bench: ";
  std::string line, section;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.rfind(marker, 0) == 0) {
      section = line.substr(marker.size());
      if (section == "end") section.clear();
    } else if (!section.empty()) {
      sections[number] = section;
    }
  }
  return sections;
}

}  // namespace

Game::Game(desktop::PhoneWindow& window, const std::string& dataFolder, const std::string& contentFolder) {
  options_.headless = true;
  options_.dataFolder = dataFolder;
  options_.contentFolder = contentFolder.empty() ? NELVA_SOURCE_CONTENT : contentFolder;
  // The options must be complete before this line, since the program is constructed from them.
  program_ = std::make_unique<desktop::Program>(options_, window, NELVA_BUILT_CONTENT);
}

Game::~Game() = default;

std::string Game::Start(const std::string& scene) {
  program_->FirstScene(scene);
  return program_->Start();
}

engine::Engine& Game::Engine() { return *program_->Game(); }

std::string Playthrough(desktop::PhoneWindow& window, const std::string& name, const FrameRunner& frame) {
  const std::string path = std::string(NELVA_BENCH_PLAY) + "/" + name + ".play";
  const std::map<int, std::string> sections = Sections(path);
  // Declared before the game, so destroyed after it: the folders outlive the program that uses
  // them.
  TempFolder data, screenshots;
  Game game(window, data.Path());
  desktop::Script script;
  try {
    script = desktop::LoadScript(path);
  } catch (const desktop::ScriptError& error) {
    return error.what();
  }
  desktop::ScriptRunner runner(std::move(script), game.Program(), screenshots.Path());
  if (runner.Prepare(data.Path()) == desktop::ScriptRunner::Status::Failed) return runner.Failure();
  if (std::string problem = game.Start(runner.FirstScene().empty() ? "start" : runner.FirstScene()); !problem.empty()) {
    return problem;
  }
  for (;;) {
    window.PollEvents();
    const desktop::ScriptRunner::Status status = runner.BeforeFrame(1.0 / 60.0);
    if (status == desktop::ScriptRunner::Status::Failed) return runner.Failure();
    // The frame function is not called once the script has finished, so it sees no extra frame.
    if (status == desktop::ScriptRunner::Status::Finished) break;
    const auto section = sections.find(runner.CurrentLine());
    // This call is what steps the engine; a frame function that didn't would leave the game
    // standing still while the script runs on.
    frame(section == sections.end() ? std::string() : section->second, game.Engine());
  }
  game.Program().Stop();
  return runner.Finish() == desktop::ScriptRunner::Status::Failed ? runner.Failure() : std::string();
}

void PlainFrame(const std::string&, engine::Engine& game) { game.Frame(1.0 / 60.0); }

}  // namespace bench
