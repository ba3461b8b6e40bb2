/*
 * Adds to the registry a second index, from scene object to target, which the two reaction hooks
 * maintain. An object without a target can be registered too: it is given one with an identifier
 * made at run time. `dynamicIds` remembers those identifiers, so that unregistering destroys only
 * what registering made.
 */
#include "game/world/indicators/indicator_targets_list.h"

#include <algorithm>
#include <string>

#include "engine/content/describe.h"
#include "engine/scene/engine.h"
#include "game/world/indicators/indicator_system_id_asset.h"
#include "game/world/indicators/indicator_target_config.h"

namespace nelva {

namespace {

// Run-time identifiers need names of their own in the asset database: a count of the run, with the engine.
struct DynamicIdCount {
  int made = 0;
};

}  // namespace

void IndicatorSystemIDAsset::Describe(engine::TypeBuilder<IndicatorSystemIDAsset>& type) { type.Base<IDAsset>(); }
void global::IndicatorSystemIDAsset::Describe(engine::TypeBuilder<IndicatorSystemIDAsset>& type) { type.Base<IDAsset>(); }

void IndicatorTargetsList::Describe(engine::TypeBuilder<IndicatorTargetsList>& type) {
  type.Base<Base>()
      .Field("OnTargetDeactivationRequest", &IndicatorTargetsList::OnTargetDeactivationRequest)
      .Field("defaultConfig", &IndicatorTargetsList::defaultConfig)
      .Field("dynamicIds", &IndicatorTargetsList::dynamicIds);
}

void IndicatorTargetsList::Register(engine::Ref<engine::SceneObject> transform) {
  engine::SceneObject* object = transform.Get();
  if (!object || _registeredTransforms.contains(transform)) return;
  IndicatorTarget* target = object->GetComponent<IndicatorTarget>();
  if (!target) {
    target = object->AddComponent<IndicatorTarget>();
    engine::Engine& engine = engine::Engine::Current();
    // Incremented before use: the first one, on an object named Crate, is called "Crate (indicator
    // 1)", and a second Crate still gets a different name.
    const int made = ++engine.State<DynamicIdCount>().made;
    auto* id = engine.assets.Create<IndicatorSystemIDAsset>(object->Name() + " (indicator " + std::to_string(made) + ")");
    dynamicIds.emplace_back(id);
    target->Init(engine::Ref<IndicatorTargetsList>(this), defaultConfig, engine::Ref<IDAsset>(id));
  }
  // `Init` leaves a target without a config unregistered; this call hands it to the base all the
  // same.
  Base::Register(engine::Ref<IndicatorTarget>(target));
}

void IndicatorTargetsList::Unregister(engine::Ref<engine::SceneObject> transform) {
  auto found = _registeredTransforms.find(transform);
  if (found == _registeredTransforms.end()) return;
  // Copied out of the map, because `ReactToUnregistration` erases the entry.
  const engine::Ref<IndicatorTarget> target = found->second;
  IndicatorTarget* live = target.Get();
  if (!live) {
    _registeredTransforms.erase(found);
    return;
  }
  const engine::Ref<IDAsset> id = live->referenceID();
  // The target leaves the registry before its identifier dies: a dead identifier could no longer find its entry.
  Base::Unregister(target);
  auto dynamic = std::find(dynamicIds.begin(), dynamicIds.end(), id);
  // An identifier not made here belongs to a target the object already had, so that component
  // stays in place.
  if (dynamic == dynamicIds.end()) return;
  dynamicIds.erase(dynamic);
  // With its identifier cleared, the target's `OnDisabled` does not unregister it a second time.
  live->_referenceID = {};
  engine::Engine& engine = engine::Engine::Current();
  engine.Destroy(live);
  if (id) engine.objects.Remove(id.Id());
}

void IndicatorTargetsList::ClearUnusedDynamicIds() {
  std::erase_if(dynamicIds, [this](const engine::Ref<IDAsset>& id) { return !id || !Exists(id); });
}

engine::Ref<IndicatorTarget> IndicatorTargetsList::GetIndicatorTargetByTransform(
    engine::Ref<engine::SceneObject> transform) const {
  auto found = _registeredTransforms.find(transform);
  return found == _registeredTransforms.end() ? engine::Ref<IndicatorTarget>{} : found->second;
}

void IndicatorTargetsList::ReactToRegistration(engine::Ref<IndicatorTarget> target) {
  // One entry for each object: a later target on the same object takes the place of the earlier
  // one.
  _registeredTransforms[target->OwnerRef()] = target;
}

void IndicatorTargetsList::ReactToUnregistration(engine::Ref<IndicatorTarget> target) {
  // `Deactivated` means it was never refreshed, so there is nothing to turn off. The state
  // outlives activity, so the request may also name a target that is no longer active.
  if (target->CurrentState() != IndicatorTarget::TargetState::Deactivated) {
    if (IDAssetGameEvent* request = OnTargetDeactivationRequest.Get()) request->Raise(target->referenceID());
  }
  // Erased after the request, so listeners can still find the target by its object.
  _registeredTransforms.erase(target->OwnerRef());
}

void IndicatorTargetsList::OnEnabled() {
  Base::OnEnabled();
  // Both start empty at each enabling, so identifiers loaded into `dynamicIds` are dropped as
  // well.
  _registeredTransforms.clear();
  dynamicIds.clear();
}

}  // namespace nelva
