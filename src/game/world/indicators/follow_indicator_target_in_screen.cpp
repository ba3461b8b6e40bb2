/*
 * Places an arrow on a border around the screen's centre, pointing towards a target that is out of
 * view. Entering and leaving the view switches this object off and on, and each out-of-view update
 * recomputes the position and rotation from the main camera. The result is turned into a share of
 * the screen, so that it can be applied to a parent rectangle of any size.
 */
#include "game/world/indicators/follow_indicator_target_in_screen.h"

#include <cmath>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/world/indicators/indicator_target.h"
#include "game/world/indicators/widget_placement.h"

namespace nelva {

void FollowIndicatorTargetInScreen::Describe(engine::TypeBuilder<FollowIndicatorTargetInScreen>& type) {
  type.Base<IndicatorBehaviourBase>()
      .Field("_IndicatorPosition", &FollowIndicatorTargetInScreen::_IndicatorPosition)
      .Field("_IndicatorRotation", &FollowIndicatorTargetInScreen::_IndicatorRotation)
      .Field("x", &FollowIndicatorTargetInScreen::x)
      .Field("y", &FollowIndicatorTargetInScreen::y)
      .Field("width", &FollowIndicatorTargetInScreen::width)
      .Field("height", &FollowIndicatorTargetInScreen::height);
}

void FollowIndicatorTargetInScreen::EnterOnCamera(engine::Ref<IndicatorTarget>) {
  engine::Log::Info("EnterOnCamera");
  // This deactivates the behaviour's own object, so `EnterOutOfCamera` has to be called from
  // something that keeps running meanwhile.
  Owner().SetActive(false);
}

void FollowIndicatorTargetInScreen::EnterOutOfCamera(engine::Ref<IndicatorTarget>) {
  engine::Log::Info("EnterOutOfCamera");
  Owner().SetActive(true);
}

void FollowIndicatorTargetInScreen::UpdateOutOfCamera(engine::Ref<IndicatorTarget> target) {
  const engine::Camera* main = engine::Camera::Main();
  if (!main) return;
  const engine::Screen& screen = engine::Screen::Of(engine::Engine::Current());
  const engine::Vector3 size{static_cast<float>(screen.width), static_cast<float>(screen.height), 0};
  const engine::Vector3 c = size / 2.0f;
  // `target` is dereferenced without a test, so callers must pass a live one.
  engine::Vector3 p = main->WorldToScreenPoint(target->GetPosition());
  // Behind the camera x and y are negated before the centre is subtracted, as the arrow has always done: a target
  // just behind lands on the border at the side the negated point lies, not mirrored through the centre.
  if (p.z < 0) {
    p.x = -p.x;
    p.y = -p.y;
  }
  p -= c;
  p.z = 0;
  // The quarter turn taken off makes zero mean straight up: a target directly to the right gives
  // -90 degrees. `m` then works out as the slope y / x of the line from the centre to the target.
  const float angle = std::atan2(p.y, p.x) - 1.5707964f;
  const float m = std::cos(angle) / -std::sin(angle);
  const engine::Vector3 b = c * (width + height);
  // The line is first cut at the top or bottom border, then at a side if that point lies too far
  // out. On a 1000 by 500 screen with `width + height` at 0.9, `b` is (450, 225). A target at
  // (600, 200) from the centre has slope 1/3 and meets the top at (675, 225), so it is cut to
  // (450, 150).
  if (std::cos(angle) > 0) {
    p = {b.y / m, b.y, 0};
  } else {
    p = {-b.y / m, -b.y, 0};
  }
  if (p.x > b.x) {
    p = {b.x, m * b.x, 0};
  } else if (p.x < -b.x) {
    p = {-b.x, -m * b.x, 0};
  }
  p += c;
  // Continuing that example, adding the centre gives (950, 400), hence shares of 0.95 and 0.8.
  const engine::Vector2 n{p.x / size.x, p.y / size.y};

  if (engine::SceneObject* position = _IndicatorPosition.Get()) {
    const engine::ui::RectTransform* rect = position->GetComponent<engine::ui::RectTransform>();
    const engine::Rect parent = rect ? rect->ParentRect() : engine::Rect{};
    MoveWidgetPivotTo(*position, {parent.x + n.x * parent.width, parent.y + n.y * parent.height});
  }
  if (engine::SceneObject* rotation = _IndicatorRotation.Get()) {
    // The factor converts radians to degrees; the arrow's artwork has to point up when unrotated.
    rotation->localRotation = engine::maths::Euler({0, 0, angle * 57.29578f});
  }
}

}  // namespace nelva
