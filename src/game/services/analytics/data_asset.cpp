/*
 * Reads an event's parameters in two ways: as a snapshot, which keeps a value of none as an entry,
 * and as the record to send, which leaves it out. Both read through GetValue, so a typed parameter
 * that is not filled throws out of either. FillParameter raises the send event with its event
 * asset.
 */
#include "game/services/analytics/data_asset.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/log.h"

namespace nelva {

void DataAsset::Describe(engine::TypeBuilder<DataAsset>& type) {
  type.Base<DescribedAsset>().Field("id", &DataAsset::id).Field("parameters", &DataAsset::parameters);
}

DataAsset::Snapshot DataAsset::CreateInstance(const DataAsset& asset) {
  Snapshot snapshot{asset.id, {}};
  for (const engine::Ref<AnalyticParameter>& parameter : asset.parameters) {
    const AnalyticParameter* source = parameter.Get();
    if (!source) {
      engine::Log::Warning("{}: a parameter of its list is missing; it is left out", asset.Name());
      continue;
    }
    snapshot.parameters.push_back({source->Name(), source->id, source->GetValue()});
  }
  return snapshot;
}

void NVDataAsset::Describe(engine::TypeBuilder<NVDataAsset>& type) { type.Base<DataAsset>(); }

device::AnalyticsRecord NVDataAsset::GetDictionary() const {
  device::AnalyticsRecord record{{"event_name", id}};
  for (const engine::Ref<AnalyticParameter>& parameter : parameters) {
    const AnalyticParameter* source = parameter.Get();
    // The key test comes before GetValue, so a repeated key is skipped without being read.
    // "event_name" is already taken, so a parameter with that id is skipped too. A none value does
    // not take its key: a later parameter with the same id can still supply it.
    if (!source || record.contains(source->id)) continue;
    if (std::optional<device::AnalyticsValue> value = source->GetValue()) record.emplace(source->id, std::move(*value));
  }
  return record;
}

void FillParameter::Describe(engine::TypeBuilder<FillParameter>& type) {
  type.Base<DescribedAsset>()
      .Field("_sendAnalyticDataEvt", &FillParameter::_sendAnalyticDataEvt)
      .Field("evt", &FillParameter::evt);
}

void FillParameter::SendAnalyticData() {
  if (SendAnalyticDataAssetGameEvent* send = _sendAnalyticDataEvt.Get()) send->Raise(evt);
}

}  // namespace nelva
