#pragma once
// Helpers over asset references of the content-delivery system.

#include "engine/content/asset_reference.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace nelva::ExtensionMethods {

/// The reference names something (its run-time key is valid).
bool HasContent(const engine::AssetReference& reference);

/// Calls `callback` exactly once with the referenced asset as a T, or with null when the reference is empty, the
/// load fails or the asset is not a T. An empty reference and an asset already loaded answer before this
/// returns, and count no load; otherwise a load starts, is counted and answers in a later frame. Answers whether
/// a load was started: only such a load is the caller's to give back (`ReleaseAsset`). Nothing is logged.
template <class T>
bool LoadReferencedAsset(engine::AssetReference& assetRef, engine::Callback<engine::Ref<T>> callback) {
  if (!HasContent(assetRef)) {
    callback(nullptr);
    return false;
  }
  if (engine::Object* loaded = assetRef.Asset()) {
    callback(dynamic_cast<T*>(loaded));
    return false;
  }
  assetRef.LoadAssetAsync([callback](engine::AsyncOperationStatus status, engine::Object* asset) {
    callback(status == engine::AsyncOperationStatus::Failed ? nullptr : dynamic_cast<T*>(asset));
  });
  return true;
}

/// The same for a caller that gives back one load for each call: an asset loaded already is answered at once
/// and counted once more, so that it stays loaded for as long as this caller shows it.
template <class T>
void HoldReferencedAsset(engine::AssetReference& assetRef, engine::Callback<engine::Ref<T>> callback) {
  if (!LoadReferencedAsset<T>(assetRef, callback) && HasContent(assetRef)) {
    assetRef.LoadAssetAsync([](engine::AsyncOperationStatus, engine::Object*) {});
  }
}

}  // namespace nelva::ExtensionMethods
