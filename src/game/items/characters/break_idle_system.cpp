/*
 * Alternates waiting with random rolls in a coroutine, and on a hit sets an animator trigger.
 * Enabling, disabling and the public methods all work through the one handle `c`: a start first
 * stops what runs, so a second start replaces the routine instead of adding one. The rolls come
 * from a generator held as state of the current engine and not of the component, so the order in
 * which components roll decides what each one draws.
 */
#include "game/items/characters/break_idle_system.h"

#include <random>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"

namespace nelva {
namespace {

/// The rolls of one run; a fixed seed, so that a script sees the same breaks twice.
struct BreakIdleRandom {
  std::mt19937 engine{20261};
};

std::mt19937& Random() { return engine::Engine::Current().State<BreakIdleRandom>().engine; }

}  // namespace

void BreakIdleSystem::BreakIdleData::Describe(engine::TypeBuilder<BreakIdleData>& type) {
  type.Field("trigger", &BreakIdleData::trigger).Field("duration", &BreakIdleData::duration);
}

void BreakIdleSystem::Describe(engine::TypeBuilder<BreakIdleSystem>& type) {
  type.Base<engine::Component>()
      .Field("idleDuration", &BreakIdleSystem::idleDuration)
      .Field("breakIdles", &BreakIdleSystem::breakIdles)
      .Field("autoRun", &BreakIdleSystem::autoRun)
      .Field("anim", &BreakIdleSystem::anim)
      .Field("breakPosibility", &BreakIdleSystem::breakPosibility)
      .Method("BreakIdleActive", &BreakIdleSystem::BreakIdleActive)
      .Method("BreakIdleDeactive", &BreakIdleSystem::BreakIdleDeactive)
      .Method("StopBreakIdleRoutine", &BreakIdleSystem::StopBreakIdleRoutine);
}

void BreakIdleSystem::OnEnabled() {
  // `StopBreakIdleRoutine` leaves this flag as it was, so a break cut short by disabling is
  // cleared here.
  isDoingBreakIdle = false;
  if (autoRun) BreakIdleActive();
}

void BreakIdleSystem::OnDisabled() { StopBreakIdleRoutine(); }

void BreakIdleSystem::BreakIdleActive() {
  StopBreakIdleRoutine();
  c = StartRoutine(BreakIdleRoutine());
}

void BreakIdleSystem::BreakIdleDeactive() { StopBreakIdleRoutine(); }

void BreakIdleSystem::StopBreakIdleRoutine() {
  // Having nothing to stop is normal: the first `BreakIdleActive` gets here before a routine
  // exists.
  if (!c) return;
  StopRoutine(*c);
  c.reset();
}

const BreakIdleSystem::BreakIdleData* BreakIdleSystem::GetRandomBreakIdle() {
  if (breakIdles.empty()) return nullptr;
  // Both bounds are inclusive: 3 breaks give 0, 1 or 2. On an empty list the unsigned `size() - 1`
  // would wrap around, so the check above must come first.
  std::uniform_int_distribution<std::size_t> pick(0, breakIdles.size() - 1);
  return &breakIdles[pick(Random())];
}

engine::Routine BreakIdleSystem::BreakIdleRoutine() {
  const float firstWait = idleDuration;
  co_await engine::Seconds{firstWait};
  while (true) {
    std::uniform_real_distribution<float> roll(0, 100);
    const float r = roll(Random());
    // With a chance of 25, a roll of 24.9 breaks and one of 25 does not; with 0 no roll can hit. A
    // break is drawn only after a hit.
    const BreakIdleData* chosen = breakPosibility > r ? GetRandomBreakIdle() : nullptr;
    if (chosen) {
      if (engine::Animator* animator = anim.Get()) animator->SetTrigger(chosen->trigger);
      isDoingBreakIdle = true;
      // Copied before the wait, because `chosen` points into `breakIdles`, which may change while
      // the routine is suspended.
      const float breakWait = chosen->duration;
      co_await engine::Seconds{breakWait};
    } else {
      isDoingBreakIdle = false;
      const float idleWait = idleDuration;
      co_await engine::Seconds{idleWait};
    }
    isDoingBreakIdle = false;
    // Both branches come through here: with an `idleDuration` of 5, the next roll follows a miss
    // after 10 seconds, and a break of 3 seconds after 8.
    const float afterWait = idleDuration;
    co_await engine::Seconds{afterWait};
  }
}

}  // namespace nelva
