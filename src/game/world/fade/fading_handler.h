#pragma once
// The full-screen overlay of the camp that darkens as the camera pushes into the scenery and turns black while
// the camera is inside a closed part of it (a rock, the tent), so that a child never sees the inside of a model.
// The depth of the deepest penetration of the fade collider, times a multiplier, is mapped from `_minMaxRange` to
// transparent .. black; the image itself is set by the inside test, which calls `BlackByInside` every frame. The
// overlap query writes into a buffer of 16 colliders made once.

#include <array>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "game/world/fade/send_collider_game_event.h"

namespace nelva {

class FadingHandler : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FadingHandler>& type);

  void SetCollider(engine::Ref<engine::Collider> collider) { fadeCollider = collider; }
  void BlackByInside(bool b);
  void BlackByPenetration();

  SendColliderGameEventHandle setCollider;
  engine::Ref<engine::Collider> fadeCollider;  ///< a box or a sphere; none until one is sent
  std::array<engine::Ref<engine::Collider>, 16> results;
  std::uint32_t avoidanceLayers = 0;  ///< a layer mask
  engine::Vector2 _minMaxRange{0, 1};
  engine::Color _color{0, 0, 0, 1};
  float _penetrationIntensityMultiplier = 100;
  engine::Color _lastColor{0, 0, 0, 0};
  bool isInside = false;
  bool disabling = false;  ///< from disabling to the next enabling: the image is left alone
  engine::Ref<engine::ui::Image> blackImage;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
};

}  // namespace nelva
