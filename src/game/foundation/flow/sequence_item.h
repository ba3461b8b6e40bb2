#pragma once
// One step of a `Sequence`: a plain record owned by its sequence. It runs its action (a multi-event) with an
// optional wait before it, an optional wait for `Sequence::ItemComplete` after it, and an optional wait after that.

#include <array>
#include <string>

#include "engine/content/serializer.h"
#include "game/foundation/events/multi_event.h"

namespace nelva {

class SequenceItem {
 public:
  enum class SequenceState { OFF = 0, WAITING_BEFORE = 1, EXECUTING = 2, WAITING_AFTER = 3, FINISHED = 4 };

  static void Describe(engine::TypeBuilder<SequenceItem>& type);

  SequenceState State() const { return _state; }
  void State(SequenceState state) { _state = state; }
  bool Active() const { return _active; }
  bool Autocomplete() const { return _autocomplete; }
  float WaitBefore() const { return _waitBefore; }
  float WaitAfter() const { return _waitAfter; }
  const MultiEvent& Event() const { return _event; }

  SequenceState _state = SequenceState::OFF;  ///< kept from run to run: a new run does not reset it
  std::string _description;                   ///< a developer note
  bool _active = true;                        ///< false: the step is skipped
  bool _autocomplete = true;                  ///< false: after its action the step waits for ItemComplete
  float _waitBefore = 0;                      ///< seconds of game time before the action, when above 0
  float _waitAfter = 0;                       ///< seconds of game time after the action and its completion
  MultiEvent _event;                          ///< the step's action
};

constexpr std::array<engine::EnumName, 5> EnumNames(SequenceItem::SequenceState) {
  return {{{"OFF", 0}, {"WAITING_BEFORE", 1}, {"EXECUTING", 2}, {"WAITING_AFTER", 3}, {"FINISHED", 4}}};
}

}  // namespace nelva
