/*
 * Moves through the steps as a small state machine over the current position and one completion
 * flag. Each step passes through an optional wait, its action, an optional wait for completion and
 * a last optional wait, and then the next active step is looked for. A stage with a wait starts a
 * routine that calls the next stage when it ends; a stage without one calls it directly.
 */
#include "game/foundation/flow/sequence.h"

#include <stdexcept>
#include <string>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace nelva {
namespace {

double GameTime() { return engine::Engine::Current().time.time; }

}  // namespace

void Sequence::Describe(engine::TypeBuilder<Sequence>& type) {
  type.Base<engine::Component>()
      .Field("_items", &Sequence::_items)
      .Field("_endEvt", &Sequence::_endEvt)
      .Field("_autoRun", &Sequence::_autoRun)
      .Method("Run", &Sequence::Run)
      .Method("ItemComplete", &Sequence::ItemComplete);
}

SequenceItem& Sequence::CurrentItem() {
  // With three steps, positions 0 to 2 pass, while -1 and 3 throw.
  if (_currentItemIdx < 0 || static_cast<std::size_t>(_currentItemIdx) >= _items.size()) {
    throw std::out_of_range("Sequence " + DebugName() + " has no step at position " + std::to_string(_currentItemIdx));
  }
  return _items[static_cast<std::size_t>(_currentItemIdx)];
}

void Sequence::OnWake() {
  if (AutoRun()) {
    _currentItemIdx = -1;
    NextItem();
  }
}

void Sequence::Run() {
  // From -1 the increment in NextItem lands on position 0, and no step is marked FINISHED on the
  // way.
  _currentItemIdx = -1;
  NextItem();
}

void Sequence::ItemComplete() {
  SequenceItem& item = CurrentItem();
  if (item.Autocomplete()) {
    engine::Log::Warning("Called ItemComplete for an item not waiting for ItemComplete.");
  } else if (currentItemComplete) {
    engine::Log::Warning("called autocomplete more than one time for the same item ?");
  } else {
    // Only the flag is set here; a waiting routine sees it at its next frame check and moves on
    // from there. When the action itself makes this call, RunAction finds the flag set and starts
    // no routine.
    currentItemComplete = true;
  }
}

void Sequence::NextItem() {
  currentItemComplete = false;
  if (_currentItemIdx != -1) CurrentItem().State(SequenceItem::SequenceState::FINISHED);
  bool reached = false;
  // The size is cast before the subtraction, so an empty list gives -1, the loop is skipped and
  // the end action runs. With three steps and the middle one inactive, a move from 0 stops at 2.
  const int last = static_cast<int>(_items.size()) - 1;
  while (_currentItemIdx < last && !reached) {
    ++_currentItemIdx;
    reached = CurrentItem().Active();
  }
  if (reached) {
    ExecuteItem();
  } else {
    _endEvt.Execute();
  }
}

void Sequence::ExecuteItem() {
  SequenceItem& item = CurrentItem();
  if (item.WaitBefore() > 0) {
    item.State(SequenceItem::SequenceState::WAITING_BEFORE);
    // The routine gets a point in game time, not a duration: a wait of 2 begun at 10 ends on the
    // first check at 12 or later.
    StartRoutine(WaitBeforeRoutine(GameTime() + item.WaitBefore()));
  } else {
    RunAction();
  }
}

void Sequence::RunAction() {
  CurrentItem().State(SequenceItem::SequenceState::EXECUTING);
  CurrentItem().Event().Execute();
  // The action may have started a new run of this sequence; what follows concerns the step current now.
  if (!CurrentItem().Autocomplete() && !currentItemComplete) {
    WaitForCompletion();
  } else {
    currentItemComplete = false;
    WaitAfterOrGoOn();
  }
}

void Sequence::WaitAfterOrGoOn() {
  SequenceItem& item = CurrentItem();
  if (item.WaitAfter() > 0) {
    item.State(SequenceItem::SequenceState::WAITING_AFTER);
    StartRoutine(WaitAfterRoutine(GameTime() + item.WaitAfter()));
  } else {
    NextItem();
  }
}

void Sequence::WaitForCompletion() {
  // A new run started from the action has its own completion wait on the same flag already; two would each move
  // the sequence on.
  StopRoutine(completionWait_);
  completionWait_ = StartRoutine(WaitCompletionRoutine());
}

engine::Routine Sequence::WaitBeforeRoutine(double until) {
  // The wait comes before the test, so at least one frame passes however short the time is.
  do {
    co_await engine::NextFrame{};
  } while (GameTime() < until);
  RunAction();
}

engine::Routine Sequence::WaitCompletionRoutine() {
  do {
    co_await engine::NextFrame{};
  } while (!currentItemComplete);
  WaitAfterOrGoOn();
}

engine::Routine Sequence::WaitAfterRoutine(double until) {
  do {
    co_await engine::NextFrame{};
  } while (GameTime() < until);
  NextItem();
}

}  // namespace nelva
