// The program's figures, one line each: `name value limit`, each a ratio within one run or a count. It exits 1
// when a figure is past its limit. docs/performance.md says what each one measures.
//
// Flags: --rounds N (alternated rounds of each timed pair, default 21), --iterations N (raises a round, default
// 200000), --trips N (default 200), --only raise|play|scenes|processes, --verbose (times on standard error).
// `--child bare|game|play|trips N` is the program run as a child process to be measured.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "child.h"
#include "desktop/phone_window.h"
#include "engine/core/log.h"
#include "engine/render/register_render_types.h"
#include "figures.h"
#include "game/register_game_types.h"

namespace bench {
void RaiseFigures(const Settings& settings, Figures& figures);
void PlayFigures(desktop::PhoneWindow& window, const Settings& settings, Figures& figures);
void SceneFigures(desktop::PhoneWindow& window, const Settings& settings, Figures& figures);
void ProcessFigures(const Settings& settings, Figures& figures);
int RunBare();
int RunGameLaunch();
int RunPlaythrough();
int RunTrips(int trips);
}  // namespace bench

namespace {

int RunChild(const std::string& what, int trips) {
  if (what == "bare") return bench::RunBare();
  engine::RegisterRenderTypes();
  nelva::RegisterGameTypes();
  if (what == "game") return bench::RunGameLaunch();
  if (what == "play") return bench::RunPlaythrough();
  if (what == "trips") return bench::RunTrips(trips);
  std::fprintf(stderr, "nelva_bench: no child program %s\n", what.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bench::Settings settings;
  std::string only, child;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--verbose") == 0) settings.verbose = true;
    if (i + 1 >= argc) continue;
    const char* value = argv[i + 1];
    if (std::strcmp(argv[i], "--rounds") == 0) settings.rounds = std::max(1, std::atoi(value));
    if (std::strcmp(argv[i], "--iterations") == 0) settings.iterations = std::max(1L, std::atol(value));
    if (std::strcmp(argv[i], "--trips") == 0) settings.trips = std::max(11, std::atoi(value));
    if (std::strcmp(argv[i], "--only") == 0) only = value;
    if (std::strcmp(argv[i], "--child") == 0) {
      child = value;
      if (child == "trips" && i + 2 < argc) settings.trips = std::max(11, std::atoi(argv[i + 2]));
    }
  }
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  if (!child.empty()) {
    const int status = RunChild(child, settings.trips);
    bench::SayPeak();
    return status;
  }

  engine::RegisterRenderTypes();
  nelva::RegisterGameTypes();
  bench::Figures figures;
  auto wanted = [&only](const char* part) { return only.empty() || only == part; };
  if (wanted("raise")) bench::RaiseFigures(settings, figures);
  if (wanted("play") || wanted("scenes")) {
    desktop::PhoneWindow window(desktop::PhoneWindow::Settings{540, 960, true, "bench"});
    if (wanted("play")) bench::PlayFigures(window, settings, figures);
    if (wanted("scenes")) bench::SceneFigures(window, settings, figures);
  }
  if (wanted("processes")) bench::ProcessFigures(settings, figures);

  bool past = false;
  for (const bench::Figure& figure : figures) {
    std::printf("%s %.3g %.3g\n", figure.name.c_str(), figure.value, figure.limit);
    past = past || figure.value > figure.limit;
  }
  return past ? 1 : 0;
}
