/*
 * Counts loads per key in one table kept as engine state, so equal keys share a count, status and
 * asset id. A load raises the count at once, but the lookup and the answer run in a posted
 * callback. Until then the status of a first load is None and `Asset` gives null.
 */
#include "engine/content/asset_reference.h"

#include <map>

#include "engine/scene/engine.h"

namespace engine {
namespace {

/// The loads of one run, by key.
struct AssetReferenceLoads {
  struct Record {
    int count = 0;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    ObjectId asset;
  };
  std::map<std::string, Record, std::less<>> byKey;
};

AssetReferenceLoads::Record* FindRecord(const std::string& key) {
  auto& loads = Engine::Current().State<AssetReferenceLoads>().byKey;
  auto found = loads.find(key);
  return found == loads.end() ? nullptr : &found->second;
}

}  // namespace

Object* AssetReference::Asset() const {
  const AssetReferenceLoads::Record* record = FindRecord(key_);
  // The count matters besides the status: a load released before its callback runs still gets
  // Succeeded written afterwards.
  if (!record || record->count == 0 || record->status != AsyncOperationStatus::Succeeded) return nullptr;
  return Engine::Current().objects.Find(record->asset);
}

int AssetReference::LoadCount() const {
  const AssetReferenceLoads::Record* record = FindRecord(key_);
  return record ? record->count : 0;
}

void AssetReference::LoadAssetAsync(Completed completed) {
  Engine& engine = Engine::Current();
  ++engine.State<AssetReferenceLoads>().byKey[key_].count;
  // The key is copied because the reference itself may be gone when the callback runs.
  engine.Post([key = key_, completed = std::move(completed)] {
    Engine& running = Engine::Current();
    AssetReferenceLoads::Record& record = running.State<AssetReferenceLoads>().byKey[key];
    // Every asset of the content folder is in the database already; a load only has to find it.
    Object* asset = key.empty() ? nullptr : running.assets.Find(key);
    record.asset = asset ? asset->Id() : ObjectId{};
    record.status = asset ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
    if (completed) completed(record.status, asset);
  });
}

void AssetReference::ReleaseAsset() {
  AssetReferenceLoads::Record* record = FindRecord(key_);
  if (!record || record->count == 0) return;
  // Resetting the whole record drops the status and id too, so the next load starts from None.
  if (--record->count == 0) *record = {};
}

}  // namespace engine
