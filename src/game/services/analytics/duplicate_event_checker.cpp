/*
 * Compares a snapshot of a raised event with the last accepted one of the same name. It is
 * accepted when the name is new, the time is later or a value differs; accepting replaces the
 * stored snapshot and time, while rejecting leaves both alone.
 */
#include "game/services/analytics/duplicate_event_checker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/describe.h"

namespace nelva {

void DuplicateEventChecker::Describe(engine::TypeBuilder<DuplicateEventChecker>& type) { type.Base<engine::Component>(); }

bool DuplicateEventChecker::CheckEvent(const DataAsset& evt, std::int64_t unixTimeStamp) {
  DataAsset::Snapshot snapshot = DataAsset::CreateInstance(evt);
  auto stored =
      std::ranges::find_if(eventsAndTimeStamps, [&](const EventAndTimeStamp& entry) { return entry._evt.id == snapshot.id; });
  if (stored == eventsAndTimeStamps.end()) {
    eventsAndTimeStamps.push_back({std::move(snapshot), unixTimeStamp});
    return true;
  }
  // With 100 stored, 101 is accepted without comparing values; 100 or 99 has to differ in some
  // value.
  bool differs = stored->_timeStamp < unixTimeStamp;
  for (std::size_t i = 0; !differs && i < snapshot.parameters.size(); ++i) {
    const auto& fresh = snapshot.parameters[i];
    auto counterpart = std::ranges::find_if(
        stored->_evt.parameters, [&](const DataAsset::Snapshot::Value& old) { return old.parameterName == fresh.parameterName; });
    differs = counterpart == stored->_evt.parameters.end() || IsDifferent(fresh.value, counterpart->value);
  }
  if (!differs) return false;
  *stored = {std::move(snapshot), unixTimeStamp};
  return true;
}

bool DuplicateEventChecker::IsDifferent(const std::optional<device::AnalyticsValue>& a,
                                        const std::optional<device::AnalyticsValue>& b) {
  if (!a || !b) return a.has_value() != b.has_value();
  const float* x = std::get_if<float>(&*a);
  const float* y = std::get_if<float>(&*b);
  if (x && y) {
    // The tolerance is relative: 1000 and 1000.0005 are within 0.001 and count as equal. The tiny
    // floor lets two zeros match, since the comparison below is strict.
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(*x), std::fabs(*y)), 8 * std::numeric_limits<float>::denorm_min());
    // Written as a negation so that NaN counts as different.
    return !(std::fabs(*x - *y) < tolerance);
  }
  // Values of different kinds compare unequal here.
  return *a != *b;
}

}  // namespace nelva
