// The simulated phone's program: reads the command line, starts the engine on the game's content and runs it
// until the game quits (or for --frames frames).

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "desktop/options.h"
#include "desktop/phone.h"
#include "desktop/phone_window.h"
#include "desktop/pointer_input.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/engine.h"
#include "game/register_game_types.h"

namespace {

constexpr const char* kFirstScene = "start";

/// The content folder: the flag, else the one installed beside the program, else the source tree's.
std::string FindContent(const std::string& given) {
  if (!given.empty()) return given;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = program.parent_path().parent_path() / "share" / "nelva-skyvale" / "content";
    if (std::filesystem::is_directory(installed / "scenes")) return installed.string();
  }
  return NELVA_SOURCE_CONTENT;
}

}  // namespace

int main(int argc, char** argv) {
  desktop::Options options;
  if (auto status = desktop::ParseOptions(argc, argv, options)) return *status;
  options.contentFolder = FindContent(options.contentFolder);

  engine::RegisterRenderTypes();
  nelva::RegisterGameTypes();
  desktop::Phone phone(options);
  // The window comes before the engine and goes after it: the engine's textures live on its context.
  std::unique_ptr<desktop::PhoneWindow> window;
  try {
    window = std::make_unique<desktop::PhoneWindow>(
        desktop::PhoneWindow::Settings{options.width, options.height, options.headless, "Nelva Skyvale"});
  } catch (const desktop::GraphicsUnavailable& error) {
    std::fprintf(stderr, "nelva: no usable OpenGL ES 3 context: %s\n", error.what());
    return 1;
  }
  std::unique_ptr<engine::Engine> game;
  try {
    game = std::make_unique<engine::Engine>(options.contentFolder);
  } catch (const engine::ContentError& error) {
    std::fprintf(stderr, "nelva: the content is broken: %s\n", error.what());
    return 1;
  }
  phone.Attach(*game);
  window->Attach(*game);
  desktop::PointerInput pointer(game->input, *window);
  window->SetEventListener([&pointer](const SDL_Event& event) { pointer.Handle(event); });
  engine::Log::Info("the private data folder is {}", phone.DataFolder());
  game->scenes.Load(kFirstScene, engine::LoadSceneMode::Single);

  // Headless, time advances 1/60 s a frame as fast as the machine allows; otherwise frames follow the clock.
  using Clock = std::chrono::steady_clock;
  const auto frameLength = std::chrono::duration<double>(1.0 / 60.0);
  auto last = Clock::now();
  for (long frame = 0; !game->QuitRequested() && (options.frames < 0 || frame < options.frames); ++frame) {
    window->PollEvents();
    if (options.headless) {
      game->Frame(1.0 / 60.0);
      continue;
    }
    const auto now = Clock::now();
    game->Frame(std::chrono::duration<double>(now - last).count());
    window->Present();
    last = now;
    std::this_thread::sleep_until(now + frameLength);
  }
  window->SetEventListener(nullptr);
  game.reset();
  window.reset();
  return options.headless && engine::Log::ErrorCount() > 0 ? 1 : 0;
}
