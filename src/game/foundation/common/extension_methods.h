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
/// returns; otherwise a load starts and answers in a later frame. No handle is kept: releasing the load
/// (`ReleaseAsset`) is the caller's. Nothing is logged.
template <class T>
void LoadReferencedAsset(engine::AssetReference& assetRef, engine::Callback<engine::Ref<T>> callback) {
  if (!HasContent(assetRef)) {
    callback(nullptr);
    return;
  }
  if (engine::Object* loaded = assetRef.Asset()) {
    callback(dynamic_cast<T*>(loaded));
    return;
  }
  assetRef.LoadAssetAsync([callback](engine::AsyncOperationStatus status, engine::Object* asset) {
    callback(status == engine::AsyncOperationStatus::Failed ? nullptr : dynamic_cast<T*>(asset));
  });
}

}  // namespace nelva::ExtensionMethods
