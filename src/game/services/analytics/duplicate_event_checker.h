#pragma once
// Drops an analytics event that repeats, within the same second, the last accepted event of the same name
// with the same values. It remembers one snapshot per event name for the run.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/services/analytics/data_asset.h"

namespace nelva {

class DuplicateEventChecker : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DuplicateEventChecker>& type);

  struct EventAndTimeStamp {
    DataAsset::Snapshot _evt;
    std::int64_t _timeStamp = 0;  ///< Unix seconds
  };

  /// Whether to send `evt`, raised at `unixTimeStamp`. Throws when one of its parameters was never set.
  bool CheckEvent(const DataAsset& evt, std::int64_t unixTimeStamp);
  /// Floats differ unless nearly equal; other values unless equal; two missing values are equal.
  static bool IsDifferent(const std::optional<device::AnalyticsValue>& a, const std::optional<device::AnalyticsValue>& b);

  std::vector<EventAndTimeStamp> eventsAndTimeStamps;
};

}  // namespace nelva
