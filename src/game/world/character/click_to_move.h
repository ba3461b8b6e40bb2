#pragma once
// The character plug-in that walks it to the floor point the player taps. While enabled it hears the tap event;
// a tap that touched no touchable casts a ray from the main camera through the tap, unbounded and past triggers
// (the portal's door and the fade marker are no ground), and the character walks to the point hit, going on
// from a stop. A tap whose ray hits nothing, or while the movement is disabled (the character poses), does not
// move it. The movement handler is the unit's, taken when the unit feeds its plug-ins.

#include "engine/core/ref.h"
#include "game/items/dressing/unit_plugin.h"
#include "game/world/input/input_game_events.h"

namespace nelva {

class MovementHandler;

class ClickToMove : public UnitPlugin {
 public:
  static void Describe(engine::TypeBuilder<ClickToMove>& type);

  void OnSetData() override;
  void SetMovementHandler(engine::Ref<MovementHandler> handler) { _movementSystem = handler; }

  Vector2BoolGameEventHandle onTapRegistered;
  engine::Ref<MovementHandler> _movementSystem;
  engine::Vector3 m_HitInfo{0};  ///< the point of the last hit

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnTap(engine::Vector2 position, bool touchedTouchable);
};

}  // namespace nelva
