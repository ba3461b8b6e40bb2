// The program's figures, one line each: `name value limit`. It exits 1 when a figure is past its limit.
//
//   raise_8_handles_vs_8_virtual_calls   time of raising an event to 8 handles (one callback each) over the time
//                                        of 8 virtual calls doing the same work; median of interleaved rounds
//   allocations_per_raise                heap allocations per raise, counted by this program's operator new
//   allocations_per_routine_resume       heap allocations per resume of a routine waiting for the next frame
//
// Flags: --rounds N (default 21), --iterations N per round (default 200000), --verbose (times on standard error).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/custom_game_events.h"
#include "game/foundation/register_foundation_types.h"

namespace {

std::size_t g_allocations = 0;

void* Allocate(std::size_t size) {
  ++g_allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using Clock = std::chrono::steady_clock;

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

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Figure {
  const char* name;
  double value;
  double limit;
};

}  // namespace

int main(int argc, char** argv) {
  int rounds = 21;
  long iterations = 200000;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--verbose") == 0) verbose = true;
    if (i + 1 >= argc) continue;
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--iterations") == 0) iterations = std::max(1L, std::atol(argv[i + 1]));
  }

  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  nelva::RegisterFoundationTypes();
  std::random_device random;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("nelva-bench-" + std::to_string(random()));
  std::filesystem::create_directories(folder / "content");
  std::vector<Figure> figures;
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
      if ((i + argc) % 2) {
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
    if (verbose) {
      std::fprintf(stderr, "a raise to 8 handles: %.2f ns, 8 virtual calls: %.2f ns (medians of %d rounds)\n", Median(raises),
                   Median(calls), rounds);
    }
    figures.push_back({"raise_8_handles_vs_8_virtual_calls", Median(ratios), 2});

    const long counted = std::min(iterations, 10000L);
    std::size_t before = g_allocations;
    for (long i = 0; i < counted; ++i) event->Raise(static_cast<int>(i));
    figures.push_back({"allocations_per_raise", static_cast<double>(g_allocations - before) / counted, 0});

    auto* waiter = engine.CreateObject("Waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Loop());
    // A frame wait ends only in a later frame, so each round counts as one.
    auto nextFrame = [&engine] {
      ++engine.time.frameCount;
      engine.routines.RunFrame();
    };
    for (int i = 0; i < 4; ++i) nextFrame();  // the scheduler's lists reach their size
    const long resumesBefore = waiter->resumes;
    before = g_allocations;
    for (long i = 0; i < counted; ++i) nextFrame();
    const long resumes = static_cast<long>(waiter->resumes - resumesBefore);
    figures.push_back({"allocations_per_routine_resume",
                       resumes > 0 ? static_cast<double>(g_allocations - before) / static_cast<double>(resumes) : 1, 0});

    long long checksum = 0;
    for (Target* target : targets) checksum += target->sum;
    benchmark::DoNotOptimize(checksum);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);

  bool past = false;
  for (const Figure& figure : figures) {
    std::printf("%s %.3g %.3g\n", figure.name, figure.value, figure.limit);
    past = past || figure.value > figure.limit;
  }
  return past ? 1 : 0;
}
