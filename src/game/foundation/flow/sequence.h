#pragma once
// A component that runs an authored list of steps one after the other and then its end action. The waits of a
// step are routines on this component, checked once a frame against the game time, so they stop advancing
// while its object is inactive. Steps that neither wait nor need a completion pass on within the same call: a
// run of such steps, end action included, completes inside `Run()`.
//
// Re-entrance is allowed and relied on: the game flow's last step calls `Run()` on its own sequence for a queued
// change, and the step that called it then carries on with whatever step is current in the new run: its end
// action comes a second time when the new run has ended inside the call. A completion wait is never doubled: a new
// one takes the place of the one still waiting, so one completion moves the sequence on once.

#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/foundation/events/multi_event.h"
#include "game/foundation/flow/sequence_item.h"

namespace nelva {

class Sequence : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Sequence>& type);

  /// Starts a run from the first step. A wait of an earlier run that is still going is not stopped, unless the new
  /// run comes to a completion wait, which replaces it.
  void Run();
  /// Reports that the current step's action has completed; warns when the step does not wait for it.
  /// Throws std::out_of_range when no step is current.
  void ItemComplete();

  std::vector<SequenceItem>& items() { return _items; }
  /// Throws std::out_of_range when no step is current (before the first run, or with no steps).
  SequenceItem& CurrentItem();
  virtual bool AutoRun() const { return _autoRun; }

  std::vector<SequenceItem> _items;  ///< the steps in order, authored
  bool currentItemComplete = false;  ///< set by ItemComplete for the current step
  int _currentItemIdx = 0;           ///< -1 before the first step of a run
  MultiEvent _endEvt;                ///< executed when a run has no step left
  bool _autoRun = false;             ///< run when the component wakes

 protected:
  void OnWake() override;

 private:
  void NextItem();
  void ExecuteItem();
  void RunAction();
  void WaitAfterOrGoOn();
  void WaitForCompletion();

  engine::Routine WaitBeforeRoutine(double until);
  engine::Routine WaitCompletionRoutine();
  engine::Routine WaitAfterRoutine(double until);

  engine::RoutineHandle completionWait_;  ///< the last completion routine started; it may have ended
};

}  // namespace nelva
