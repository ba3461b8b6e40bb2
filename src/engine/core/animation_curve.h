#pragma once
// A curve of keys joined by cubic Hermite segments, sampled by time (blends, zoom response, progress fills).
// Outside its keys it holds the first or the last value. Plain value type; content writes it as a list of keys,
// each {"time", "value", "inTangent", "outTangent"} or the short form [time, value] / [time, value, in, out].

#include <string>
#include <vector>

namespace engine {

struct ContentValue;
class ReadContext;
class WriteContext;
template <class T>
class TypeBuilder;

struct Keyframe {
  static void Describe(TypeBuilder<Keyframe>& type);

  float time = 0;
  float value = 0;
  float inTangent = 0;   ///< slope arriving at the key, in value per second
  float outTangent = 0;  ///< slope leaving the key; an infinite one holds the value until the next key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// The keys are sorted by time (keys of equal time keep their order).
  explicit AnimationCurve(std::vector<Keyframe> keys);
  /// A straight line from (start, startValue) to (end, endValue).
  static AnimationCurve Linear(float start, float startValue, float end, float endValue);

  /// 0 without keys; the first or last value before or after the keys.
  float Evaluate(float time) const;
  /// Inserts by time, after any key of the same time.
  void AddKey(Keyframe key);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  std::size_t Length() const { return keys_.size(); }

 private:
  std::vector<Keyframe> keys_;
};

template <class T, class Enable>
struct Serializer;

template <>
struct Serializer<AnimationCurve, void> {
  static std::string Expected();
  static void Read(AnimationCurve& value, const ContentValue& content, ReadContext& context);
  static void Write(const AnimationCurve& value, ContentValue& content, WriteContext& context);
};

}  // namespace engine
