#pragma once
// What the event tests share: listeners that write their name into a shared call log, a component whose methods
// serve as code callbacks and authored callback targets, and a count of heap allocations.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/component.h"
#include "game/foundation/events/game_event.h"

namespace event_tests {

using CallLog = std::vector<std::string>;

/// A plain listener object (not an engine object), as flow-graph waits are.
template <class... A>
class Recorder : public nelva::IGameEventRegisterT<A...> {
 public:
  Recorder(std::string name, CallLog& log) : name_(std::move(name)), log_(log) {}

  void OnEventRaised(nelva::GameEventT<A...>& evt, A... args) override {
    lastEvent = &evt;
    std::string entry = name_;
    ((entry += " " + Text(args)), ...);
    log_.push_back(entry);
    if (during) during();
  }

  /// Runs inside each call, after it has been logged.
  std::function<void()> during;
  nelva::GameEventT<A...>* lastEvent = nullptr;

 private:
  template <class T>
  static std::string Text(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
      return std::to_string(value);
    } else {
      return std::string(value);
    }
  }
  std::string name_;
  CallLog& log_;
};

/// A component whose methods are callbacks; each call appends "<name>.<method> <args>" to `log`.
class Target : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Target>& type) {
    type.Base<engine::Component>()
        .Field("label", &Target::label)
        .Method("Plain", &Target::Plain)
        .Method("Int", &Target::Int)
        .Method("Other", &Target::Other);
  }
  void Plain() { Write("Plain"); }
  void Int(int value) { Write("Int " + std::to_string(value)); }
  void Other(int value) { Write("Other " + std::to_string(value)); }

  std::string label;
  CallLog* log = nullptr;
  std::function<void()> during;  ///< runs inside each call

 private:
  void Write(const std::string& what) {
    if (log) log->push_back((label.empty() ? std::string() : label + ".") + what);
    if (during) during();
  }
};

/// Registers the foundation's types and the test types once.
void RegisterTestTypes();

/// Heap allocations made by this thread so far (counted by the test program's operator new).
std::size_t Allocations();

}  // namespace event_tests
