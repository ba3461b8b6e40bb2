/*
 * Attaches addons in two stages. AddAddon answers at once for an addon that already has an object;
 * otherwise it clears the pivot, picks the bone and starts a routine that waits for the template.
 * Attach then instantiates it, places it and records it in two maps, one by pivot and one by
 * addon. Replacing and removing have to update both maps, because AddAddon trusts the addon map to
 * say what is attached.
 */
#include "game/items/characters/addons_handler.h"

#include <memory>

#include "engine/content/asset_reference.h"
#include "engine/content/describe.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace nelva {
namespace {

/// The answer of one template load, shared between the load's callback and the routine that waits for it.
struct LoadAnswer {
  // Kept apart from `asset` because a load can end with a null asset; waiting for a non-null asset
  // would then never stop.
  bool answered = false;
  engine::Ref<engine::Object> asset;
};

}  // namespace

void AddonsHandler::AddonData::Describe(engine::TypeBuilder<AddonData>& type) {
  type.Field("asset", &AddonData::asset).Field("bone", &AddonData::bone);
}

void AddonsHandler::Describe(engine::TypeBuilder<AddonsHandler>& type) {
  type.Base<UnitPlugin>().Field("_addonDatas", &AddonsHandler::_addonDatas).Method("RemoveAddon", &AddonsHandler::RemoveAddon);
}

engine::Ref<engine::SceneObject> AddonsHandler::AddonObject(engine::Ref<AddonGameItem> addon) const {
  auto found = _addonInstanceByGameItem.find(addon);
  return found == _addonInstanceByGameItem.end() ? nullptr : found->second;
}

engine::Ref<engine::SceneObject> AddonsHandler::AtPivot(engine::Ref<AddonPivotAsset> pivot) const {
  auto found = _addonByPivot.find(pivot);
  return found == _addonByPivot.end() ? nullptr : found->second;
}

// Matches by object because the pivot map stores only the object, not the addon it was made from.
void AddonsHandler::ForgetAddonsOf(engine::Ref<engine::SceneObject> object) {
  std::erase_if(_addonInstanceByGameItem, [&](const auto& entry) { return entry.second == object; });
}

void AddonsHandler::AddAddon(engine::Ref<AddonGameItem> addon, Completed completedAddon) {
  AddonGameItem* item = addon.Get();
  if (!item) return;
  // No second load is started here, and the callback runs before AddAddon returns, unlike the
  // callback of a fresh attach.
  if (engine::Ref<engine::SceneObject> existing = AddonObject(addon)) {
    engine::Log::Warning("already instanced same addon");
    if (completedAddon) completedAddon(existing);
    return;
  }
  const engine::Ref<AddonPivotAsset> pivot = item->PivotAsset();
  // The old object goes before the new template is loaded, so the pivot is empty during the load
  // and stays empty if the load fails.
  if (engine::Ref<engine::SceneObject> other = AtPivot(pivot)) {
    // The displaced addon is forgotten with its object, or it could never be attached again: a second attach
    // would answer with an object that no longer exists.
    ForgetAddonsOf(other);
    if (engine::SceneObject* live = other.Get()) engine::Engine::Current().Destroy(live);
    _addonByPivot.erase(pivot);
  }
  // The first record with this pivot decides the bone. When no record matches, the function ends
  // without a load and without calling back.
  for (const AddonData& data : _addonDatas) {
    if (data.asset != pivot) continue;
    StartRoutine(AddAddonRoutine(engine::Ref<AddonsHandler>(this), addon, data.bone, completedAddon));
    return;
  }
}

// Static, with its arguments taken by value: the coroutine frame keeps its own copies, so the wait
// does not depend on the caller's variables or on `this`.
engine::Routine AddonsHandler::AddAddonRoutine(engine::Ref<AddonsHandler> self, engine::Ref<AddonGameItem> addon,
                                               engine::Ref<engine::SceneObject> bone, Completed completedAddon) {
  // The load callback holds a share of the answer, so it can still write to it if the routine has
  // ended before the load does.
  auto answer = std::make_shared<LoadAnswer>();
  engine::AssetReference reference(addon->AddonTemplate());
  reference.LoadAssetAsync([answer](engine::AsyncOperationStatus, engine::Object* asset) {
    answer->answered = true;
    answer->asset = asset;
  });
  while (!answer->answered) co_await engine::NextFrame{};
  // The references are resolved only after the wait, since the handler, the addon or the bone may
  // be destroyed while the template loads. If one is gone, nothing is attached, but the asset is
  // still released below.
  engine::Object* loaded = answer->asset.Get();
  AddonsHandler* handler = self.Get();
  AddonGameItem* item = addon.Get();
  engine::SceneObject* parent = bone.Get();
  if (handler && item && parent) handler->Attach(*item, *parent, loaded, completedAddon);
  // Comes after Attach because the instance is made from the loaded template; it also runs when
  // the load or the attach came to nothing.
  reference.ReleaseAsset();
}

void AddonsHandler::Attach(AddonGameItem& addon, engine::SceneObject& bone, engine::Object* loaded,
                           const Completed& completedAddon) {
  // A failed load arrives as null and the cast keeps it null, so it leaves by the same return as
  // an asset of another type.
  const auto* source = dynamic_cast<const engine::Template*>(loaded);
  if (!source) return;
  engine::SceneObject* instance = engine::Engine::Current().Instantiate(*source, &bone);
  instance->localPosition = engine::Vector3(0);
  instance->localRotation = engine::Quaternion(1, 0, 0, 0);
  const engine::Ref<engine::SceneObject> object(instance);
  const engine::Ref<AddonPivotAsset> pivot = addon.PivotAsset();
  if (AtPivot(pivot)) engine::Log::Warning("this should not happen");
  _addonByPivot[pivot] = object;
  instance->localRotation = engine::maths::Euler(addon.rotOffset());
  instance->localPosition = addon.posOffset();
  _addonsIntances.push_back(object);
  _addonInstanceByGameItem[engine::Ref<AddonGameItem>(&addon)] = object;
  // Called last, so that the callback finds the object placed and both maps filled.
  if (completedAddon) completedAddon(object);
}

void AddonsHandler::RemoveAddon(engine::Ref<AddonGameItem> addon) {
  const AddonGameItem* item = addon.Get();
  // A null addon, an addon without a pivot, or a pivot with no object leaves both maps as they
  // are.
  if (!item || !item->PivotAsset()) return;
  const engine::Ref<engine::SceneObject> object = AtPivot(item->PivotAsset());
  if (!object) return;
  _addonInstanceByGameItem.erase(addon);
  if (engine::SceneObject* live = object.Get()) engine::Engine::Current().Destroy(live);
  _addonByPivot.erase(item->PivotAsset());
}

}  // namespace nelva
