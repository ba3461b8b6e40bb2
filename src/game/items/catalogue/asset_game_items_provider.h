#pragma once
// A data asset that hands the catalogue to the services built on it (the preset catalogue derives from it).
// The catalogue reference is authored and may be null.

#include "engine/content/asset.h"
#include "engine/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace nelva {

class GameItemsAsset;

class AssetGameItemsProvider : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<AssetGameItemsProvider>& type);

  engine::Ref<GameItemsAsset> _gameItemsAsset;
};

}  // namespace nelva
