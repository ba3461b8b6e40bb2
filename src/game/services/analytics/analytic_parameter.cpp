/*
 * Describes the parameter kinds to the engine and implements what is not templated: the check that
 * a value was set, and the string kind. `filled` is kept apart from the value, so a string set to
 * none counts as filled and reads as none, while one that was not set since loading throws.
 */
#include "game/services/analytics/analytic_parameter.h"

#include <stdexcept>

#include "engine/content/describe.h"

namespace nelva {

void AnalyticParameter::Describe(engine::TypeBuilder<AnalyticParameter>& type) {
  type.Base<IDAsset>().Field("id", &AnalyticParameter::id);
}

void AnalyticParameter::RequireFilled(const char* kind) const {
  if (!filled) throw std::runtime_error(std::string(kind) + " parameter value isn't filled: " + Name());
}

void BoolAnalyticParameter::Describe(engine::TypeBuilder<BoolAnalyticParameter>& type) {
  type.Base<AnalyticParameter>().Field("value", &BoolAnalyticParameter::value);
}

void FloatAnalyticParameter::Describe(engine::TypeBuilder<FloatAnalyticParameter>& type) {
  type.Base<AnalyticParameter>().Field("value", &FloatAnalyticParameter::value);
}

void IntAnalyticParameter::Describe(engine::TypeBuilder<IntAnalyticParameter>& type) {
  type.Base<AnalyticParameter>().Field("value", &IntAnalyticParameter::value);
}

void StringAnalyticParameter::Describe(engine::TypeBuilder<StringAnalyticParameter>& type) { type.Base<AnalyticParameter>(); }

std::optional<device::AnalyticsValue> StringAnalyticParameter::GetValue() const {
  RequireFilled("String");
  if (!value) return std::nullopt;
  return device::AnalyticsValue(*value);
}

void StringAnalyticParameter::SetValue(const std::optional<device::AnalyticsValue>& val) {
  if (!val) {
    // None is a real value here and marks the parameter filled. A value of another kind, such as
    // an int, matches neither branch and leaves both `value` and `filled` as they were.
    Set(std::nullopt);
  } else if (const std::string* text = std::get_if<std::string>(&*val)) {
    Set(*text);
  }
}

}  // namespace nelva
