// The figures of play. In the playthrough's `walking` section (the phone walking in the busiest camp) every game frame
// follows a bare frame, and the two are timed one after the other: odd frames are not drawn (the game's work alone, its
// heap allocations counted), even ones are drawn with the interface and waited for until the driver has drawn them; the
// allocation figure is that of the median frame (the rare frames that allocate are counted on standard error with
// --verbose). Every frame of a `worst` section is drawn and timed; the slowest is set against the median drawn frame of
// the walk. Frames outside the sections are drawn, as a shown window draws them, and waited for but not timed. In the
// `idle` section, the walk goes on in blocks of undrawn frames, one block with nine more idle objects for each object
// of the camp (empty objects, shaped as the camp's own trees), the next without.

#include <algorithm>
#include <cstdio>

#include "bare_frame.h"
#include "desktop/phone_window.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "figures.h"
#include "game_play.h"

namespace bench {
namespace {

constexpr int kBlock = 24;  ///< frames of an idle block
constexpr int kSettle = 4;  ///< its first frames, not timed: the objects have just come or gone

/// An empty object for `source` and each object under it, under `parent`; returns how many.
int Mirror(engine::Engine& game, const engine::SceneObject& source, engine::SceneObject* parent) {
  engine::SceneObject* copy = game.CreateObject(source.Name(), parent);
  int count = 1;
  for (const engine::Ref<engine::SceneObject>& child : source.Children()) {
    if (const engine::SceneObject* object = child.Get()) count += Mirror(game, *object, copy);
  }
  return count;
}

/// Nine empty copies of every object of the open scenes but the persistent one, under one root.
engine::SceneObject* AddIdleObjects(engine::Engine& game) {
  engine::SceneObject* root = game.CreateObject("IdleObjects");
  for (engine::Scene scene : game.scenes.Open()) {
    if (scene == game.scenes.Persistent()) continue;
    for (engine::SceneObject* object : game.scenes.Roots(scene)) {
      if (object == root) continue;
      for (int copy = 0; copy < 9; ++copy) Mirror(game, *object, root);
    }
  }
  return root;
}

}  // namespace

void PlayFigures(desktop::PhoneWindow& window, const Settings& settings, Figures& figures) {
  BareFrame bare(window);
  engine::Renderer& renderer = window.Renderer();
  std::vector<double> undrawnRatios, drawnRatios, drawnTimes;
  double worst = 0;
  // Which `worst` section (counted from 1) and which frame of it the slowest frame was, for --verbose.
  int worstSections = 0, worstFrames = 0, worstSection = 0, worstFrame = 0;
  std::string lastSection;
  std::vector<double> allocations;
  bool drawn = false;
  int idleFrame = 0;
  engine::SceneObject* idle = nullptr;
  std::vector<double> withIdle, without, idleRatios;
  auto drawnFrame = [&renderer](engine::Engine& game) {
    renderer.RequestFrame();
    const Clock::time_point start = Clock::now();
    game.Frame(1.0 / 60.0);
    renderer.Device().Finish();
    return Seconds(start);
  };
  const std::string failure = Playthrough(window, "playthrough", [&](const std::string& section, engine::Engine& game) {
    if (idle && section != "idle") {
      game.Destroy(idle);
      idle = nullptr;
    }
    if (section == "walking") {
      Clock::time_point start = Clock::now();
      bare.Draw();
      const double bareSeconds = Seconds(start);
      drawn = !drawn;
      if (drawn) {
        const double seconds = drawnFrame(game);
        drawnTimes.push_back(seconds);
        drawnRatios.push_back(seconds / bareSeconds);
      } else {
        const std::size_t before = Allocations();
        start = Clock::now();
        game.Frame(1.0 / 60.0);
        const double seconds = Seconds(start);
        allocations.push_back(static_cast<double>(Allocations() - before));
        undrawnRatios.push_back(seconds / bareSeconds);
      }
    } else if (section == "idle") {
      if (idleFrame % kBlock == 0) {
        if (idle) {
          game.Destroy(idle);
          idle = nullptr;
        } else {
          idle = AddIdleObjects(game);
        }
      }
      const Clock::time_point start = Clock::now();
      game.Frame(1.0 / 60.0);
      const double seconds = Seconds(start);
      if (idleFrame % kBlock >= kSettle) (idle ? withIdle : without).push_back(seconds);
      // A pair of blocks is done: with, then without.
      if (++idleFrame % (2 * kBlock) == 0) {
        idleRatios.push_back(Median(withIdle) / Median(without));
        withIdle.clear();
        without.clear();
      }
    } else if (section == "worst") {
      if (lastSection != section) {
        ++worstSections;
        worstFrames = 0;
      }
      ++worstFrames;
      if (const double seconds = drawnFrame(game); seconds > worst) {
        worst = seconds;
        worstSection = worstSections;
        worstFrame = worstFrames;
      }
    } else {
      // Between the measured sections the game draws as a shown window does, so that a section's first frame does
      // not pay for what the game draws first (the menu's canvas, the room's shaders).
      renderer.RequestFrame();
      game.Frame(1.0 / 60.0);
      renderer.Device().Finish();
    }
    lastSection = section;
  });
  if (!failure.empty() || undrawnRatios.empty()) {
    std::fprintf(stderr, "the playthrough failed: %s\n", failure.c_str());
    figures.push_back({"playthrough_failed", 1, 0});
    return;
  }
  if (settings.verbose) {
    std::fprintf(stderr,
                 "walking: %zu undrawn and %zu drawn frames, median drawn %.2f ms; worst frame %.2f ms (frame %d of "
                 "worst section %d)\n",
                 undrawnRatios.size(), drawnTimes.size(), Median(drawnTimes) * 1e3, worst * 1e3, worstFrame, worstSection);
    std::fprintf(stderr, "allocations in an undrawn frame: at most %.0f, in %zu of %zu frames\n",
                 *std::max_element(allocations.begin(), allocations.end()),
                 static_cast<std::size_t>(std::count_if(allocations.begin(), allocations.end(), [](double n) { return n > 0; })),
                 allocations.size());
  }
  figures.push_back({"camp_frame_undrawn_vs_bare", Median(undrawnRatios), 0.1});
  figures.push_back({"camp_frame_allocations", Median(allocations), 0});
  figures.push_back({"camp_frame_drawn_vs_bare", Median(drawnRatios), 12});
  figures.push_back({"worst_frame_vs_drawn", worst / Median(drawnTimes), 4});
  figures.push_back({"frame_10x_idle_objects_vs_1x", idleRatios.empty() ? 1e9 : Median(idleRatios), 1.2});
}

}  // namespace bench
