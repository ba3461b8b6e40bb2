#pragma once
// A collectible item of a destination, found in its chests. Its keys are made from the identifier with blanks
// turned into underscores, upper-cased, and kept once built.

#include <string>

#include "engine/content/asset_reference.h"
#include "engine/core/ref.h"
#include "game/items/catalogue/game_item.h"
#include "game/items/travel/graphic_interfaces.h"

namespace nelva {

class EnvironmentGameItem;

class ItemGameItem : public GameItem, public IGraphicThumbnail {
 public:
  static void Describe(engine::TypeBuilder<ItemGameItem>& type);

  const std::string& GetNameKey();
  const std::string& GetDescriptionKey();

  const engine::AssetReference& Thumbnail() const override { return thumbnail; }
  engine::Ref<EnvironmentGameItem> Environment() const { return environment; }

  std::string keyFormatName = "LABELTEXT_{0}";
  std::string keyFormatDesc = "LABELTEXT_{0}_DESCRIPTION";
  std::string cachedKeyFormatName;
  std::string cachedKeyFormatDesc;
  std::string id;
  std::string localizationId;  ///< authored; the keys do not use it
  engine::AssetReference thumbnail;
  engine::Ref<EnvironmentGameItem> environment;

 private:
  const std::string& Key(std::string& cache, const std::string& format);
};

}  // namespace nelva
