/*
 * Sorts a clock reading into before, inside or after an authored window, with one switch on
 * `tType` per question. For a RANGE whose x is not above y, the three tests agree: exactly one
 * holds for an ordinary reading.
 */
#include "game/flow/graph/time_range_data.h"

#include "engine/content/describe.h"

namespace nelva {

void TimeRangeData::Describe(engine::TypeBuilder<TimeRangeData>& type) {
  type.Field("tType", &TimeRangeData::tType)
      .Field("timeRange", &TimeRangeData::timeRange)
      .Field("seconds", &TimeRangeData::seconds)
      .Field("extrapolate", &TimeRangeData::extrapolate)
      .Field("normalizedTime", &TimeRangeData::normalizedTime);
}

bool TimeRangeData::IsInRange(float time, float nTime) const {
  switch (tType) {
    case TimedType::NONE: return true;
    case TimedType::RANGE: {
      // With y = 1, reading 1 is inside; 1.2 is inside only under `extrapolate`. With y = 0.8,
      // reading 1.2 is out whatever `extrapolate` says.
      const bool out = nTime >= 1 && timeRange.y == 1 ? nTime > 1 && !extrapolate : nTime > timeRange.y;
      return !out && nTime >= timeRange.x;
    }
    // Exact float equality: for 0.5 s, readings 0.48 and 0.512 both miss, and the moment shows
    // only as IsLower turning into IsHigher.
    case TimedType::ABSOLUTE: return time == seconds;
    case TimedType::RELATIVE: return nTime == normalizedTime;
  }
  return false;
}

bool TimeRangeData::IsHigher(float time, float nTime) const {
  switch (tType) {
    case TimedType::NONE: return false;
    // Must mirror the end test of IsInRange, or an extrapolated window would be both current and
    // passed.
    case TimedType::RANGE: return timeRange.y == 1 && nTime >= 1 && extrapolate ? false : nTime > timeRange.y;
    case TimedType::ABSOLUTE: return time > seconds;
    case TimedType::RELATIVE: return nTime > normalizedTime;
  }
  return false;
}

bool TimeRangeData::IsLower(float time, float nTime) const {
  switch (tType) {
    case TimedType::NONE: return false;
    case TimedType::RANGE: return nTime < timeRange.x;
    case TimedType::ABSOLUTE: return time < seconds;
    case TimedType::RELATIVE: return nTime < normalizedTime;
  }
  return false;
}

}  // namespace nelva
