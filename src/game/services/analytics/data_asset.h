#pragma once
// An analytics event: its name and its typed parameters. A sender fills the parameters and raises the send
// event with the asset; the analytics manager turns it into a record. Only the game's own kind, NVDataAsset,
// is sent.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/analytics_client.h"
#include "engine/core/ref.h"
#include "game/foundation/common/described_asset.h"
#include "game/foundation/events/event_family.h"
#include "game/services/analytics/analytic_parameter.h"

namespace nelva {

class DataAsset : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<DataAsset>& type);

  /// A copy of an event's values at one moment: the name, and per parameter its asset name, key and value.
  struct Snapshot {
    struct Value {
      std::string parameterName;
      std::string id;
      std::optional<device::AnalyticsValue> value;
    };
    std::string id;
    std::vector<Value> parameters;
  };
  /// Throws the parameter's "isn't filled" error when one was never set; a missing one is left out with a warning.
  static Snapshot CreateInstance(const DataAsset& asset);

  const std::string& Id() const { return id; }
  const std::vector<engine::Ref<AnalyticParameter>>& Parameters() const { return parameters; }

  std::string id;                                          ///< the event name, authored
  std::vector<engine::Ref<AnalyticParameter>> parameters;  ///< authored
};

class NVDataAsset : public DataAsset {
 public:
  static void Describe(engine::TypeBuilder<NVDataAsset>& type);

  /// "event_name", then each parameter's key and value in list order: a missing parameter, a key already
  /// taken and a value of none are left out.
  device::AnalyticsRecord GetDictionary() const;
};

class SendAnalyticDataAssetGameEvent : public GameEventOf<SendAnalyticDataAssetGameEvent, engine::Ref<DataAsset>> {
 public:
  static constexpr std::array kLabels{"dataAsset"};
};
NELVA_EVENT_COMPANIONS(SendAnalyticDataAssetGameEvent)

/// The base of the game's fillers: one event, which it sends through the send event once its values are set.
class FillParameter : public DescribedAsset {
 public:
  static void Describe(engine::TypeBuilder<FillParameter>& type);

  void SendAnalyticData();

  engine::Ref<SendAnalyticDataAssetGameEvent> _sendAnalyticDataEvt;
  engine::Ref<DataAsset> evt;
};

}  // namespace nelva
