/*
 * Describes the fields of uses to the content reader and reads the short forms of a use's window.
 * ReadContentUse works out which form was given, lets the described fields be read, then fills
 * _timeRangeData from the short form. A use without one goes straight to the described fields.
 */
#include "game/flow/graph/content_data.h"

#include "engine/content/describe.h"
#include "game/flow/graph/conditions_asset.h"
#include "game/flow/graph/state_setting_asset.h"

namespace nelva {

void ContentData::Describe(engine::TypeBuilder<ContentData>& type) {
  type.Field("description", &ContentData::description)
      .Field("values", &ContentData::values)
      .Field("timeRange", &ContentData::timeRange)
      .Field("_timeRangeData", &ContentData::_timeRangeData);
}

void SettingData::Describe(engine::TypeBuilder<SettingData>& type) {
  type.Base<ContentData>().Field("setting", &SettingData::setting);
}

void ConditionData::Describe(engine::TypeBuilder<ConditionData>& type) {
  type.Base<ContentData>().Field("condition", &ConditionData::condition);
}

void ReadContentUse(const engine::TypeInfo& type, void* use, ContentData& data, const engine::ContentValue& content,
                    engine::ReadContext& context) {
  using engine::ContentValue;
  if (content.kind != ContentValue::Kind::Object) engine::FailExpected(context, content, "a use: an object");
  const ContentValue* range = content.Find("range");
  const ContentValue* at = content.Find("at");
  const ContentValue* atFraction = content.Find("atFraction");
  const ContentValue* extrapolate = content.Find("extrapolate");
  const int shorthands = (range ? 1 : 0) + (at ? 1 : 0) + (atFraction ? 1 : 0);
  if (shorthands == 0 && !extrapolate) {
    context.ReadFields(type, use, content);
    return;
  }
  // The value that a complaint about the window points at.
  const ContentValue& first = range ? *range : at ? *at : atFraction ? *atFraction : *extrapolate;
  if (shorthands > 1 || content.Find("_timeRangeData")) {
    context.Fail(first, "a use has one window: \"range\", \"at\", \"atFraction\" or \"_timeRangeData\"");
  }
  if (extrapolate && !range) context.Fail(*extrapolate, "\"extrapolate\" goes with \"range\"");
  // The short forms are named here because they are not described fields of the type.
  context.ReadFields(type, use, content, {"range", "at", "atFraction", "extrapolate"});
  TimeRangeData& window = data._timeRangeData;
  // Reset after the fields are read, so members that the chosen form does not set keep their
  // defaults: `"at": 1.5` gives ABSOLUTE with seconds 1.5 and nothing left from an earlier window.
  window = TimeRangeData();
  if (range) {
    window.tType = TimeRangeData::TimedType::RANGE;
    engine::Serializer<engine::Vector2>::Read(window.timeRange, *range, context);
    if (extrapolate) engine::Serializer<bool>::Read(window.extrapolate, *extrapolate, context);
  } else if (at) {
    window.tType = TimeRangeData::TimedType::ABSOLUTE;
    engine::Serializer<float>::Read(window.seconds, *at, context);
  } else {
    // One short form is certain to be present here, so without `range` and `at` it is
    // `atFraction`.
    window.tType = TimeRangeData::TimedType::RELATIVE;
    engine::Serializer<float>::Read(window.normalizedTime, *atFraction, context);
  }
}

}  // namespace nelva
