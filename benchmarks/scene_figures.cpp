// The figure of scale: loading a scene of ten copies of the busiest camp's objects against loading the camp itself,
// each load and the frame that wakes it. The scene is written into a content folder of its own, which holds the
// game's content beside it.

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "desktop/phone_window.h"
#include "engine/scene/engine.h"
#include "figures.h"
#include "game_play.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kCamp = "savanna_camp";

/// The game's content with the scene `bench_objects_10` added.
void WriteContent(const fs::path& folder) {
  const fs::path source = NELVA_SOURCE_CONTENT;
  for (const auto& entry : fs::directory_iterator(source)) {
    if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
  }
  fs::create_directories(folder / "scenes");
  for (const auto& entry : fs::directory_iterator(source / "scenes"))
    fs::create_symlink(entry.path(), folder / "scenes" / entry.path().filename());
  const Json camp = Json::parse(std::ifstream(source / "scenes" / (std::string(kCamp) + ".json")));
  Json tenfold = camp;
  tenfold["objects"] = Json::array();
  for (int copy = 0; copy < 10; ++copy) {
    for (const Json& object : camp["objects"]) tenfold["objects"].push_back(object);
  }
  std::ofstream(folder / "scenes" / "bench_objects_10.json") << tenfold.dump();
}

double TimedLoad(engine::Engine& game, const std::string& scene) {
  const Clock::time_point start = Clock::now();
  game.scenes.Load(scene, engine::LoadSceneMode::Single);
  game.Frame(1.0 / 60.0);
  return Seconds(start);
}

}  // namespace

void SceneFigures(desktop::PhoneWindow& window, const Settings& settings, Figures& figures) {
  TempFolder content, data;
  WriteContent(content.Path());
  Game game(window, data.Path(), content.Path());
  if (const std::string problem = game.Start(kCamp); !problem.empty()) {
    std::fprintf(stderr, "the game does not start: %s\n", problem.c_str());
    figures.push_back({"scenes_failed", 1, 0});
    return;
  }
  const int rounds = std::max(3, settings.rounds / 4);
  std::vector<double> loads;
  for (int round = 0; round < rounds; ++round) {
    const double once = TimedLoad(game.Engine(), kCamp);
    const double tenfold = TimedLoad(game.Engine(), "bench_objects_10");
    loads.push_back(tenfold / once);
    if (settings.verbose) std::fprintf(stderr, "load: camp %.1f ms, ten camps %.1f ms\n", once * 1e3, tenfold * 1e3);
  }
  figures.push_back({"load_10x_objects_vs_1x", Median(loads), 12});
}

}  // namespace bench
