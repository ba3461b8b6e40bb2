#pragma once
// The gesture events of the world (com.ZEK.GameEvents): a tap (its screen position and whether it reached the
// touchable layer), a pinch or twist step (its focus and its number) and a long press (its recogniser).
//
// A recogniser exists only while the game runs, so content can hold none: a long-press argument reads null and
// writes null, like a scene handle.

#include <array>

#include "engine/content/serializer.h"
#include "engine/core/maths.h"
#include "engine/input/gesture_recognizers.h"
#include "game/foundation/events/event_family.h"

namespace engine {

template <>
struct Serializer<LongPressGestureRecognizer*> {
  static std::string Expected() { return "null (a gesture recogniser exists only at run time)"; }
  static void Read(LongPressGestureRecognizer*& value, const ContentValue& content, ReadContext& context) {
    if (content.kind != ContentValue::Kind::Null) FailExpected(context, content, Expected());
    value = nullptr;
  }
  static void Write(LongPressGestureRecognizer* const&, ContentValue& content, WriteContext&) { content = ContentValue{}; }
};

}  // namespace engine

namespace nelva {

/// A screen position and a flag: the tap event, whose flag tells whether the ray under the tap hit something.
class Vector2BoolGameEvent : public GameEventOf<Vector2BoolGameEvent, engine::Vector2, bool> {};
NELVA_EVENT_COMPANIONS(Vector2BoolGameEvent)

/// A screen position and a number: a pinch step's scale factor or a twist step's degrees.
class Vector2FloatGameEvent : public GameEventOf<Vector2FloatGameEvent, engine::Vector2, float> {
 public:
  static constexpr std::array kLabels{"position", "number"};
};
NELVA_EVENT_COMPANIONS(Vector2FloatGameEvent)

/// The long-press recogniser, on its begin, each of its steps and its end.
class LongPressGameEvent : public GameEventOf<LongPressGameEvent, engine::LongPressGestureRecognizer*> {
 public:
  static constexpr std::array kLabels{"longPressGesture"};
};
NELVA_EVENT_COMPANIONS(LongPressGameEvent)

}  // namespace nelva
