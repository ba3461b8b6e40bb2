// The simulated phone's program: reads the command line, starts the engine on the game's content and runs it
// until the game quits (or for --frames frames), playing a script when one is given.

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "desktop/frame_pacer.h"
#include "desktop/options.h"
#include "desktop/phone_window.h"
#include "desktop/program.h"
#include "desktop/random_player.h"
#include "desktop/script_runner.h"
#include "engine/core/log.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/engine.h"
#include "game/register_game_types.h"

namespace {

/// Where the content and the files built from its recipes are read from.
struct ContentFolders {
  std::string authored;
  std::string built;  ///< laid out as the authored folder is
};

/// Installed, the program is bin/nelva beside share/nelva-skyvale/content, which holds the built files as well;
/// otherwise it runs from the build folder, on the source tree's content. --content names another authored folder.
ContentFolders FindContent(const std::string& given) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = program.parent_path().parent_path() / "share" / "nelva-skyvale" / "content";
    if (std::filesystem::is_directory(installed / "scenes"))
      return {given.empty() ? installed.string() : given, installed.string()};
  }
  return {given.empty() ? NELVA_SOURCE_CONTENT : given, NELVA_BUILT_CONTENT};
}

/// Where a script's screenshots go: $NELVA_SCREENSHOT_DIR, else build/screenshots under the working folder.
std::filesystem::path ScreenshotFolder() {
  const char* given = std::getenv("NELVA_SCREENSHOT_DIR");
  return given && *given ? std::filesystem::path(given) : std::filesystem::path("build") / "screenshots";
}

/// Writes a random player's script that failed into the working folder, so that it can be played again with
/// --script (and screenshots added to it).
void KeepRandomScript(const std::string& text, const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (out.flush()) {
    std::fprintf(stderr, "the script is kept in %s: play it again with --script %s\n", file.c_str(), file.c_str());
  } else {
    std::fprintf(stderr, "the script could not be written to %s\n", file.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  desktop::Options options;
  if (auto status = desktop::ParseOptions(argc, argv, options)) return *status;
  const ContentFolders content = FindContent(options.contentFolder);
  options.contentFolder = content.authored;

  std::optional<desktop::Script> script;
  std::string randomScript;
  if (options.randomInputs > 0) {
    options.script = fmt::format("random-player-{}.play", options.seed);
    randomScript = desktop::RandomPlayerScript(options.seed, options.randomInputs, options.width, options.height);
    script = desktop::ParseScript(randomScript, options.script);
  } else if (!options.script.empty()) {
    try {
      script = desktop::LoadScript(options.script);
    } catch (const desktop::ScriptError& error) {
      std::fprintf(stderr, "%s\n", error.what());
      return 1;
    }
  }

  engine::RegisterRenderTypes();
  nelva::RegisterGameTypes();
  // The window comes before the engine and goes after it: the engine's textures live on its context.
  std::unique_ptr<desktop::PhoneWindow> window;
  try {
    window = std::make_unique<desktop::PhoneWindow>(
        desktop::PhoneWindow::Settings{options.width, options.height, options.headless, "Nelva Skyvale"});
  } catch (const desktop::GraphicsUnavailable& error) {
    std::fprintf(stderr, "nelva: no usable OpenGL ES 3 context: %s\n", error.what());
    return 1;
  }
  desktop::Program program(options, *window, content.built);
  program.FirstScene(options.scene);
  // The script listens from before the start to after the end, so that errors at either are its too.
  std::unique_ptr<desktop::ScriptRunner> runner;
  if (script) {
    runner = std::make_unique<desktop::ScriptRunner>(std::move(*script), program, ScreenshotFolder());
    if (runner->Prepare(program.DataFolder()) == desktop::ScriptRunner::Status::Failed) {
      std::fprintf(stderr, "%s\n", runner->Failure().c_str());
      return 1;
    }
    if (!runner->FirstScene().empty()) program.FirstScene(runner->FirstScene());
  }
  if (const std::string problem = program.Start(); !problem.empty()) {
    std::fprintf(stderr, "nelva: %s\n", problem.c_str());
    return 1;
  }

  // Headless, time advances 1/60 s a frame as fast as the machine allows; otherwise frames follow the clock, at
  // 60 a second at most.
  desktop::FramePacer pacer(std::chrono::microseconds(16667));
  for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    window->PollEvents();
    const double seconds = options.headless ? 1.0 / 60.0 : pacer.Begin(desktop::FramePacer::Clock::now());
    if (runner) {
      // A script may restart a game that quit; otherwise its end, or its failure, ends the run.
      const desktop::ScriptRunner::Status status = runner->BeforeFrame(seconds);
      if (status == desktop::ScriptRunner::Status::Failed) break;
      if (status == desktop::ScriptRunner::Status::Finished && (options.frames < 0 || program.Game()->QuitRequested())) break;
    } else if (program.Game()->QuitRequested()) {
      break;
    }
    program.Game()->Frame(seconds);
    if (options.headless) continue;
    window->Present();
    std::this_thread::sleep_until(pacer.NextStart());
  }
  program.Stop();
  if (runner) {
    const desktop::ScriptRunner::Status status = runner->Finish();
    if (status == desktop::ScriptRunner::Status::Failed) {
      std::fprintf(stderr, "%s\n", runner->Failure().c_str());
      if (!randomScript.empty()) KeepRandomScript(randomScript, options.script);
      return 1;
    }
    if (status == desktop::ScriptRunner::Status::Running) {
      std::fprintf(stderr, "%s:%d: the run stopped after %ld frames (--frames), before the script ended\n",
                   options.script.c_str(), runner->CurrentLine(), options.frames);
    }
    return 0;
  }
  window.reset();
  return options.headless && engine::Log::ErrorCount() > 0 ? 1 : 0;
}
