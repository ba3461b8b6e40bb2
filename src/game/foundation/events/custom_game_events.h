#pragma once
// The basic value events that authored callers and listeners share (com.ZEK.Common.CustomGameEvents). None of them
// labels its argument. The 3D vector event here is not the game's own `GameEvents::Vector3GameEvent`: the two are
// distinct types, and a listener of one cannot be pointed at an asset of the other.

#include <array>
#include <string>

#include "engine/core/maths.h"
#include "game/foundation/events/event_family.h"

namespace nelva {

class BoolGameEvent : public GameEventOf<BoolGameEvent, bool> {};
NELVA_EVENT_COMPANIONS(BoolGameEvent)

class FloatGameEvent : public GameEventOf<FloatGameEvent, float> {};
NELVA_EVENT_COMPANIONS(FloatGameEvent)

class IntGameEvent : public GameEventOf<IntGameEvent, int> {};
NELVA_EVENT_COMPANIONS(IntGameEvent)

class StringGameEvent : public GameEventOf<StringGameEvent, std::string> {};
NELVA_EVENT_COMPANIONS(StringGameEvent)

class Vector2GameEvent : public GameEventOf<Vector2GameEvent, engine::Vector2> {};
NELVA_EVENT_COMPANIONS(Vector2GameEvent)

namespace CustomGameEvents {

class Vector3GameEvent : public GameEventOf<Vector3GameEvent, engine::Vector3> {};
NELVA_EVENT_COMPANIONS(Vector3GameEvent)

}  // namespace CustomGameEvents
}  // namespace nelva
