#pragma once
// The game's value events of positions, transforms and photos (com.ZEK.GameEvents). A transform is a scene object
// and may be null; so may the photo. `GameEvents::Vector3GameEvent` is not the core one of custom_game_events.h.

#include <array>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/events/event_family.h"

namespace nelva {
namespace GameEvents {

class Vector3GameEvent : public GameEventOf<Vector3GameEvent, engine::Vector3> {
 public:
  static constexpr std::array kLabels{"position"};
};
NELVA_EVENT_COMPANIONS(Vector3GameEvent)

}  // namespace GameEvents

class Vector3FloatGameEvent : public GameEventOf<Vector3FloatGameEvent, engine::Vector3, float> {
 public:
  static constexpr std::array kLabels{"position", "number"};
};
NELVA_EVENT_COMPANIONS(Vector3FloatGameEvent)

class TransformGameEvent : public GameEventOf<TransformGameEvent, engine::Ref<engine::SceneObject>> {
 public:
  static constexpr std::array kLabels{"target"};
};
NELVA_EVENT_COMPANIONS(TransformGameEvent)

class TransformFloatGameEvent : public GameEventOf<TransformFloatGameEvent, engine::Ref<engine::SceneObject>, float> {
 public:
  static constexpr std::array kLabels{"transform", "number"};
};
NELVA_EVENT_COMPANIONS(TransformFloatGameEvent)

class TakePhotoGameEvent : public GameEventOf<TakePhotoGameEvent, engine::Ref<engine::Texture>> {
 public:
  static constexpr std::array kLabels{"photo"};
};
NELVA_EVENT_COMPANIONS(TakePhotoGameEvent)

}  // namespace nelva
