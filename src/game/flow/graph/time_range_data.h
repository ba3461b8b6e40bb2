#pragma once
// The time window of one use of a node content, measured from the moment its node became current: always
// (`NONE`), a span of normalised time (`RANGE`), or a moment in seconds (`ABSOLUTE`) or in normalised time
// (`RELATIVE`). Normalised time is the node's time divided by its `_maxTime`. A stepped clock rarely meets a
// moment exactly; moments act through "passed" (see ExecuteSetting).

#include <array>

#include "engine/content/describe.h"
#include "engine/core/maths.h"

namespace nelva {

class TimeRangeData {
 public:
  enum class TimedType { NONE = 0, RANGE = 1, ABSOLUTE = 2, RELATIVE = 3 };

  static void Describe(engine::TypeBuilder<TimeRangeData>& type);

  bool IsInRange(float time, float nTime) const;
  /// The window is behind the clock.
  bool IsHigher(float time, float nTime) const;
  bool IsHigherTanRange(float time, float nTime) const { return IsHigher(time, nTime); }
  /// The window is ahead of the clock.
  bool IsLower(float time, float nTime) const;

  TimedType tType = TimedType::NONE;
  engine::Vector2 timeRange{0, 0};  ///< RANGE: from x to y in normalised time
  float seconds = 0;                ///< ABSOLUTE: the moment in seconds
  bool extrapolate = false;         ///< RANGE with y = 1: stay in the window after normalised time 1
  float normalizedTime = 0;         ///< RELATIVE: the moment in normalised time
};

constexpr std::array<engine::EnumName, 4> EnumNames(TimeRangeData::TimedType) {
  return {{{"NONE", 0}, {"RANGE", 1}, {"ABSOLUTE", 2}, {"RELATIVE", 3}}};
}

}  // namespace nelva
