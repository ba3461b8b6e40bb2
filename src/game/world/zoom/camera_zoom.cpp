/*
 * Turns a zoom value into a scale for the session origin. OnZoomChangedReaction first asks
 * MissingFor whether the value can be applied, then picks one of three cases: a reset, the
 * smallest board, or a blend that ChangeScale computes between MinScale and MaxScale. Both event
 * listeners stay from waking until destruction.
 */
#include "game/world/zoom/camera_zoom.h"

#include <limits>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/foundation/common/animation_curve_asset.h"
#include "game/world/environment/backgrounds_config.h"
#include "game/world/input/main_camera_ray.h"
#include "game/world/placement/advanced_vr_transform_allocator.h"

namespace nelva {

void CameraZoom::Describe(engine::TypeBuilder<CameraZoom>& type) {
  type.Base<engine::Component>()
      .Field("OnZoomChanged", &CameraZoom::OnZoomChanged)
      .Field("OnMenuInitialized", &CameraZoom::OnMenuInitialized)
      .Field("OnZoomDetected", &CameraZoom::OnZoomDetected)
      .Field("_backgroundsConfig", &CameraZoom::_backgroundsConfig)
      .Field("zoomCurve", &CameraZoom::zoomCurve)
      .Field("m_SessionOrigin", &CameraZoom::m_SessionOrigin)
      .Field("scaleVector", &CameraZoom::scaleVector)
      .Field("Menu", &CameraZoom::Menu)
      .Method("ResetScale", &CameraZoom::ResetScale)
      .Method("ChackStateLoaded", &CameraZoom::ChackStateLoaded);
}

// The reciprocal turns an arena scale into an origin scale: 0.025 gives 1 / 0.025 = 40 times
// scaleVector. The config must be set, which MissingFor checks for the zoom path.
engine::Vector3 CameraZoom::MinScale() const { return scaleVector * (1 / _backgroundsConfig->ArenaMinScale()); }

engine::Vector3 CameraZoom::MaxScale() const { return scaleVector * (1 / _backgroundsConfig->ArenaMaxScale()); }

void CameraZoom::OnWake() {
  // Replaces whatever was authored in the field, so that ZoomTo scales the same object that
  // ResetScale sets back to 1.
  m_SessionOrigin = OwnerRef();
  OnZoomChanged.AddEventListener({this, &CameraZoom::OnZoomChangedReaction});
  OnMenuInitialized.AddEventListener({this, &CameraZoom::ChackStateLoaded});
}

void CameraZoom::OnDestroyed() {
  OnZoomChanged.RemoveEventListener({this, &CameraZoom::OnZoomChangedReaction});
  OnMenuInitialized.RemoveEventListener({this, &CameraZoom::ChackStateLoaded});
}

void CameraZoom::ResetScale() { Owner().localScale = {1, 1, 1}; }

void CameraZoom::ChackStateLoaded(engine::Ref<GameState> state) {
  // The null test matters when Menu is unset: a null state would otherwise compare equal to it and
  // reset the scale.
  if (state && state == Menu) ResetScale();
}

const char* CameraZoom::MissingFor(float zoom) const {
  // The order follows what each case reads: above 1 only ResetScale runs and needs nothing, 0 or
  // less needs the config for MinScale, and values between need the curve as well.
  if (zoom > 1) return nullptr;
  if (!_backgroundsConfig) return "no _backgroundsConfig";
  if (zoom <= 0) return nullptr;
  if (!zoomCurve) return "no zoomCurve";
  // The curve's value is divided by its time.
  if (!(zoomCurve->Time() > 0)) return "a zoomCurve whose time is not above 0";
  return nullptr;
}

void CameraZoom::OnZoomChangedReaction(engine::Vector2 position, float zoom) {
  if (const char* missing = MissingFor(zoom)) {
    engine::Log::Error("{} has {}; the zoom {} is not applied", DebugName(), missing, zoom);
    return;
  }
  if (zoom > 1) {
    ResetScale();
  } else if (zoom <= 0) {
    engine::SceneObject& origin = *m_SessionOrigin;
    // The pivot is the origin's own position, so this case needs no ray and works wherever the
    // pinch was.
    AdvancedVRTransformAllocator::ZoomTo(origin, origin.Position(), MinScale());
  } else {
    const AnimationCurveAsset& curve = *zoomCurve;
    ChangeScale(position, curve.Curve().Evaluate(zoom) / curve.Time());
  }
  if (GameEvent* detected = OnZoomDetected.Get()) detected->Raise();
}

void CameraZoom::ChangeScale(engine::Vector2 position, float zoom) {
  engine::RaycastHit hit;
  if (!RaycastFromMainCamera(position, std::numeric_limits<float>::infinity(), engine::kAllLayers, hit)) return;
  // The lerp runs from the larger origin scale to the smaller: with 40 and 10, a `zoom` of 0.25
  // gives 40 + (10 - 40) * 0.25 = 32.5.
  AdvancedVRTransformAllocator::ZoomTo(*m_SessionOrigin, hit.point, engine::maths::Lerp(MinScale(), MaxScale(), zoom));
}

}  // namespace nelva
