// The figures of whole programs, each run as a child process: launch to first frame and peak memory against the
// bare program, and the memory after many trips through every destination.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "bare_frame.h"
#include "child.h"
#include "desktop/phone_window.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "figures.h"
#include "game_play.h"

namespace bench {
namespace {

desktop::PhoneWindow::Settings Surface() {
  desktop::PhoneWindow::Settings surface;
  surface.headless = true;
  return surface;
}

/// The boards and camps.
std::vector<std::string> Destinations() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(NELVA_SOURCE_CONTENT) + "/scenes")) {
    // The stem drops the last extension, so the suffix test and the later scene load work on bare
    // names.
    const std::string name = entry.path().stem().string();
    if (name.ends_with("_board") || name.ends_with("_camp")) names.push_back(name);
  }
  // Directory order is unspecified; sorting gives each run the same first scene and the same
  // route.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

int RunBare() {
  desktop::PhoneWindow window(Surface());
  BareFrame bare(window);
  bare.Draw();
  SayReady();
  // With the frame before the ready line this makes 60. These come after it, so they add to the
  // run and its peak memory but not to the launch time.
  for (int i = 0; i < 59; ++i) bare.Draw();
  return 0;
}

int RunGameLaunch() {
  desktop::PhoneWindow window(Surface());
  TempFolder data;
  Game game(window, data.Path());
  if (const std::string problem = game.Start("start"); !problem.empty()) return 1;
  window.Renderer().RequestFrame();
  game.Engine().Frame(1.0 / 60.0);
  // The bare frame also waits for the driver, so both ready lines stand for a finished frame and
  // the launch times compare.
  window.Renderer().Device().Finish();
  SayReady();
  return 0;
}

int RunPlaythrough() {
  desktop::PhoneWindow window(Surface());
  const std::string failure = Playthrough(window, "playthrough", PlainFrame);
  if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
  // A nonzero status makes ok false in the parent, which then reports 1e9 instead of a memory
  // ratio.
  return failure.empty() ? 0 : 1;
}

int RunTrips(int trips) {
  desktop::PhoneWindow window(Surface());
  TempFolder data;
  Game game(window, data.Path());
  const std::vector<std::string> destinations = Destinations();
  if (destinations.empty() || !game.Start(destinations.front()).empty()) return 1;
  for (int trip = 1; trip <= trips; ++trip) {
    for (const std::string& destination : destinations) {
      game.Engine().scenes.Load(destination, engine::LoadSceneMode::Single);
      for (int frame = 0; frame < 3; ++frame) game.Engine().Frame(1.0 / 60.0);
    }
    // The parent parses these lines as pairs of trip and bytes. With 200 trips there are two, one
    // after trip 10 as the baseline and one after the last.
    if (trip == 10 || trip == trips) std::printf("%d %zu\n", trip, ResidentBytes());
  }
  return 0;
}

void ProcessFigures(const Settings& settings, Figures& figures) {
  // Whole processes are slow to run, so they get a quarter of the rounds: 21 gives 5, and small
  // settings still give 3.
  const int rounds = std::max(3, settings.rounds / 4);
  std::vector<double> launches, barePeaks;
  for (int round = 0; round < rounds; ++round) {
    const ChildRun bare = RunChild({"--child", "bare"});
    const ChildRun game = RunChild({"--child", "game"});
    // A round counts only when both children succeed, so each ratio has a partner from the same
    // round.
    if (!bare.ok || !game.ok) continue;
    launches.push_back(game.readySeconds / bare.readySeconds);
    barePeaks.push_back(bare.peakBytes);
    if (settings.verbose) {
      std::fprintf(stderr, "launch: bare %.0f ms, game %.0f ms\n", bare.readySeconds * 1e3, game.readySeconds * 1e3);
    }
  }
  // With no good round, 1e9 stands in, far past the limit, so a failure to measure fails the
  // benchmark instead of going unnoticed.
  figures.push_back({"launch_vs_bare", launches.empty() ? 1e9 : Median(launches), 2});

  const ChildRun play = RunChild({"--child", "play"});
  if (settings.verbose) {
    std::fprintf(stderr, "peak memory: playthrough %.0f MB, bare %.0f MB\n", play.peakBytes / 1e6, Median(barePeaks) / 1e6);
  }
  figures.push_back(
      {"playthrough_peak_memory_vs_bare", play.ok && !barePeaks.empty() ? play.peakBytes / Median(barePeaks) : 1e9, 2.5});

  const ChildRun trips = RunChild({"--child", "trips", std::to_string(settings.trips)});
  std::istringstream lines(trips.output);
  double early = 0, late = 0;
  int trip = 0;
  // Reading stops at the closing "peak" line, as that word is not a number. Trip 10 fills early
  // and any other trip fills late.
  std::size_t bytes = 0;
  while (lines >> trip >> bytes) (trip == 10 ? early : late) = static_cast<double>(bytes);
  if (settings.verbose)
    std::fprintf(stderr, "memory after 10 trips %.0f MB, after %d %.0f MB\n", early / 1e6, settings.trips, late / 1e6);
  // Without a reading from trip 10, early stays zero, and the check keeps it from being divided
  // by.
  figures.push_back({"memory_after_200_trips_vs_10", trips.ok && early > 0 ? late / early : 1e9, 1.05});
}

}  // namespace bench
