#pragma once
// Data assets cannot run routines: they run them on one hidden object, "RoutineHelper", made on first use and
// kept across scene loads, and made again whenever it has been destroyed. Every routine started this way
// survives scene changes.

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace nelva {

class RoutineHelper : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RoutineHelper>& type);
};

namespace Extensions {

/// The host of the running engine: null until first use, and again once it has been destroyed.
engine::Ref<RoutineHelper>& cHelper();

/// Starts a routine on the hidden host and returns its handle.
engine::RoutineHandle StartRoutine(engine::Routine routine);

/// Empties `target` and appends every element of `source` in order.
template <class T>
void FillWith(std::vector<T>& target, const std::vector<T>& source) {
  if (&target == &source) return;
  target.assign(source.begin(), source.end());
}

}  // namespace Extensions
}  // namespace nelva
