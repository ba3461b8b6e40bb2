/*
 * Samples a curve by finding the two keys around a time and blending them with a cubic Hermite
 * polynomial. The sorting constructor and AddKey both leave the keys ordered by time, which the
 * binary searches rely on. Reading content collects a whole key list and hands it to that
 * constructor, so authored keys may come in any order; writing always emits the object form.
 */
#include "engine/core/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/content/describe.h"

namespace engine {

void Keyframe::Describe(TypeBuilder<Keyframe>& type) {
  type.Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float start, float startValue, float end, float endValue) {
  // Equal times would divide by zero. The two keys then form a step: startValue up to and
  // including that time, endValue after it.
  if (start == end) return AnimationCurve({{start, startValue, 0, 0}, {end, endValue, 0, 0}});
  const float slope = (endValue - startValue) / (end - start);
  return AnimationCurve({{start, startValue, slope, slope}, {end, endValue, slope, slope}});
}

void AnimationCurve::AddKey(Keyframe key) {
  auto at =
      std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float time, const Keyframe& other) { return time < other.time; });
  keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The segment whose right key is the first one after `time`.
  auto right = std::upper_bound(keys_.begin(), keys_.end(), time, [](float at, const Keyframe& key) { return at < key.time; });
  // For finite times, a.time <= time < b.time holds here, so span is above zero even when other
  // keys share a time.
  const Keyframe& a = *(right - 1);
  const Keyframe& b = *right;
  const float span = b.time - a.time;
  // Tested before the polynomial, which an infinite slope would turn into infinity or NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Tangents are slopes over time while s runs from 0 to 1, hence the factor span. Keys (0, 0) and
  // (2, 10) with flat tangents give 0.5 * 0 + 0.5 * 10 = 5 at time 1.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * b.inTangent;
}

std::string Serializer<AnimationCurve, void>::Expected() {
  return "a list of keys, each {\"time\", \"value\", \"inTangent\", \"outTangent\"} or [time, value] or "
         "[time, value, inTangent, outTangent]";
}

void Serializer<AnimationCurve, void>::Read(AnimationCurve& value, const ContentValue& content, ReadContext& context) {
  if (content.kind != ContentValue::Kind::Array) FailExpected(context, content, Expected());
  std::vector<Keyframe> keys(content.items.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const ContentValue& item = content.items[i];
    Keyframe& key = keys[i];
    if (item.kind == ContentValue::Kind::Object) {
      context.ReadFields(TypeOf<Keyframe>(), &key, item);
    } else if (item.kind == ContentValue::Kind::Array && (item.items.size() == 2 || item.items.size() == 4)) {
      float numbers[4] = {0, 0, 0, 0};
      // The span covers just the numbers present, so [time, value] leaves both tangents at 0.
      ReadFloats(item, context, std::span<float>(numbers, item.items.size()), Expected());
      key = {numbers[0], numbers[1], numbers[2], numbers[3]};
    } else {
      FailExpected(context, item, "a key: {\"time\", \"value\", ...}, [time, value] or [time, value, inTangent, outTangent]");
    }
  }
  value = AnimationCurve(std::move(keys));
}

void Serializer<AnimationCurve, void>::Write(const AnimationCurve& value, ContentValue& content, WriteContext& context) {
  content = ContentValue::Array();
  for (const Keyframe& key : value.Keys()) {
    ContentValue item = ContentValue::Object();
    context.WriteFields(TypeOf<Keyframe>(), &key, item);
    content.items.push_back(std::move(item));
  }
}

}  // namespace engine
