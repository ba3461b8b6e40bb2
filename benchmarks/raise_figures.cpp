// The event figures: a raise to 8 handles (one callback each) against 8 virtual calls doing the same work, medians
// of alternated rounds, and the heap allocations of a raise and of a routine's resume, counted by the program's
// operator new.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "figures.h"
#include "game/foundation/events/custom_game_events.h"

namespace bench {
namespace {

/// The callback target: the same work as the virtual baseline's.
class Target : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Target>& type) { type.Base<engine::Component>(); }
  void Hit(int value) { sum += value; }
  long long sum = 0;
};

/// The baseline: virtual calls through pointers that the compiler cannot see through.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void Hit(int value) = 0;
};
class AddingSink final : public Sink {
 public:
  void Hit(int value) override { sum += value; }
  long long sum = 0;
};
class SubtractingSink final : public Sink {
 public:
  void Hit(int value) override { sum -= value; }
  long long sum = 0;
};

class Waiter : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Waiter>& type) { type.Base<engine::Component>(); }
  engine::Routine Loop() {
    for (;;) {
      ++resumes;
      co_await engine::NextFrame();
    }
  }
  long long resumes = 0;
};

// The two timed loops live in functions of their own, aligned alike, so that their code does not move with the
// rest of the program (a shifted loop alone moved the baseline by 10%).
[[gnu::noinline, gnu::aligned(64)]] double TimeRaises(nelva::IntGameEvent& event, long iterations) {
  const Clock::time_point start = Clock::now();
  for (long i = 0; i < iterations; ++i) {
    event.Raise(static_cast<int>(i));
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

[[gnu::noinline, gnu::aligned(64)]] double TimeVirtualCalls(Sink* const (&sinks)[8], long iterations) {
  const Clock::time_point start = Clock::now();
  for (long i = 0; i < iterations; ++i) {
    benchmark::DoNotOptimize(sinks);
    for (Sink* sink : sinks) sink->Hit(static_cast<int>(i));
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

void RaiseFigures(const Settings& settings, Figures& figures) {
  const int rounds = settings.rounds;
  const long iterations = settings.iterations;
  std::random_device random;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("nelva-bench-" + std::to_string(random()));
  std::filesystem::create_directories(folder / "content");
  {
    engine::Engine engine((folder / "content").string());
    auto* event = engine.assets.Create<nelva::IntGameEvent>("Bench");
    std::vector<Target*> targets;
    std::vector<std::unique_ptr<nelva::IntGameEventHandle>> handles;
    for (int i = 0; i < 8; ++i) {
      targets.push_back(engine.CreateObject("Target" + std::to_string(i))->AddComponent<Target>());
      handles.push_back(std::make_unique<nelva::IntGameEventHandle>());
      handles.back()->_Event = event;
      handles.back()->AddEventListener({targets.back(), &Target::Hit});
    }
    // Which sink sits where depends on the arguments, so that the calls stay virtual.
    std::vector<std::unique_ptr<Sink>> owned;
    Sink* sinks[8];
    for (int i = 0; i < 8; ++i) {
      if ((i + settings.rounds) % 2) {
        owned.push_back(std::make_unique<AddingSink>());
      } else {
        owned.push_back(std::make_unique<SubtractingSink>());
      }
      sinks[i] = owned.back().get();
    }

    auto timeRaises = [&] { return TimeRaises(*event, iterations); };
    auto timeVirtualCalls = [&] { return TimeVirtualCalls(sinks, iterations); };

    timeRaises();  // warm up caches and the branch predictor
    timeVirtualCalls();
    // Interleaved rounds, so that a busy moment of the machine weighs on both sides alike.
    std::vector<double> ratios, raises, calls;
    for (int round = 0; round < rounds; ++round) {
      raises.push_back(timeRaises() / static_cast<double>(iterations) * 1e9);
      calls.push_back(timeVirtualCalls() / static_cast<double>(iterations) * 1e9);
      ratios.push_back(raises.back() / calls.back());
    }
    if (settings.verbose) {
      std::fprintf(stderr, "a raise to 8 handles: %.2f ns, 8 virtual calls: %.2f ns (medians of %d rounds)\n", Median(raises),
                   Median(calls), rounds);
    }
    figures.push_back({"raise_8_handles_vs_8_virtual_calls", Median(ratios), 2});

    const long counted = std::min(iterations, 10000L);
    std::size_t before = Allocations();
    for (long i = 0; i < counted; ++i) event->Raise(static_cast<int>(i));
    // Counted before the figure's name is made, which allocates.
    const double perRaise = static_cast<double>(Allocations() - before) / static_cast<double>(counted);
    figures.push_back({"allocations_per_raise", perRaise, 0});

    auto* waiter = engine.CreateObject("Waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Loop());
    // A frame wait ends only in a later frame, so each round counts as one.
    auto nextFrame = [&engine] {
      ++engine.time.frameCount;
      engine.routines.RunFrame();
    };
    for (int i = 0; i < 4; ++i) nextFrame();  // the scheduler's lists reach their size
    const long resumesBefore = waiter->resumes;
    before = Allocations();
    for (long i = 0; i < counted; ++i) nextFrame();
    const long resumes = static_cast<long>(waiter->resumes - resumesBefore);
    const double perResume = resumes > 0 ? static_cast<double>(Allocations() - before) / static_cast<double>(resumes) : 1;
    figures.push_back({"allocations_per_routine_resume", perResume, 0});

    long long checksum = 0;
    for (Target* target : targets) checksum += target->sum;
    benchmark::DoNotOptimize(checksum);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace bench
