#pragma once
// One use of a content asset in a node: its arguments (`values`, read by the content by position) and its time
// window. A use is told apart from the other uses of the same asset by its use key.
//
// In content a use may give its window in short: `"range": [x, y]` (with `"extrapolate": true`), `"at": seconds`
// or `"atFraction": normalised time`, instead of `_timeRangeData` (see docs/graphs.md). The asset may be null:
// such a use is skipped everywhere.

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ref.h"
#include "game/flow/graph/time_range_data.h"
#include "game/flow/variables/value_data.h"

namespace nelva {

class StateSettingAsset;
class ConditionsAsset;

class ContentData {
 public:
  static void Describe(engine::TypeBuilder<ContentData>& type);

  const TimeRangeData& GetTimeRangeData() const { return _timeRangeData; }

  std::string description;          ///< an editor label
  std::vector<ValueData> values;    ///< the use's arguments
  engine::Vector2 timeRange{0, 1};  ///< editor only
  TimeRangeData _timeRangeData;
};

class SettingData : public ContentData {
 public:
  static void Describe(engine::TypeBuilder<SettingData>& type);
  engine::Ref<StateSettingAsset> setting;
};

class ConditionData : public ContentData {
 public:
  static void Describe(engine::TypeBuilder<ConditionData>& type);
  engine::Ref<ConditionsAsset> condition;
};

/// Reads a use with the short forms of its window.
void ReadContentUse(const engine::TypeInfo& type, void* use, ContentData& data, const engine::ContentValue& content,
                    engine::ReadContext& context);

}  // namespace nelva

namespace engine {

template <class T>
requires DescribedRecord<T> && std::derived_from<T, nelva::ContentData>
struct Serializer<T> {
  static std::string Expected() { return "a use: an object with the fields of " + TypeOf<T>().name; }
  static void Read(T& value, const ContentValue& content, ReadContext& context) {
    nelva::ReadContentUse(TypeOf<T>(), &value, value, content, context);
  }
  static void Write(const T& value, ContentValue& content, WriteContext& context) {
    context.WriteFields(TypeOf<T>(), &value, content);
  }
};

}  // namespace engine
