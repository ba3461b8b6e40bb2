/*
 * Turns a screen tap into a walking order. OnSetData caches the unit's movement handler, and
 * OnTap, listening while the component is enabled, filters the tap, casts the ray and passes the
 * point hit to that handler. With no handler set, a tap gives no order.
 */
#include "game/world/character/click_to_move.h"

#include <limits>

#include "engine/content/describe.h"
#include "engine/physics/physics.h"
#include "game/items/characters/movement_handler.h"
#include "game/items/dressing/unit.h"
#include "game/world/input/main_camera_ray.h"

namespace nelva {

void ClickToMove::Describe(engine::TypeBuilder<ClickToMove>& type) {
  type.Base<UnitPlugin>()
      .Field("onTapRegistered", &ClickToMove::onTapRegistered)
      .Field("_movementSystem", &ClickToMove::_movementSystem)
      .Method("SetMovementHandler", &ClickToMove::SetMovementHandler);
}

void ClickToMove::OnSetData() {
  if (nelva::Unit* unit = Unit().Get()) SetMovementHandler(unit->GetPlugin<MovementHandler>());
}

void ClickToMove::OnEnabled() { onTapRegistered.AddEventListener({this, &ClickToMove::OnTap}); }

void ClickToMove::OnDisabled() { onTapRegistered.RemoveEventListener({this, &ClickToMove::OnTap}); }

void ClickToMove::OnTap(engine::Vector2 position, bool touchedTouchable) {
  if (touchedTouchable) return;
  engine::RaycastHit hit;
  if (!RaycastFromMainCamera(position, std::numeric_limits<float>::infinity(), engine::kAllLayers, hit,
                             engine::TriggerHits::Ignore)) {
    return;
  }
  // Stored before the movement is checked, so it follows the last hit even when the character does
  // not walk there.
  m_HitInfo = hit.point;
  MovementHandler* movement = _movementSystem.Get();
  if (!movement || !movement->IsActiveAndEnabled()) return;
  // The new destination is set before resuming, so a stopped walk does not first go on towards the
  // old one.
  movement->SetDestination(hit.point);
  movement->Resume();
}

}  // namespace nelva
