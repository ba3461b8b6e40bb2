#pragma once
// A reference to an asset that is loaded on demand: content writes the asset's name (its key in the asset
// database), or nothing. Loads are counted per key across all references of the running engine: each load
// counts, each `ReleaseAsset` counts down, and the asset is unloaded when the count is back at zero. Releasing
// what was never loaded is harmless. A load always answers in a later frame, on the main thread.
//
// The reference itself is a plain value (a field of a component or asset); it keeps no pointer. It needs a
// running engine for everything but its key.

#include <functional>
#include <string>

#include "engine/content/serializer.h"

namespace engine {

class Object;

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

class AssetReference {
 public:
  /// Gets the status and the loaded asset; the asset is null unless the status is Succeeded.
  using Completed = std::function<void(AsyncOperationStatus status, Object* asset)>;

  AssetReference() = default;
  explicit AssetReference(std::string key) : key_(std::move(key)) {}

  const std::string& RuntimeKey() const { return key_; }
  /// It names something (the key is not empty); says nothing about whether that thing exists.
  bool RuntimeKeyIsValid() const { return !key_.empty(); }

  /// The asset, when a load of this key has succeeded and not every load has been released; else null.
  Object* Asset() const;
  bool IsLoaded() const { return Asset() != nullptr; }
  /// How many loads of this key are held.
  int LoadCount() const;

  /// Counts a load and answers in a later frame: Succeeded with the asset, or Failed when the key names no asset.
  void LoadAssetAsync(Completed completed);
  /// Gives back one load; at zero the asset counts as unloaded.
  void ReleaseAsset();

  friend bool operator==(const AssetReference&, const AssetReference&) = default;

 private:
  std::string key_;
};

template <>
struct Serializer<AssetReference> {
  static std::string Expected() { return "the name of an asset, or an empty string"; }
  static void Read(AssetReference& value, const ContentValue& content, ReadContext& context) {
    std::string key;
    Serializer<std::string>::Read(key, content, context);
    value = AssetReference(std::move(key));
  }
  static void Write(const AssetReference& value, ContentValue& content, WriteContext&) {
    content = ContentValue::String(value.RuntimeKey());
  }
};

}  // namespace engine
