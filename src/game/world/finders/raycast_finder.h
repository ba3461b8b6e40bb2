#pragma once
// The base of the finders: every frame while enabled it casts one ray straight ahead of the main camera, against
// its config's layers, and turns the result into focus changes. Focus is a flag, not a collider: a ray that moves
// from one collider straight onto another, with no frame without a hit between, stays focused and tells nothing.
//
//   gained (no hit, then a hit): OnFocusChanged(true), then Focused(hit)
//   lost (a hit, then none):     OnFocusChanged(false), then FocusLost(hit)
//   unchanged:                   the stored hook FinderUpdate (UpdateOnFocus or UpdateNotFocus) with the hit
//   disabled while focused:      OnFocusChanged(false), then FocusLost with an empty hit
//
// The main camera's object is shared by all finders of a run. A finder looks it up when it wakes and, since the
// cameras of a scene are enabled only after every component of the load woke, again before a cast while none is
// stored or the stored one is gone. Without a main camera, or without a config, nothing is cast.

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
struct RaycastHit;
}  // namespace engine

namespace nelva {

class FinderConfig;

class RaycastFinder : public engine::Component {
 public:
  /// A per-frame hook taking the ray's hit; a virtual member, so the subclass's override runs.
  using RaycastHitDelegate = void (RaycastFinder::*)(const engine::RaycastHit& hit);

  static void Describe(engine::TypeBuilder<RaycastFinder>& type);

  /// The main camera's object that every finder casts from; null while there is none.
  static engine::SceneObject* MainCamera();

  engine::Ref<FinderConfig> config;
  bool colliderOnFocus = false;     ///< the last ray hit something
  engine::Color color{1, 0, 0, 1};  ///< of the ray's debug line (not drawn: the engine has none)
  RaycastHitDelegate FinderUpdate = &RaycastFinder::UpdateNotFocus;

 protected:
  void OnWake() override;
  void OnFrame() override;
  void OnDisabled() override;

  virtual void UpdateOnFocus(const engine::RaycastHit& hit);
  virtual void UpdateNotFocus(const engine::RaycastHit& hit);
  virtual void OnFocusChanged(bool focus);
  virtual void FocusLost(const engine::RaycastHit& hit);
  virtual void Focused(const engine::RaycastHit& hit);

 private:
  /// The stored main camera, looked up again when there is none.
  static engine::SceneObject* FindMainCamera();
};

}  // namespace nelva
