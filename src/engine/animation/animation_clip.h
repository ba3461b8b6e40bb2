#pragma once
// An animation clip: curves that drive numeric fields of an object and its descendants over time, and events that
// call methods by name at given times. An asset, read from content once and shared by every animator that plays it;
// it keeps no run-time state. Which objects a curve writes is decided by each animator, relative to its own object.
//
// Content (see docs/animation.md):
//   {"$type": "AnimationClip", "$name": "Popup_Entry", "length": 0.25,
//    "curves": [{"component": "CanvasGroup", "field": "alpha", "keys": [[0, 0], [0.25, 1]]},
//               {"path": "Frame", "fields": ["scale.x", "scale.y"], "keys": [[0, 0.8], [0.25, 1]]}],
//    "events": [{"time": 0, "method": "TweenStarted"}, {"time": 0.25, "method": "TweenEnded"}]}

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/serializer.h"
#include "engine/core/animation_curve.h"
#include "engine/core/ref.h"

namespace engine {

class Model;
class TypeInfo;
struct FieldInfo;
template <class T>
class TypeBuilder;

/// What a curve writes on the object it is bound to. Rotation is by Euler angles, Orientation by the elements of
/// the quaternion (normalised once all are written, so a cross-fade of two of them is a normalised blend).
enum class CurveTarget { Field, Position, Rotation, Scale, Active, Orientation };
/// The C++ type of the scalar written: a vector or colour field is written one float element at a time.
enum class CurveValue { Float, Double, Int, Bool };

struct ClipCurve {
  std::string path;       ///< from the animator's object, names separated by "/"; empty: the animator's own object
  std::string component;  ///< a registered component type; empty: the object's transform and active flag
  /// "alpha", "color.a", "offset.y"; without a component "position.x", "rotation.z" (degrees), "scale.y", "active",
  /// or the same by their long names "localPosition.x", "localRotation.x/y/z/w" (the quaternion), "localScale.y"
  std::string field;
  AnimationCurve curve;

  // What `Resolve` found; `type` and `info` are null for the transform and the active flag.
  const TypeInfo* type = nullptr;
  const FieldInfo* info = nullptr;
  CurveTarget target = CurveTarget::Field;
  CurveValue value = CurveValue::Float;
  int element = 0;  ///< the element of a vector or colour, else 0

  /// Checks the component and field names against the registered types and fills in what they name.
  /// Returns what is wrong, or an empty string.
  std::string Resolve();
};

/// A call made when playback passes `time`: to the first component of the animator's object that has a method
/// of that name taking nothing or the given argument.
struct AnimationEvent {
  enum class Argument { None, String, Int, Float };

  float time = 0;
  std::string method;
  Argument argument = Argument::None;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0;
};

class AnimationClip : public Asset {
 public:
  static void Describe(TypeBuilder<AnimationClip>& type);

  float length = 0;  ///< seconds; 0 takes the time of the last key or event
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<AnimationEvent> events;  ///< in time order (content is sorted on reading; use AddEvent at run time)
  /// With `animation`, the clip takes that animation's curves from the model file when it is enabled, after
  /// any written in `curves`; its length too, unless `length` is given. Null: none.
  Ref<Model> model;
  std::string animation;

  void OnEnabled() override;

  /// `length`, or when it is 0 the time of the last key or event.
  float Length() const;
  /// Inserts by time, after events of the same time.
  void AddEvent(AnimationEvent event);
};

template <>
struct Serializer<std::vector<ClipCurve>> {
  static std::string Expected();
  static void Read(std::vector<ClipCurve>& value, const ContentValue& content, ReadContext& context);
  static void Write(const std::vector<ClipCurve>& value, ContentValue& content, WriteContext& context);
};

template <>
struct Serializer<std::vector<AnimationEvent>> {
  static std::string Expected();
  static void Read(std::vector<AnimationEvent>& value, const ContentValue& content, ReadContext& context);
  static void Write(const std::vector<AnimationEvent>& value, ContentValue& content, WriteContext& context);
};

}  // namespace engine
