#pragma once
// How an item view finds an item's pictures without knowing the item's kind: destinations, hotspots and
// collectible items have a thumbnail, destinations and careers an icon. Both are sprite references that the
// view loads and releases itself.

#include "engine/content/asset_reference.h"

namespace nelva {

class IGraphicThumbnail {
 public:
  virtual ~IGraphicThumbnail() = default;
  virtual const engine::AssetReference& Thumbnail() const = 0;
};

class IGraphicIcon {
 public:
  virtual ~IGraphicIcon() = default;
  virtual const engine::AssetReference& Icon() const = 0;
};

}  // namespace nelva
